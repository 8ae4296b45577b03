#pragma once
#include <functional>

#include <QDate>
#include <QRect>
#include <QString>
#include <utility>

namespace shell {

// What the environment check asks of the screen.
struct ScreenInfo {
  QRect screen;    // the whole primary screen in pixels
  QRect workArea;  // the part the task bars leave free
};

// A parallel-port device and whether it is there.
struct ParPortProbe {
  QString device;
  bool present = false;
};

// Handler slots through which shell routines reach work that higher subsystems own.
// Each subsystem fills its slots when it registers; an empty slot does nothing.
struct Hooks {
  // ---- common routines: values of the parameters window, the poll log, the report file ----
  // Text of the contract hour `MaskEdit3` of TCorrect ("10:00"); empty slot: empty text.
  std::function<QString()> ContractHourText;
  // Text of the contract day `LabeledEdit17` of TCorrect; empty slot: empty text.
  std::function<QString()> ContractDayText;
  // `CorNumKnown`: the corrector's serial number has been read; empty slot: false.
  std::function<bool()> CorNumKnown;
  // While a database report is prepared or built: the contract hour and day ("10:00", "1")
  // stored with the chosen corrector's latest daily record up to the date, for the report
  // periods of a corrector whose parameters the parameters window does not hold (none read
  // since the start). Empty texts when none is stored; empty slot: none.
  std::function<std::pair<QString, QString>(const QDate& date)> StoredContract;
  // Text of the corrector number `StaticText1` of TCorrect; empty slot: empty text.
  std::function<QString()> CorNumText;
  // While a group poll runs (`PollMode` not 0): adds the text as a red line to the poll
  // log (`AddPollMsg`) and answers true; answers false when no poll runs. Empty slot: false.
  std::function<bool(const QString& text)> PollLogRed;
  // `RestoreFromTray` while the program is hidden in the tray (the tray menu's restore item
  // is enabled); the main window fills it. Empty slot: nothing.
  std::function<void()> RestoreFromTrayIfHidden;
  // `WrRepLine`: appends one line to the report text file; empty slot: nothing written.
  std::function<void(const QString& line)> WrRepLine;

  // ---- editions, environment check, settings files, working state ----
  // Windows and platform.
  std::function<void(const QString& window, const QString& control, bool visible)>
      SetControlVisible;                     // a control of TCorrect, TfChargBD, ... by name
  std::function<void()> CloseMainWindow;     // the main window closes, the program ends
  std::function<void()> HideMainWindow;      // the main window hides ("$d" start)
  std::function<ScreenInfo()> GetScreen;     // filled by the window layer
  std::function<ParPortProbe(int n)> ProbeParallelPort;  // n from 0; filled by the platform layer

  // Settings window (link).
  std::function<void()> SettingsRead;        // the settings file was read: subsystems take their values
  std::function<void()> ArrangeInRS232;      // edition layout of the settings window
  std::function<void()> FillSpeedListNewP;   // baud-rate list of pRSV_Speed by chSpRS_On
  std::function<void()> SetSettingsView;     // edition layout of the settings panels (reports)
  std::function<void()> CloseInRS232;        // the settings window closes

  // Environment check.
  std::function<void()> ClearArcDecodeByte;  // archive-decoding byte of the reading windows
  std::function<void()> ClearPollCycleFlag;  // polling cycle flag of the polling console
  std::function<void()> DefaultPageSetup;    // default page set-up of the report printing
  std::function<void()> SetCorCaptions;      // captions of the parameters window

  // Reset of the working state.
  std::function<void()> RdPutSetFile;        // statistics column selection
  std::function<void()> ResetLinkState;      // port set-up guard, LinkDataMode 1, reply routing,
                                             // AdrCor 1, modem and connection bytes, Timer_LineYes
  std::function<void()> ResetKeyStates;      // DRN-1-16 reader and zone counters, LPT key,
                                             // selective-reading flag
  std::function<void()> ResetDeviceStates;   // JLR and Z-300 windows
  std::function<void()> ResetAddressDialog;  // address dialog: address 1, address text empty
  std::function<void()> ClearParamTable;
  std::function<void()> ClearPasswordFlags;  // role passwords and the newer line's five levels
  std::function<void(int level)> ApplyAccessLevel;
  std::function<void()> SetArcGridHeads;     // archive grid heads of the older protocol
  std::function<void()> ClearRdKindFlags;    // read-kind flags of the reading window
  std::function<void()> ResetPollMode;       // polling off
  std::function<void(bool enabled)> SetPollControls;
  std::function<void(quint16 delay, quint16 base, int device)> SetLptOptions;  // key delays, base
};

// Runs a slot when it is filled.
template <class F, class... A>
void Call(const std::function<F>& slot, A&&... args) {
  if (slot) slot(std::forward<A>(args)...);
}

// Adds work to an action slot that several subsystems fill: what it did before runs first.
inline void Chain(std::function<void()>& slot, std::function<void()> more) {
  slot = [before = std::move(slot), more = std::move(more)] {
    if (before) before();
    more();
  };
}

}  // namespace shell
