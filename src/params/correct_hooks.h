#pragma once
#include <QString>
#include <functional>

namespace params {

// A file dialog of the window: the filter as it stands, the initial folder and the proposed
// name. The answer is the chosen path, empty when cancelled.
struct FileAsk {
  bool save = false;
  QString filter;
  QString folder;
  QString proposed;
};

// Windows and work of other subsystems that the parameters window's menu, timers and buttons
// start. A subsystem fills its slots when it lands; a menu item whose slot is empty stays
// disabled (CorMenuItemReady), and an empty slot does nothing.
struct CorrectHooks {
  using Action = std::function<void()>;
  // Files and reports.
  std::function<void(const QString& arg)> ShowZagrFile;  // *.prt file window (argument "Файл: " + name)
  Action ChooseQbdFile, ChoosePrbFile;                    // group data pack, page file
  std::function<void(const QString& path)> OpenPrbImage;  // a page image (*.prb, *.old) into the window
  Action WrTxtReport, ShowPrXls, ShowPrint_ku, ShowViewDir;
  // Reading.
  std::function<void(int kind)> StartRdCor;  // reading kinds of the RS-232 menu and buttons
  Action ShowInReadCor;                      // read-all choice window
  Action ShowRS_NewC;                        // exchange window of the paged-memory line
  Action CloseRS_NewC;                       // that window closes (filled while it is open)
  // Addresses, memory keys, companion devices.
  Action ShowAdrCr;
  std::function<void(int mode)> ShowEditorAdrM;  // 0 addresses, 1 telephones
  Action ShowZag_Lpt, ShowFlash;
  Action ShowDRN_8_16, ShowInitPort;         // memory-key window; port set-up window (modal)
  Action ShowMet_K300, ShowJLR, ShowPassJLR;
  // Modem.
  Action ShowModemForm, ShowTesMod, HangUpModem;
  std::function<bool()> ModemOnLine;         // a modem connection is up
  std::function<bool()> HangUpPending;       // a manual hang-up is under way
  // Debugging and passwords.
  Action ShowDebug_RS, ShowPrPar, RefreshAllBD, CheckArcGaps, ShowParolCr;
  // Help.
  Action ShowHhs_PLH, ShowHhs_cr;
  std::function<void(const QString& path)> OpenHelp;
  // The database console (shown in place of this window).
  Action ShowChargBD;
  // Page files of the paged-memory line renamed in a folder below DirProg (when the window opens).
  std::function<void(const QString& folder)> RenamePrbFiles;
  // Navigation buttons of the archive tool bar (ToolButton3, 5, 6, 11, 9) on archive page
  // `page` of TabbedNotebook2 (from 0).
  std::function<void(const QString& button, int page)> ArcToolButton;
  // The window's file dialogs.
  std::function<QString(const FileAsk&)> AskFile;
  // Window requests of the core: hide, close.
  Action HideCorrect, CloseCorrect;
  // Edition 9: the controller's work window TfTavoTM_C (modal) in place of this window.
  Action ShowTavoTM_C;
  // Edition 3: the window set up for the edition before a page file is loaded.
  Action SetCorViewEdition;
  // Editions 5, 6, 8, 9: the archive pages and the valve panel of a page file just loaded.
  Action SetPrbFileView;
  // The buttons of a device panel (true: the button was the panel's).
  std::function<bool(const QString& button)> PanelButton;
};

}  // namespace params
