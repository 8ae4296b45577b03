/*
 * Runs the main window: its menus, the tray icon, the start-up steps and the opening of other
 * windows. The constructor settles the edition, ties some controls to MenuCorrRecord and fills
 * hook slots that the destructor empties. The first show reads the language and the start flags
 * and starts a single-shot timer, whose tick finishes the start-up; the two working menu entries
 * run that tick early when clicked before it. Work outside this window goes through slots in Hooks
 * and MainHooks, and the end of the program goes through close and FormClose.
 */
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "about_form.h"
#include "desktop_services.h"
#include "form_opener.h"
#include "pictures.h"
#include "shell/app_context.h"
#include "shell/apply_settings.h"
#include "shell/caption_tables.h"
#include "shell/editions.h"
#include "shell/environment_check.h"
#include "shell/form_modes.h"
#include "shell/hooks.h"
#include "shell/language.h"
#include "shell/main_captions.h"
#include "shell/main_hooks.h"
#include "shell/main_state.h"
#include "shell/menu_corr_record.h"
#include "shell/rebuild_marker.h"
#include "shell/rebuild_tool.h"
#include "shell/settings_file.h"
#include "shell/settings_record.h"
#include "shell/start_flags.h"
#include "shell/table_buttons.h"
#include "shell/work_files.h"
#include "wait_pdf_form.h"
#include "wait_proc_form.h"
#include "wr_bd_form.h"

