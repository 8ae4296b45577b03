#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

namespace devices {

class RdArcXMRun;

// The modal archive-reading window "АРХИВЫ": three archives with their record ranges, СТАРТ
// and ВЫХОД. Esc and ВЫХОД close it; closing writes its settings and closes the archive file.
class TfRdArcXM : public QDialog {
  Q_OBJECT
 public:
  TfRdArcXM(shell::AppContext& ctx, QWidget* parent = nullptr);
  RdArcXMRun& Run() { return *run_; }

 protected:
  void done(int result) override;

 private:
  RdArcXMRun* run_;
  bool closed_ = false;
};

}  // namespace devices
