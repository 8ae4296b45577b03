#pragma once
#include <QDialog>

class QFileSystemModel;
class QTreeView;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace devlink {

// The settings window TInRS232: a view of the settings record, bound both ways.
class TInRS232 : public QDialog {
  Q_OBJECT
 public:
  explicit TInRS232(shell::AppContext& ctx, QWidget* parent = nullptr);
  ~TInRS232() override;

  void done(int result) override;

 signals:
  // "КОНТРОЛЬ RS": the serial-monitor tool is to start.
  void ControlRsRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void FitHeight();

  shell::AppContext& ctx_;
  shell::RecordBinder* bind_ = nullptr;
  QTreeView* tree_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  bool closing_ = false;
};

// Captions, LangBefore, then the window shown modally (the main menu's УСТАНОВКИ).
void ShowInRS232(shell::AppContext& ctx, TInRS232& window);

}  // namespace devlink
