#pragma once
#include <QDialog>

namespace shell {
class AppContext;
class RecordBinder;
}

class QFormLayout;
class QLabel;
class QLineEdit;
class QTableView;

namespace devices {

class WrPpRecord;

// The PLH group write window TfWrPP_PLH over its record: the tool bar (modem stop, write,
// exit), the list choices and files, the meter and clock fields, the hand-mode fields or the
// subscriber grid with the write's progress. It opens maximised, has no close box, and its
// start-up runs 50 ms after it is created; its closing writes the mode's settings file.
class TfWrPP_PLH : public QDialog {
  Q_OBJECT
 public:
  TfWrPP_PLH(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  QWidget* BuildToolBar();
  QWidget* BuildTop();
  QWidget* BuildLeft();
  QWidget* BuildHand();
  QWidget* BuildFile();
  // A caption label bound to the control, naming its buddy.
  QLabel* Caption(int id, QWidget* buddy, QWidget* parent);
  QLineEdit* Edit(QFormLayout* form, int id, QWidget* parent);
  QLabel* Value(int id, QWidget* parent);

  shell::AppContext& ctx_;
  WrPpRecord& rec_;
  shell::RecordBinder* bind_;
  QTableView* grid_ = nullptr;
  bool closed_ = false;
};

}  // namespace devices