namespace shell {

namespace {

QAction* MakeAction(QObject* parent, const char* name, const QString& caption) {
  auto* action = new QAction(caption, parent);
  action->setObjectName(name);
  return action;
}

// The control is addressed by form name and control name through a hook, so this window needs no
// pointer to the other form.
void SetCorrectVisible(AppContext& ctx, const char* control, bool visible) {
  Call(ctx.Part<Hooks>().SetControlVisible, QStringLiteral("TCorrect"), QString::fromLatin1(control), visible);
}

// The uVor edition has no modem switch in the settings window.
void HideStopMod(AppContext& ctx) {
  auto& settings = ctx.Part<SettingsRecord>();
  // Unchecked as well as hidden, since a switch left on would still count as on for code that asks
  // Checked().
  settings.SetChecked(SettingsRecord::chStopMod, false);
  settings.SetVisible(SettingsRecord::chStopMod, false);
}

}  // namespace

TMenuCorr::TMenuCorr(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
  // The program ends through FormClose, never because its last visible window closed: the
  // main window hides while the console or a device window works in its place.
  QApplication::setQuitOnLastWindowClosed(false);
  // MainWindow() in form_opener.h finds the main window by exactly this name, and OwnerWindow
  // relies on it; a different name here would leave boxes with another owner.
  setObjectName("TMenuCorr");
  setWindowTitle(QStringLiteral("nTavo"));
  setWindowIcon(AppIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The first argument is the program's own name, so the start flags begin at the second.
  args_ = QCoreApplication::arguments().mid(1);
  BuildMenu();
  BuildPanel();
  BindRecord();
  // Holds until the start-up tick sets 730 by 210.
  setFixedSize(783, 222);

  // Edition 10, called uVor here, is the value in place until the choice by the start name below.
  ctx_.shell.ProgEdition = 10;
  // The edition is known before the first caption and layout depend on it; the environment
  // check chooses it again later with the same result.
  GetOSName(ctx_);
  ChooseEditionByName(ctx_, StartName(ctx_));
  // The enabled state of itRestore doubles as the mark that the window sits in the tray:
  // HideToTray sets it, RestoreFromTray clears it, and RestoreFromTrayIfHidden acts on it.
  itRestore->setEnabled(false);
  ctx_.shell.RepFileOpen = 0;
  ReadPortCount(ctx_);
  ctx_.Part<Hooks>().CloseMainWindow = [this] { close(); };
  ctx_.Part<Hooks>().HideMainWindow = [this] { hide(); };
  ctx_.Part<Hooks>().RestoreFromTrayIfHidden = [this] {
    if (itRestore->isEnabled()) RestoreFromTray();
  };

  Timer_InitProg.setInterval(50);
  Timer_InitProg.setSingleShot(true);
  connect(&Timer_InitProg, &QTimer::timeout, this, &TMenuCorr::Timer_InitProgTimer);
  Timer_indBlink.setInterval(500);
  connect(&Timer_indBlink, &QTimer::timeout, this, [this] {
    // The slot is told true and false in turn, one change each 500 ms, so a full cycle takes a
    // second.
    if (auto& flash = ctx_.Part<DesktopServices>().FlashWindow) flash(this, blinkToggle_ == 1);
    blinkToggle_ = blinkToggle_ ? 0 : 1;
  });
  UpdateMenuAvailability();
}

// The three slots hold lambdas that capture this, as do the handlers given to the tray icon, so
// all of them have to go before the window does.
TMenuCorr::~TMenuCorr() {
  ctx_.Part<Hooks>().CloseMainWindow = nullptr;
  ctx_.Part<Hooks>().HideMainWindow = nullptr;
  ctx_.Part<Hooks>().RestoreFromTrayIfHidden = nullptr;
  TrayIconRemove();
}

// Object names are keys here: SetMenuCaptions looks the actions up among this window's children by
// the names that MainMenuCaptions returns. A renamed action would keep the Russian text it gets
// here. N4 and HelpBD are connected but start out hidden.
void TMenuCorr::BuildMenu() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  noTuning = MakeAction(this, "noTuning", QStringLiteral("КОРРЕКТОР"));
  rs232 = MakeAction(this, "rs232", QStringLiteral("УСТАНОВКИ"));
  N3 = new QMenu(QStringLiteral("СПРАВКА"), this);
  N3->setObjectName("N3");
  N3->menuAction()->setObjectName("N3");
  N4 = MakeAction(this, "N4", QStringLiteral("СПРАВКА"));
  HelpBD = MakeAction(this, "HelpBD", QStringLiteral("СПРАВКА БД"));
  N5 = MakeAction(this, "N5", QStringLiteral("О ПРОГРАММЕ ... "));
  N2 = MakeAction(this, "N2", QStringLiteral("ИНСТРУКЦИЯ ПО"));
  N1 = MakeAction(this, "N1", QStringLiteral("ВЫХОД"));
  N4->setVisible(false);
  HelpBD->setVisible(false);
  N3->addActions({N4, HelpBD, N5, N2});
  MainMenu1->addAction(noTuning);
  MainMenu1->addAction(rs232);
  MainMenu1->addMenu(N3);
  MainMenu1->addAction(N1);
  connect(noTuning, &QAction::triggered, this, &TMenuCorr::noTuningClick);
  connect(rs232, &QAction::triggered, this, &TMenuCorr::rs232Click);
  connect(N4, &QAction::triggered, this, &TMenuCorr::N4Click);
  connect(HelpBD, &QAction::triggered, this, &TMenuCorr::HelpBDClick);
  connect(N5, &QAction::triggered, this, &TMenuCorr::N5Click);
  connect(N2, &QAction::triggered, this, &TMenuCorr::N2Click);
  connect(N1, &QAction::triggered, this, &TMenuCorr::N1Click);

  pmMenu = new QMenu(this);
  pmMenu->setObjectName("pmMenu");
  itRestore = MakeAction(this, "itRestore", QStringLiteral("Восстановить"));
  itHide = MakeAction(this, "itHide", QStringLiteral("Скрыть"));
  // With this entry hidden, minimising the window is the way to the tray, through changeEvent.
  itHide->setVisible(false);
  pmMenu->addActions({itRestore, itHide});
  connect(itRestore, &QAction::triggered, this, &TMenuCorr::RestoreFromTray);
  connect(itHide, &QAction::triggered, this, &TMenuCorr::HideToTray);
}

void TMenuCorr::BuildPanel() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  setCentralWidget(Panel1);
  auto* layout = new QVBoxLayout(Panel1);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);

  StaticText_SysInf = new QLabel(Panel1);
  StaticText_SysInf->setObjectName("StaticText_SysInf");
  QFont underlined = StaticText_SysInf->font();
  underlined.setUnderline(true);
  StaticText_SysInf->setFont(underlined);
  StaticText_SysInf->hide();
  layout->addWidget(StaticText_SysInf);

  Image1 = new QLabel(Panel1);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(MainPicture(QSize(720, 170)));
  Image1->setAccessibleName(QStringLiteral("ТАВО"));
  // The Ignored policy keeps the 720 by 170 pixmap from imposing its size on the layout, so the
  // label takes whatever room the fixed window leaves.
  Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  layout->addWidget(Image1, 1);

  auto* hidden = new QHBoxLayout();
  hidden->setSpacing(1);
  // Button i stands for row i of kTableButtons, so that table needs at least as many rows as there
  // are buttons. The object names count from 1: row 0 is SpeedButton1. The lambda takes i by
  // value, as it outlives the loop.
  for (int i = 0; i < int(SpeedButtons.size()); ++i) {
    auto* button = new QToolButton(Panel1);
    const QString caption = QString::fromLatin1(kTableButtons[i].caption);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
    button->setText(caption);
    button->setAccessibleName(caption);
    button->hide();
    connect(button, &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i); });
    hidden->addWidget(button);
    SpeedButtons[i] = button;
  }
  CheckBox_DebugCh = new QCheckBox(Panel1);
  CheckBox_DebugCh->setObjectName("CheckBox_DebugCh");
  hidden->addWidget(CheckBox_DebugCh);
  Edit_ComDeb = new QLineEdit(Panel1);
  Edit_ComDeb->setObjectName("Edit_ComDeb");
  hidden->addWidget(Edit_ComDeb);
  layout->addLayout(hidden);
}

