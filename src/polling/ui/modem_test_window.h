#pragma once
#include <QDialog>
#include <QTimer>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace shell {
class AppContext;
}

namespace polling {

struct ModemTestView;

// The modem test window "ИНИЦИАЛИЗАЦИЯ МОДЕМА": AT commands, characters and hex bytes sent by
// hand, both directions shown, the AT command table. The work is the modem test core's.
class TfTesMod : public QDialog {
  Q_OBJECT
 public:
  explicit TfTesMod(shell::AppContext& ctx, QWidget* parent = nullptr);
  ~TfTesMod() override;

 private:
  void Refresh();
  void ShowGrid();
  void TakeGrid();

  shell::AppContext& ctx_;
  QTimer refresh_;
  QLineEdit *Edit_ATcom, *Edit_Sim, *Edit_Hex;
  QPlainTextEdit *Memo_Write, *Memo_Read;
  QTableWidget* StringGrid_ATcom;
  int shownWrite_ = -1, shownRead_ = -1;
};

}  // namespace polling
