#pragma once
#include <QDialog>
#include <QTimer>

class QTableView;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace polling {

// The group configurator, a view of RadSilRecord: the group's name and its save and delete
// buttons, the poll windows with their time edits, and the task list, left to right.
class TfRadSil : public QDialog {
  Q_OBJECT
 public:
  explicit TfRadSil(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer_Init;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildGroupPanel();
  QWidget* BuildTimePanel();
  QWidget* BuildTaskPanel();
  void ApplyColWidths();

  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
  QTableView* StringGrid_TimeGr = nullptr;
  bool closed_ = false;
};

}  // namespace polling