// Ties the controls to the record both ways: show copies the record into the controls at once and
// on each Changed, and the user's input goes back into the record. This does not run in circles,
// because textEdited is not sent for setText, and toggled is sent only when the state really
// changes.
void TMenuCorr::BindRecord() {
  auto& record = ctx_.Part<MenuCorrRecord>();
  auto show = [this, &record] {
    noTuning->setText(record.Caption("noTuning"));
    CheckBox_DebugCh->setText(record.Caption("CheckBox_DebugCh"));
    CheckBox_DebugCh->setAccessibleName(CheckBox_DebugCh->text());
    CheckBox_DebugCh->setChecked(record.Checked("CheckBox_DebugCh"));
    CheckBox_DebugCh->setVisible(record.Visible("CheckBox_DebugCh"));
    // The user's own typing comes back through the record; setting an equal text again would throw
    // the cursor to the end of the edit.
    if (Edit_ComDeb->text() != record.Text("Edit_ComDeb")) Edit_ComDeb->setText(record.Text("Edit_ComDeb"));
    Edit_ComDeb->setAccessibleName(QStringLiteral("Edit_ComDeb"));
    Edit_ComDeb->setVisible(record.Visible("Edit_ComDeb"));
  };
  show();
  connect(&record, &ControlRecord::Changed, this, show);
  connect(CheckBox_DebugCh, &QCheckBox::toggled, &record, [&record](bool on) { record.SetChecked("CheckBox_DebugCh", on); });
  connect(Edit_ComDeb, &QLineEdit::textEdited, &record, [&record](const QString& t) { record.SetText("Edit_ComDeb", t); });
}

// An entry is enabled only when the slot behind it is filled, and for noTuning the edition decides
// which slot that is. It runs in the constructor and again at the start-up tick, so slots filled
// in between are noticed; one filled later needs another call.
void TMenuCorr::UpdateMenuAvailability() {
  auto& hooks = ctx_.Part<MainHooks>();
  noTuning->setEnabled(ctx_.shell.ProgEdition == 10 ? bool(hooks.ShowUVOR) : bool(hooks.ShowCorrect));
  rs232->setEnabled(bool(hooks.ShowInRS232));
}

