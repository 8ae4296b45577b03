#pragma once
#include <QString>
#include <QStringList>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace polling {

inline constexpr char kPhoneDirFile[] = "Work\\FlInPh.000";

// The manual modem window TModC and the modem routines the parameters window, the settings
// window and the exchange window share. ModemOnLine lives on PollFlags, ModemHoldSec on the
// shell's state.
struct ManualModem {
  ManualModem();
  ManualModem(const ManualModem&) = delete;
  ManualModem& operator=(const ManualModem&) = delete;

  quint8 ModCOpenFlag = 0;
  QString ModemPhone;      // the directory line being called
  QString ModemDialText;   // "ATDP" + the number of the last dial
  quint16 ModCConnSec = 0;
  quint8 ModemHangFlag = 0;  // HangUpPending: "+++" sent, "ATH0" still to come

  // Controls of TModC.
  QStringList ComboBox1Items;  // the directory lines with a number
  QString ComboBox1;           // the line chosen
  QString StaticText1;         // the last modem answer
  bool pConnectVisible = false;
  QString pConnect;            // seconds waited, as minutes and seconds
  bool closeRequested = false;  // the window is to close (after CONNECT)

  devlink::LinkTimer Timer_StarMod;   // 150 ms after a call was asked for
  devlink::LinkTimer tStepConn;       // 1 s, connection wait counter
  devlink::LinkTimer Timer1;          // 1500 ms, TCorrect: hang-up completion
  devlink::LinkTimer Timer_InitModem;  // 1500 ms, TCorrect: the dial after the initialisation
  devlink::LinkTimer Timer_LineYes;   // 500 ms, TCorrect: blinks Label_ConnectModem
  devlink::LinkTimer Timer_ConnectModOff;  // 1 s, TInRS232: the modem hold count-down
  devlink::LinkTimer Timer_ResetInipRS;    // 200 ms, TInRS232: the port set-up
  bool hangUpSent = false;  // Timer1's "ATH0" is out; the next tick finishes
  void SetManual(bool manual);
};

inline constexpr int kStarModMs = 150, kStepConnMs = 1000, kHangUpMs = 1500, kInitModemMs = 1500,
                     kLineYesMs = 500, kModOffMs = 1000, kResetInipMs = 200;

// Clears RxBufRS and writes the command, with CR when asked and it is not "+++".
void SendModemCommand(shell::AppContext& ctx, const QString& command, bool addCr);
void HangUpModem(shell::AppContext& ctx);
void OnNoCarrier(shell::AppContext& ctx, const QString& text);
void OnModemAnswer(shell::AppContext& ctx, const QString& text);
// "Нет соединения с модемом!" and false while the modem box is ticked and no line is up.
bool ModemLinkOk(shell::AppContext& ctx);

// The window's life and menu.
void OpenModC(shell::AppContext& ctx);  // its start timer: the directory, the captions
void CloseModC(shell::AppContext& ctx);
void ModCConnect(shell::AppContext& ctx);  // "СОЕДИНЕНИЕ"
void ModCStop(shell::AppContext& ctx);     // "СТОП"
void ModCExit(shell::AppContext& ctx);     // "ВЫХОД"
// The directory's lines (created with its default line when missing).
QStringList ReadPhoneDir(shell::AppContext& ctx);

// The link, modem and connection parts of the work-state reset.
void ResetModemState(shell::AppContext& ctx);

// Fills the link's, the parameters window's, the settings' and the exchange window's modem slots.
void RegisterManualModem(shell::AppContext& ctx);

}  // namespace polling
