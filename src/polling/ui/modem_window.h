#pragma once
#include <QDialog>
#include <QTimer>

class QAction;
class QComboBox;
class QLabel;
class QFrame;

namespace shell {
class AppContext;
}

namespace polling {

// The manual modem window "МОДЕМ": a number from the telephone directory is called; the
// window closes once the modems are connected. It shows what the modem routines hold.
class TModC : public QDialog {
  Q_OBJECT
 public:
  explicit TModC(shell::AppContext& ctx, QWidget* parent = nullptr);
  ~TModC() override;

  QTimer Timer1;  // 200 ms after creation: the directory and the captions

 private:
  void Refresh();
  void Start();

  shell::AppContext& ctx_;
  QTimer refresh_;
  QAction *CONNECT1, *N4, *N1;
  QLabel *Label1, *Label2, *Label3, *StaticText1, *pConnectText;
  QComboBox* ComboBox1;
  QFrame* pConnect;
};

}  // namespace polling