void TMenuCorr::SetMenuCaptions() {
  for (const auto& [name, caption] : MainMenuCaptions(ctx_.shell.LangUI)) {
    if (name == QLatin1String("noTuning")) {
      // This caption goes through the record, because BindRecord copies the record's caption into
      // the action and would overwrite a text set directly.
      ctx_.Part<MenuCorrRecord>().SetCaption("noTuning", caption);
      continue;
    }
    QAction* action = name == QLatin1String("N3") ? N3->menuAction() : findChild<QAction*>(name);
    if (action) action->setText(caption);
  }
}

void TMenuCorr::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window is shown again after the tray or a hide; the start-up belongs to the first show
  // alone.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TMenuCorr::FormShow() {
  ReadLanguage(ctx_);
  SetMenuCaptions();
  // Has to follow SetMenuCaptions, which writes the same caption.
  if (ctx_.shell.ProgEdition == 3) ctx_.Part<MenuCorrRecord>().SetCaption("noTuning", EditionMenuCaps.Text(1, ctx_.shell.LangUI));
  const StartFlags flags = ParseStartFlags(args_);
  auto& state = ctx_.Part<MainState>();
  state.StartFlagD = flags.StartFlagD;
  state.StartFlagV = flags.StartFlagV;
  Timer_InitProg.start();
}

void TMenuCorr::Timer_InitProgTimer() {
  auto& state = ctx_.Part<MainState>();
  if (state.InitProgDone) return;
  // Set before the work starts, because ShowWrBD below runs an event loop of its own; an entry
  // from within it then returns at once.
  state.InitProgDone = 1;
  setWindowState(Qt::WindowNoState);
  setFixedSize(730, 210);
  move(ctx_.shell.FormLeft, 0);
  ReadLanguage(ctx_);
  const quint8 edition = ctx_.shell.ProgEdition;
  setWindowTitle(MainWindowCaption(edition));
  Call(ctx_.Part<MainHooks>().ClearTransientState);
  // Only edition 1 keeps the value BDEnabled already had.
  if (edition != 1) ctx_.shell.BDEnabled = 0;
  if (edition == 10) {
    ctx_.Part<MenuCorrRecord>().SetCaption("noTuning", EditionMenuCaps.Text(0, ctx_.shell.LangUI));
    N3->menuAction()->setVisible(false);
    HideStopMod(ctx_);
  }
  // Checked for editions 0, 3 and 10, for example, and unchecked for 1 and 2.
  ctx_.Part<SettingsRecord>().SetChecked(SettingsRecord::CheckBox_PermitBD, edition != 1 && edition != 2);
  UpdateMenuAvailability();
  // Returns once the dialog has closed. The main window may have been closed meanwhile, for
  // instance through the CloseMainWindow hook, which is why closed_ is tested next.
  ShowWrBD(1);
  // Without the polling console there is nothing to show in place of the main window.
  if (closed_ || !state.StartFlagV || !ctx_.Part<MainHooks>().ShowChargBD) return;
  hide();
  Call(ctx_.Part<MainHooks>().HideCorrect);
  Call(ctx_.Part<MainHooks>().EnableTimerV);
  ShowChargBD();
}

// A click can come before the 50 ms tick; the timer is then stopped and its work done here, so the
// click finds the start-up finished. False means that the start-up closed the window or hid it in
// favour of the polling console, and the click must not go on.
bool TMenuCorr::StartUpDone() {
  if (ctx_.Part<MainState>().InitProgDone) return true;
  Timer_InitProg.stop();
  Timer_InitProgTimer();
  return !closed_ && isVisible();
}

