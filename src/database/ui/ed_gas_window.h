#pragma once
#include <QDialog>
#include <QHash>
#include <QTimer>

class QLineEdit;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace database {

// The gas composition editor "Состав газа", a view of EdGasRecord: the gas row's name with
// its navigator, the four edits coloured by their range check, and the buttons.
class TfEd_Gas : public QDialog {
  Q_OBJECT
 public:
  explicit TfEd_Gas(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer_Init;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  QWidget* BuildNavigator();
  void ShowColour(int id);

  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
  QHash<QObject*, int> valueEdits_;
  QHash<int, QLineEdit*> edits_;
  bool closed_ = false;
};

}  // namespace database
