#pragma once
#include <QDialog>

#include "shell/ui/form_opener.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dbreports {

// The CSV export TfCSV of the report window: "Сохранить" asks for the file, runs the report
// into it (Timer_Start) and tells that the file was written (Timer_Stop); "Отмена" and Esc
// close it. Enter in "Строка итогов" saves as "Сохранить" does.
class TfCSV : public QDialog {
  Q_OBJECT
 public:
  explicit TfCSV(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing is refused while the report runs, so the file is always closed at the end.
  void reject() override;

 private:
  void BitBtn_YesClick();
  void Timer_StartTimer();
  void Timer_StopTimer();
  shell::AppContext& ctx_;
  bool running_ = false;
  QLabel* Label1;
  QCheckBox* CheckBox_Result;
  QPushButton* BitBtn_Yes;
  QPushButton* BitBtn_No;
};

// TfCSV opened by name through the main window's form openers, and the report window's
// "ФАЙЛ "*.csv"" bound to it, while this object lives.
class CsvWindows {
 public:
  CsvWindows(shell::AppContext& ctx, QWidget& owner);
  ~CsvWindows();
  CsvWindows(const CsvWindows&) = delete;
  CsvWindows& operator=(const CsvWindows&) = delete;

 private:
  shell::AppContext& ctx_;
  shell::FormOpenerScope scope_;
};

}  // namespace dbreports
