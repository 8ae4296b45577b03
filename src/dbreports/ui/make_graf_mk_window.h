#pragma once
#include <QDialog>
#include <array>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTimeEdit;
class QToolButton;

namespace shell {
class AppContext;
}

namespace dbreports {

struct PeriodPickers;

// The corrector chart set-up window TfMakeGrafMK "Графики корректора": the registry row with
// its navigator, the archive kind, the parameters of the kind and the period. Просмотр starts
// the chart (ShowGraf) from its start timer; closing keeps the period in Current\graph.000
// and shows the database window for the registry row now current.
class TfMakeGrafMK : public QDialog {
  Q_OBJECT
 public:
  explicit TfMakeGrafMK(shell::AppContext& ctx, QWidget* parent = nullptr);
  ~TfMakeGrafMK() override;

  std::array<QToolButton*, 4> DBNavigator_Mesk{};  // first, prior, next, last
  QLabel* DBText_TypeMesk;
  QLabel* DBText_SerNum;
  QLabel* DBText_Org;
  QDateEdit* DateTimePicker_BegDate;
  QTimeEdit* DateTimePicker_BegTime;
  QDateEdit* DateTimePicker_EndDate;
  QTimeEdit* DateTimePicker_EndTime;
  QButtonGroup* RadioGroup_SelArc;
  QListWidget* CheckListBox_Par;
  QPushButton* BitBtn_WinGr;
  QPushButton* BitBtn_Esc;
  QPushButton* BitBtn1;

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Timer_InitParamTimer();
  void BitBtn_WinGrClick();
  void ShowRecord();
  void ShowRegistryRow();
  void TakePeriod();
  PeriodPickers Pickers() const;
  shell::AppContext& ctx_;
  bool started_ = false;
  bool closed_ = false;
};

}  // namespace dbreports
