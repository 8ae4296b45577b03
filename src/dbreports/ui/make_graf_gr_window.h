#pragma once
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QListWidget;
class QPushButton;
class QTimeEdit;

namespace shell {
class AppContext;
}

namespace dbreports {

struct PeriodPickers;

// The group chart set-up window TfMakeGrafGr "Графики группы": the group, the archive (hourly
// or daily), the six group parameters and the period. Просмотр opens the group selection for
// a chart from its start timer; closing keeps the period in Current\graph.000. Releasing the
// right button over the list opens the colour window, Настройка the line style window.
class TfMakeGrafGr : public QDialog {
  Q_OBJECT
 public:
  TfMakeGrafGr(shell::AppContext& ctx, int origin, QWidget* parent = nullptr);

  QComboBox* ComboBox_NameGr;
  QDateEdit* DateTimePicker_BegDate;
  QDateEdit* DateTimePicker_EndDate;
  QTimeEdit* DateTimePicker_BegTime;
  QTimeEdit* DateTimePicker_EndTime;
  QButtonGroup* RadioGroup_SelArc;
  QListWidget* CheckListBox_Par;
  QPushButton* BitBtn_WinGr;
  QPushButton* BitBtn_Esc;
  QPushButton* BitBtn_Setup;

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Timer_InitParTimer();
  void BitBtn_WinGrClick();
  void ShowRecord();
  void TakePeriod();
  PeriodPickers Pickers() const;
  shell::AppContext& ctx_;
  const int origin_;
  bool started_ = false;
  bool closed_ = false;
};

}  // namespace dbreports
