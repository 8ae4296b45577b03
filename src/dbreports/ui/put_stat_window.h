#pragma once
#include <QDialog>

#include "shell/ui/form_opener.h"

class QListWidget;
class QPushButton;

namespace dbreports {

// The statistics column selection TfPutStat: the 18 column titles checked as chosen;
// "Сохранить" keeps the choice, "Отмена" and Esc close without changes.
class TfPutStat : public QDialog {
  Q_OBJECT
 public:
  explicit TfPutStat(shell::AppContext& ctx, QWidget* parent = nullptr);

 private:
  void Timer_InitTimer();
  void BitBtn_WrClick();
  shell::AppContext& ctx_;
  QListWidget* CheckListBox_PuStat;
  QPushButton* BitBtn_Wr;
  QPushButton* BitBtn_Esc;
};

// TfPutStat opened by name through the main window's form openers, and the report window's
// "СТАТ. ДАННЫЕ" bound to it, while this object lives.
class StatWindows {
 public:
  StatWindows(shell::AppContext& ctx, QWidget& owner);
  ~StatWindows();
  StatWindows(const StatWindows&) = delete;
  StatWindows& operator=(const StatWindows&) = delete;

 private:
  shell::AppContext& ctx_;
  shell::FormOpenerScope scope_;
};

}  // namespace dbreports
