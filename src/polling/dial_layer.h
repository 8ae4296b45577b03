#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace shell {
class AppContext;
}

namespace polling {

// The link settings of the polled corrector that the dial layer uses (the corrector's
// registry record fills them; empty fields keep these defaults).
struct DialLinkCfg {
  QString LabeledEdit_TelCor;                             // the corrector's telephone number
  QString LabeledEdit_LineInitMod = QStringLiteral("AT&FE0S0=0");  // modem initialisation string
  int SpinEdit_TimeConnect = 60;                          // wait for the connection, ten ticks each
};

// State of the modem dial layer: a command runner (one AT command and its answer) and a
// scenario runner (a dial, or a hang-up) stepped by the console's step timer. Every wait is
// counted in ticks of that timer on the context's clock, from the moment DialTicks was reset;
// the limits take ten ticks for a second, so a limit of N "seconds" lasts N / 2 s.
struct DialLayer {
  qint32 DialTicks = 0;     // step-timer ticks since the last reset
  QDateTime DialTickMark;   // when DialTicks was reset
  quint8 DialScenario = 0;  // 0 none, 1 dial, 2 hang up after a connection, 3 hang up after a failed call
  quint8 DialScnStep = 0;
  quint8 DialCmdKind = 0;   // 0 none, 1 initialisation, 3 dial, 4 hang-up
  quint8 DialCmdStep = 0;
  quint8 DialCmdResult = 0;  // 0 pending, 1 done, 2 failed
  qint32 DialAnsCode = -1;
  qint32 DialDispCode = -1;
  quint8 DialBusy = 0;
  quint8 DialResult = 0;    // 0 none, 1 the dispatcher's modem did not answer, 2 the call failed
  quint8 ConnWaitSec = 60;
  quint8 HangRetries = 3;
  quint8 PortErrRS = 0;       // set when the port is missing; no port write while set

  QDateTime AnalCMDue;        // Timer_AnalCM (50 ms, one shot): when it fires; null while off
  QDateTime ConnTimerNext;    // Timer_Connect (1 s): its next firing; null while off

  std::function<DialLinkCfg()> ReadDialCfg;  // the polled corrector's settings; empty: defaults
};

inline constexpr int kAnalCMDelayMs = 50;

// Answer codes of the dispatcher's modem.
namespace dialans {
inline constexpr int Ok = 0, Connect = 2, Ring = 3, NoCarrier = 4, Error = 5, NoDialtone = 6, Busy = 7,
                     NoAnswer = 8, Escape = 9;
}

// The code of the modem answer in `rx`, -1 when none is recognised.
int ClassifyDialAnswer(const QByteArray& rx);

void StartDialScenario(shell::AppContext& ctx, quint8 scenario);
void RunDialScenario(shell::AppContext& ctx);
void EndDialScenario(shell::AppContext& ctx);
void StartDialCmd(shell::AppContext& ctx, quint8 kind);
void RunDialCommand(shell::AppContext& ctx);
void EndDialCmd(shell::AppContext& ctx);
void RunOkCommand(shell::AppContext& ctx, int limitSec);
void RunDialCmd(shell::AppContext& ctx);
// Logs and writes command 1, 3 or 4.
void ModemDialCommand(shell::AppContext& ctx, quint8 kind);
void OnDialAnswer(shell::AppContext& ctx);
// The dispatcher found an answer: kept, and the confirmation timer started unless it runs.
void DialAnswerArrived(shell::AppContext& ctx, int code);
void Timer_AnalCMTimer(shell::AppContext& ctx);
void Timer_ConnectTimer(shell::AppContext& ctx);
// One tick of the step timer for the layer: the clock read, due timers, command, scenario.
void DialTick(shell::AppContext& ctx);
// Resets DialTicks to 0 at the clock's now.
void ResetDialTicks(shell::AppContext& ctx);
bool DialIdle(const DialLayer& d);
// Writes a modem text to the port (nothing while PortErrRS is set; a missing port sets it).
void WrModemPort(shell::AppContext& ctx, const QByteArray& text);

// Fills the link's dial slots: the 0xFF re-initialisation and the answer classification.
void RegisterDialLayer(shell::AppContext& ctx);

}  // namespace polling