// Prepares the working window for the edition, opens it in place of this one and ends the program
// after it. ShowUVOR and ShowCorrect must therefore return only when their window has closed,
// since close() follows straight away. The main window hides before either opens.
void TMenuCorr::noTuningClick() {
  if (!StartUpDone()) return;
  auto& hooks = ctx_.Part<MainHooks>();
  State& shell = ctx_.shell;
  const quint8 edition = shell.ProgEdition;
  Call(hooks.PrepareDeviceWindows);
  ctx_.Part<MainState>().ChargBDOpen = 0;
  if (edition != 1) shell.BDEnabled = 0;
  // Whatever the outcome in here, also a declined folder choice, the working window still opens
  // afterwards.
  if (edition == 1 && shell.BDEnabled) StartSynchOrPolling();
  if (IsDbEdition(ctx_)) WriteRebuildMarker(ctx_);
  hide();
  if (edition == 0 || edition == 1 || edition == 3) ApplyPortOptions(ctx_);
  Call(hooks.PrepareCorrectPanels);
  if (edition == 10) {
    Call(hooks.SetWaitWr, true);
    ShowUVOR();
  } else {
    Call(hooks.SetWaitWr, false);
    if (edition == 3 && ctx_.Part<SettingsRecord>().Checked(SettingsRecord::chStopMod))
      Call(hooks.StopModemWhilePolling);
    // These two controls are shown in edition 0 only, while N15 and N29 below are hidden in each
    // edition that gets here.
    SetCorrectVisible(ctx_, "rdFilOld", edition == 0);
    SetCorrectVisible(ctx_, "wrFilOld", edition == 0);
    if (edition == 0) SetCorrectBaseMenus(ctx_);
    SetCorrectVisible(ctx_, "N15", false);
    SetCorrectVisible(ctx_, "N29", false);
    Call(hooks.SetKindUi_TM);
    Call(hooks.ShowCorrect);
  }
  // The working window has closed: the program ends with it.
  close();
}

// Without CheckBox_SynchBD this only starts the poll cycle. With it the steps build on each other:
// viewer mode and buttons, the folder, the user's consent in the folder window, the rebuild, and
// last the same ShowWrBD(1) as at start-up.
void TMenuCorr::StartSynchOrPolling() {
  auto& hooks = ctx_.Part<MainHooks>();
  auto& settings = ctx_.Part<SettingsRecord>();
  if (!settings.Checked(SettingsRecord::CheckBox_SynchBD)) {
    Call(hooks.StartPollCycle);
    return;
  }
  SetViewerMode(ctx_);
  Call(hooks.SetSynchButtons);
  // The separator is added here, so a caption "D:\Base" gives "D:\Base\" and file names can be
  // appended directly.
  ctx_.shell.DirSynch = settings.Caption(SettingsRecord::StaticText_DirSynch) + QStringLiteral("\\");
  if (!ShowDirSynch()) return;
  // Cleared before the tool runs, so that a mark from an earlier rebuild is not taken for this
  // one.
  ctx_.Part<MainState>().RebuildDone = 0;
  RunRebuildTool(ctx_);
  ShowWrBD(1);
}

// Repeats two start-up settings right before the window opens: BDEnabled is 0 outside edition 1,
// and edition 10 shows no modem switch, whatever changed in between.
void TMenuCorr::rs232Click() {
  if (!StartUpDone()) return;
  if (ctx_.shell.ProgEdition != 1) ctx_.shell.BDEnabled = 0;
  if (ctx_.shell.ProgEdition == 10) HideStopMod(ctx_);
  Call(ctx_.Part<MainHooks>().ShowInRS232);
}

void TMenuCorr::N4Click() { ShowWaitPDF(ctx_.Path("Tavo.hlp")); }

void TMenuCorr::HelpBDClick() { ShowWaitPDF(ctx_.Path("BD.hlp")); }

void TMenuCorr::N5Click() { ShowAboutForm(); }

