#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

namespace archives {

// TInReadCor "ЧТЕНИЕ ПО КНОПКЕ ВСЕ": the read kinds of a read-all run, a view of the
// read-all boxes of the settings record.
class TInReadCor : public QDialog {
  Q_OBJECT
 public:
  explicit TInReadCor(shell::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace archives
