#pragma once
#include <QDialog>

class QPlainTextEdit;

namespace shell {
class AppContext;
}

namespace devlink {

// The RS-232 debugger TDebug_RS: a view of the DebugLog record and its two logs.
class TDebug_RS : public QDialog {
  Q_OBJECT
 public:
  explicit TDebug_RS(shell::AppContext& ctx, QWidget* parent = nullptr);

  QPlainTextEdit* Memo(int memo) const;

 private:
  shell::AppContext& ctx_;
  QPlainTextEdit* memo1_ = nullptr;
  QPlainTextEdit* memo2_ = nullptr;
};

}  // namespace devlink