// Editions 0 and 3 each have their own manual; in the others the click does nothing.
void TMenuCorr::N2Click() {
  switch (ctx_.shell.ProgEdition) {
    case 0: ShowWaitPDF(ctx_.Path("Doc\\nTavoB.pdf")); break;
    case 3: ShowWaitPDF(ctx_.Path("Doc\\nTavoT.pdf")); break;
    default: break;
  }
}

// The tabs are closed while the window still exists; close() comes last because it ends the
// program.
void TMenuCorr::N1Click() {
  auto& hooks = ctx_.Part<MainHooks>();
  if (ctx_.shell.BDEnabled) {
    Call(hooks.CloseTabBD, quint32(1));
    Call(hooks.CloseArcTabsBD);
  }
  close();
}

void TMenuCorr::SpeedButtonClick(int index) {
  if (index < 0 || index >= int(kTableButtons.size())) return;
  const TableButton& b = kTableButtons[index];
  auto& hooks = ctx_.Part<MainHooks>();
  const auto& load = b.newKind ? hooks.LoadStructBDNewC : hooks.LoadStructBD;
  // An unfilled loader slot counts like a failed load: BDEnabled becomes 0 and no tab is opened.
  // The row's newKind chooses between the two loaders.
  ctx_.shell.BDEnabled = load && load(b.kindBit, b.fieldCount, QString::fromLatin1(b.structFile)) ? 1 : 0;
  if (ctx_.shell.BDEnabled) Call(hooks.OpenTabKind, b.kindBit, b.corrector ? QStringLiteral("0") : QString());
}

void TMenuCorr::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

// Runs once even if several paths close the window, such as a hook call followed by the close() in
// noTuningClick. Settings are not written while Work\FileInRS.000 exists. The explicit quit is
// needed because quitting on the last closed window is switched off in the constructor.
void TMenuCorr::FormClose() {
  if (closed_) return;
  closed_ = true;
  if (!QFileInfo::exists(ctx_.Path("Work\\FileInRS.000"))) WriteSettings(ctx_, false);
  if (ctx_.shell.BDEnabled) Call(ctx_.Part<MainHooks>().CloseTabMeskAll);
  QCoreApplication::quit();
}

void TMenuCorr::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  // Only the step from not minimised to minimised counts, so the showMinimized in HideToTray does
  // not start this again. The zero timer lets the state change finish before the window is hidden.
  if (!(change->oldState() & Qt::WindowMinimized) && (windowState() & Qt::WindowMinimized) && TrayAvailable())
    QTimer::singleShot(0, this, &TMenuCorr::HideToTray);
}

// An unfilled slot means no tray.
bool TMenuCorr::TrayAvailable() const {
  auto& available = ctx_.Part<DesktopServices>().TrayAvailable;
  return available && available();
}

void TMenuCorr::AddTrayIcon() {
  auto& add = ctx_.Part<DesktopServices>().AddTrayIcon;
  if (add) add(AppIcon(), ctx_.shell.AppTitle, [this] { TrayLeftClick(); }, [this] { TrayRightClick(); });
}

void TMenuCorr::TrayIconRemove() {
  if (auto& remove = ctx_.Part<DesktopServices>().TrayIconRemove) remove();
}

void TMenuCorr::HideToTray() {
  // Without a notification area the window stays minimised, never out of reach.
  if (!TrayAvailable()) {
    showMinimized();
    return;
  }
  showMinimized();
  hide();
  AddTrayIcon();
  itHide->setEnabled(false);
  itRestore->setEnabled(true);
}

// showNormal both shows the hidden window and clears the minimised state that HideToTray left.
void TMenuCorr::RestoreFromTray() {
  showNormal();
  itRestore->setEnabled(false);
  itHide->setEnabled(true);
}

void TMenuCorr::TrayLeftClick() {
  raise();
  activateWindow();
  pmMenu->popup(QCursor::pos());
}

