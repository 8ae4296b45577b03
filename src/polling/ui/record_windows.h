#pragma once
#include <QDialog>

#include "shell/ui/form_opener.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

namespace shell {
class AppContext;
}

namespace polling {

// TfSelBD_Baz: the database window's archive-record menu for the grid kind BazKind.
class TfSelBD_Baz : public QDialog {
  Q_OBJECT
 public:
  explicit TfSelBD_Baz(shell::AppContext& ctx, QWidget* parent = nullptr);

  QPushButton* BitBtn_Graf = nullptr;   // "График"
  QPushButton* BitBtn_DelRec = nullptr;  // "Удалить запись"
  QPushButton* BitBtn_Esc = nullptr;     // "Отмена"
  QLabel* Panel_Wait = nullptr;          // "ОЖИДАЙТЕ"

 private:
  void DelRecClick();
  shell::AppContext& ctx_;
};

// TfLastWr "ПОСЛЕДНИЕ ЗАПИСИ В АРХИВАХ" of the console's selected corrector.
class TfLastWr : public QDialog {
  Q_OBJECT
 public:
  explicit TfLastWr(shell::AppContext& ctx, QWidget* parent = nullptr);

  QLabel* l_nCorr = nullptr;
  QLabel* l_nAdr = nullptr;
  QTableWidget* sgLastWR = nullptr;
  QToolButton* ToolButton_Save = nullptr;
  QToolButton* ToolButton_Exit = nullptr;
  QTimer* tmInit = nullptr;

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void tmInitTimer();
  void SaveClick();
  shell::AppContext& ctx_;
};

// TfSelBD_Baz and TfLastWr opened by name while this object lives.
class RecordWindows : public shell::FormOpenerScope {
 public:
  explicit RecordWindows(shell::AppContext& ctx);
};

}  // namespace polling
