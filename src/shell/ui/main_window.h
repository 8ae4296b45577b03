#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace shell {
class AppContext;
class TAboutForm;
class TfWaitPDF;
class TfWaitProc;
class TWr_BD;

// The main window TMenuCorr: the picture, the four-item menu MainMenu1, the hidden
// maintenance buttons and debug controls, the tray menu, the start-up tick and the form
// openers of the shell's windows.
class TMenuCorr : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMenuCorr(AppContext& ctx, QWidget* parent = nullptr);
  ~TMenuCorr() override;

  // The command-line arguments after the program name (FormShow reads the first one).
  void SetArguments(const QStringList& args) { args_ = args; }
  // Enables the menu items whose windows are present (their hooks are filled).
  void UpdateMenuAvailability();

  // Menu commands.
  void noTuningClick();
  void rs232Click();
  void N4Click();
  void HelpBDClick();
  void N5Click();
  void N2Click();
  void N1Click();
  void SpeedButtonClick(int index);  // 0-based: SpeedButton1 is 0

  // Tray and blinking.
  void AddTrayIcon();
  void TrayIconRemove();
  void HideToTray();
  void RestoreFromTray();
  void TrayLeftClick();
  void TrayRightClick();
  void SetBlinking(bool on);

  // Form openers of the shell's windows; each returns when its window has closed.
  void ShowAboutForm();
  void ShowWaitPDF(const QString& path);
  void ShowWaitProc(quint8 mode);
  void ShowWrBD(quint8 operation);
  void ShowChargBD();
  void ShowUVOR();
  bool ShowDirSynch();
  // Opens a window by class name with a mode byte (UiPort requests); false when unknown.
  bool OpenByName(const QString& name, int mode);

  // Starts the sibling tool Hap_QT.exe of the program folder; a missing tool is reported.
  void RunHap_QT();

  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* StaticText_SysInf = nullptr;
  std::array<QToolButton*, 23> SpeedButtons{};
  QCheckBox* CheckBox_DebugCh = nullptr;
  QLineEdit* Edit_ComDeb = nullptr;
  QAction* noTuning = nullptr;
  QAction* rs232 = nullptr;
  QMenu* N3 = nullptr;
  QAction* N4 = nullptr;
  QAction* HelpBD = nullptr;
  QAction* N5 = nullptr;
  QAction* N2 = nullptr;
  QAction* N1 = nullptr;
  QMenu* pmMenu = nullptr;
  QAction* itRestore = nullptr;
  QAction* itHide = nullptr;
  QTimer Timer_InitProg;
  QTimer Timer_indBlink;

  QPointer<TAboutForm> AboutForm;
  QPointer<TfWaitPDF> fWaitPDF;
  QPointer<TfWaitProc> fWaitProc;
  QPointer<TWr_BD> Wr_BD;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenu();
  void BuildPanel();
  void BindRecord();
  void SetMenuCaptions();
  void FormShow();
  void Timer_InitProgTimer();
  // A command chosen before the start-up tick has run runs the start-up first, so that the
  // database state it decides on is known; false when the start-up took the window away.
  bool StartUpDone();
  void FormClose();
  void StartSynchOrPolling();
  bool TrayAvailable() const;

  AppContext& ctx_;
  QStringList args_;
  bool shown_ = false;
  bool closed_ = false;
  quint8 blinkToggle_ = 0;
};

}  // namespace shell