void TMenuCorr::TrayRightClick() {
  const QString text = TrayEditionText(ctx_.shell.ProgEdition);
  // An edition without a tray text gets no message box.
  if (!text.isEmpty()) ctx_.ui().Message(text, UiPort::Icon::Info);
}

void TMenuCorr::SetBlinking(bool on) {
  if (on)
    Timer_indBlink.start();
  else
    Timer_indBlink.stop();
}

// OpenModal puts the owner behind the other arguments, so the form is built as TAboutForm(ctx_,
// this).
void TMenuCorr::ShowAboutForm() { OpenModal(AboutForm, this, ctx_); }

void TMenuCorr::ShowWaitPDF(const QString& path) {
  if (path.isEmpty()) return;
  // The form receives only the context, so the path travels through FormModes and must be stored
  // before the form is built. ShowWaitProc hands over its mode the same way.
  ctx_.Part<FormModes>().PdfPath = path;
  OpenModal(fWaitPDF, this, ctx_);
}

void TMenuCorr::ShowWaitProc(quint8 mode) {
  ctx_.Part<FormModes>().ModeWaitProc = mode;
  OpenModal(fWaitProc, this, ctx_);
}

void TMenuCorr::ShowWrBD(quint8 operation) {
  OpenModal(Wr_BD, this, ctx_, operation);
  // Read after the dialog has closed, so that changes made to SysInfoText while it was open are
  // taken over.
  StaticText_SysInf->setText(ctx_.shell.SysInfoText);
  StaticText_SysInf->setAccessibleName(ctx_.shell.SysInfoText);
}

void TMenuCorr::ShowChargBD() {
  // Set before the call, since the console may stay open for as long as the hook runs.
  ctx_.Part<MainState>().ChargBDOpen = 1;
  Call(ctx_.Part<MainHooks>().ShowChargBD);
}

void TMenuCorr::ShowUVOR() { Call(ctx_.Part<MainHooks>().ShowUVOR); }

// False when the slot is unfilled as well as when the window answers false; the synchronisation
// stops in both cases.
bool TMenuCorr::ShowDirSynch() {
  auto& show = ctx_.Part<MainHooks>().ShowDirSynch;
  return show && show();
}

// The names listed here come first, so an opener registered under one of them is not reached. For
// others, value() gives a copy of the function, which stays valid if its FormOpenerScope ends
// while it runs, or an empty one for an unknown name, which leads to false. True says that the
// name is known, not that a window opened: the answer of ShowDirSynch is dropped. TfWaitProc and
// TWr_BD take the mode as 8 bits, so 257 arrives as 1.
bool TMenuCorr::OpenByName(const QString& name, int mode) {
  if (name == QLatin1String("TAboutForm")) ShowAboutForm();
  else if (name == QLatin1String("TfWaitPDF")) ShowWaitPDF(ctx_.Part<FormModes>().PdfPath);
  else if (name == QLatin1String("TfWaitProc")) ShowWaitProc(quint8(mode));
  else if (name == QLatin1String("TWr_BD")) ShowWrBD(quint8(mode));
  else if (name == QLatin1String("TfChargBD")) ShowChargBD();
  else if (name == QLatin1String("TfUVOR")) ShowUVOR();
  else if (name == QLatin1String("TfDirSynch")) ShowDirSynch();
  else if (const auto open = ctx_.Part<MainHooks>().FormOpeners.value(name)) open(mode);
  else return false;
  return true;
}

// The message follows any start that did not succeed, including an unfilled StartDetached slot.
void TMenuCorr::RunHap_QT() {
  const QString path = ctx_.Path("Hap_QT.exe");
  auto& start = ctx_.Part<DesktopServices>().StartDetached;
  if (start && start(path, {})) return;
  ctx_.ui().Message(QStringLiteral("Файл - ") + QDir::toNativeSeparators(path) + QStringLiteral(" не найден!!!"),
                    UiPort::Icon::Error);
}

}  // namespace shell
