#pragma once
#include <QDialog>
#include <QTimer>

class QGroupBox;
class QGridLayout;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace database {

// The corrector configurator "Конфигуратор корректора", a view of EdCorBDRecord: the menu
// (save, exit), the corrector and its owner, the link panel with the telephone panel at its
// bottom, and the poll panel with the archive-poll flags and the password.
class TfEdCorBD : public QDialog {
  Q_OBJECT
 public:
  explicit TfEdCorBD(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer_Init;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QWidget* BuildOrgPanel();
  QGroupBox* BuildLinkPanel();
  QWidget* BuildPhonePanel();
  QGroupBox* BuildQueryPanel();
  void AddEdit(QGridLayout* grid, int row, int col, int id);
  void AddSpin(QGridLayout* grid, int row, int col, int i);
  void ApplyLayout();

  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
  QGroupBox* Panel_Link = nullptr;
  bool closed_ = false;
};

}  // namespace database
