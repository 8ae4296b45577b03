/*
 * Dials, holds and hangs up a modem line with AT commands, as a chain of timers and received
 * answers instead of blocking waits. ModCConnect sets up the port, one timer then sends the
 * initialisation string and the next one the dial command. OnModemAnswer turns CONNECT into the
 * online state, and HangUpModem starts an ending that Timer1 completes in two ticks. The steps
 * share ManualModem, while the online flag and the hold seconds live outside it.
 * RegisterManualModem has to run before any of this, because it gives the timers their handlers.
 */
#include "manual_modem.h"

#include "archives/common/lang_text.h"
#include "archives/common/port_ready.h"
#include "database/cor_config.h"
#include "dial_layer.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/status_texts.h"
#include "modem_answers.h"
#include "archives/paged/exch_connection.h"
#include "archives/paged/exchange_window_hooks.h"
#include "params/correct_hooks.h"
#include "params/correct_menu_state.h"
#include "params/correct_record.h"
#include "params/params_hooks.h"
#include "shell/hooks.h"
#include "poll_flags.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/settings_record.h"
#include "shell/text_lines.h"
#include "shell/time_texts.h"

namespace polling {
namespace {

using Icon = shell::UiPort::Icon;
using CR = params::CorrectRecord;

ManualModem& M(shell::AppContext& ctx) { return ctx.Part<ManualModem>(); }
QString Caps(shell::AppContext& ctx, int row) { return shell::ModemDialCaps.Text(row, ctx.shell.LangUI); }

// Label_ConnectModem hidden and its blink stopped, the hold count-down stopped, "XXX" on
// the exchange window.
void DropConnection(shell::AppContext& ctx) {
  auto& m = M(ctx);
  // ModemHangFlag and Timer1 are left alone here, so a hang-up already under way still completes.
  ctx.Part<PollFlags>().ModemOnLine = 0;
  ctx.Part<CR>().SetVisible("Label_ConnectModem", false);
  m.Timer_LineYes.Stop();
  m.Timer_ConnectModOff.Stop();
  archives::ShowExchLineDown(ctx);
}

// pConnectVisible also marks a call that is still waiting, which ModCExit tests. The pConnect text
// isn't reset here; callers that want zero shown set it themselves.
void StopWaitCounter(ManualModem& m) {
  m.pConnectVisible = false;
  m.tStepConn.Stop();
  m.ModCConnSec = 0;
}

void Connected(shell::AppContext& ctx) {
  auto& m = M(ctx);
  StopWaitCounter(m);
  m.pConnect = shell::SecToMinSecText(ctx, 0);
  auto& rec = ctx.Part<CR>();
  rec.SetVisible("EraseMod", true);
  ctx.Part<PollFlags>().ModemOnLine = 1;
  const QString connected = Caps(ctx, 8) + m.ModemPhone + QStringLiteral("\"");
  rec.SetCaption("Label_ConnectModem", connected);
  rec.SetVisible("Label_ConnectModem", true);
  m.Timer_LineYes.Start(kLineYesMs);
  archives::ShowExchConnected(ctx, connected);
  m.Timer_ConnectModOff.Start(kModOffMs);
  // The hold lasts Edit_Break ticks of one second. Starting from 60, the first tick leaves 59 and
  // the sixtieth reaches 0 and hangs up, unless the value is changed in between.
  ctx.shell.ModemHoldSec = ctx.Part<devlink::ClassicLink>().Edit_Break;
  m.closeRequested = true;
}

void Timer_StarModTimer(shell::AppContext& ctx) {
  auto& m = M(ctx);
  m.Timer_StarMod.Stop();
  // A directory line holding just a comment has no number to dial, so it is refused like an empty
  // one.
  if (m.ComboBox1.trimmed().isEmpty() || CutComment(m.ComboBox1).isEmpty()) {
    ctx.ui().Message(Caps(ctx, 5), Icon::Warning);
    return;
  }
  QString init = ctx.Part<shell::SettingsRecord>().Text(shell::SettingsRecord::Edit_InitMod);
  init.remove(u' ');
  // Without an initialisation string the attempt ends here: no counter starts and no dial follows.
  if (init.isEmpty()) return;
  m.ModCConnSec = 0;
  m.pConnectVisible = true;
  m.tStepConn.Start(kStepConnMs);
  // The whole directory line is kept, comment included, for the connected caption; the number is
  // cut out of it when dialling.
  m.ModemPhone = m.ComboBox1;
  m.StaticText1.clear();
  SendModemCommand(ctx, init, true);
  // The dial follows after a fixed pause and doesn't wait for the modem's OK.
  m.Timer_InitModem.Start(kInitModemMs);
}

void tStepConnTimer(shell::AppContext& ctx) {
  auto& m = M(ctx);
  ++m.ModCConnSec;
  // A port error noted since the last tick ends the wait. There is no time limit here, so
  // otherwise the count runs on until an answer, a stop or the closing of the window.
  if (ctx.Part<DialLayer>().PortErrRS) {
    StopWaitCounter(m);
    ctx.ui().Message(devlink::ComPortErrorText(ctx.shell.LangUI), Icon::Error);
    return;
  }
  m.pConnect = shell::SecToMinSecText(ctx, m.ModCConnSec);
  m.tStepConn.Start(kStepConnMs);
}

void Timer_InitModemTimer(shell::AppContext& ctx) {
  auto& m = M(ctx);
  m.Timer_InitModem.Stop();
  // Closing the window doesn't stop this timer, so the flag is what prevents a dial after it.
  if (!m.ModCOpenFlag) return;
  // The text sent is remembered because OnModemAnswer must remove its echo from the answer. The
  // line "12 34 //depot" gives "ATDP1234".
  m.ModemDialText = QStringLiteral("ATDP") + CutComment(m.ModemPhone);
  SendModemCommand(ctx, m.ModemDialText, true);
}

// Hang-up completion: "ATH0" on the first tick, the port set up again on the next.
void Timer1Timer(shell::AppContext& ctx) {
  auto& m = M(ctx);
  // The flag tells the two ticks apart; it is cleared before "ATH0" goes out, so the next tick
  // takes the second path.
  if (m.ModemHangFlag) {
    m.ModemHangFlag = 0;
    m.hangUpSent = true;
    SendModemCommand(ctx, QStringLiteral("ATH0"), true);
    m.Timer1.Start(kHangUpMs);
    return;
  }
  m.hangUpSent = false;
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.RdNext = 0;
  // This is the link's own timer, not the one that called this routine. It is stopped before the
  // port is set up again.
  L.Timer1.Stop();
  if (!ctx.Part<params::CorMenuState>().ExitRequested) devlink::Call(L.h.CallInitPort);
}

void Timer_LineYesTimer(shell::AppContext& ctx) {
  auto& rec = ctx.Part<CR>();
  rec.SetVisible("Label_ConnectModem", !rec.Visible("Label_ConnectModem"));
  M(ctx).Timer_LineYes.Start(kLineYesMs);
}

// Counts the hold down by one a second. At 0 HangUpModem stops this timer through DropConnection,
// so it is restarted only while seconds remain.
void Timer_ConnectModOffTimer(shell::AppContext& ctx) {
  auto& hold = ctx.shell.ModemHoldSec;
  if (hold > 0) --hold;
  archives::ShowExchHoldSec(ctx, hold);
  if (hold == 0) HangUpModem(ctx);
  else M(ctx).Timer_ConnectModOff.Start(kModOffMs);
}

}  // namespace

ManualModem::ManualModem() = default;

// Passes the mode to all seven timers of the struct; a timer added later must join this list to
// follow it.
void ManualModem::SetManual(bool manual) {
  for (auto* t : {&Timer_StarMod, &tStepConn, &Timer1, &Timer_InitModem, &Timer_LineYes, &Timer_ConnectModOff,
                  &Timer_ResetInipRS})
    t->SetManual(manual);
}

void SendModemCommand(shell::AppContext& ctx, const QString& command, bool addCr) {
  // Old input is dropped first, so that an earlier answer isn't taken for the reply to this
  // command.
  ctx.Part<devlink::ClassicLink>().RxBufRS.clear();
  QByteArray bytes = command.toLatin1();
  // The escape sequence is recognised as three bare plus signs followed by silence, so a CR must
  // not follow it.
  if (addCr && command != QStringLiteral("+++")) bytes += '\r';
  WrModemPort(ctx, bytes);
}

// "+++" brings the modem back to command mode, and "ATH0" works only there. Timer1 leaves the
// pause between them, and the flag is set first so that its next tick sends "ATH0".
void HangUpModem(shell::AppContext& ctx) {
  auto& m = M(ctx);
  m.ModemHangFlag = 1;
  DropConnection(ctx);
  SendModemCommand(ctx, QStringLiteral("+++"), false);
  m.Timer1.Start(kHangUpMs);
}

void OnNoCarrier(shell::AppContext& ctx, const QString& text) {
  // The raw text is searched, blank included. No command is sent, since the line is already gone.
  if (text.contains(QStringLiteral("NO CARRIER"))) DropConnection(ctx);
}

void OnModemAnswer(shell::AppContext& ctx, const QString& text) {
  auto& m = M(ctx);
  const int code = ClassifyModemText(text, m.ModemDialText);
  // Unrecognised text leaves the receive buffer as it is.
  if (code == 0) return;
  ctx.Part<devlink::ClassicLink>().RxBufRS.clear();
  // Indexed by the result code. The first two entries are never shown, because codes 0 and 1
  // return earlier.
  static const char* const kShown[] = {"", "", "OK", "RING", "NO CARRIER", "ERROR", "NO DIALTONE", "BUSY"};
  if (code == 1) {
    Connected(ctx);
    return;
  }
  m.StaticText1 = QString::fromLatin1(kShown[code]);
  // Codes 4 to 7 end the attempt. OK and RING don't, as OK also answers the initialisation string
  // while the call is still to come.
  if (code >= 4) {
    StopWaitCounter(m);
    m.pConnect = shell::SecToMinSecText(ctx, 0);
  }
}

bool ModemLinkOk(shell::AppContext& ctx) {
  if (!ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::CheckBox_ModemYes)) return true;
  if (ctx.Part<PollFlags>().ModemOnLine == 1) return true;
  ctx.ui().Message(archives::LangText(ctx.shell.LangUI, "Немає з’єднання з модемом!", "Нет соединения с модемом!",
                                      "No connection to modem!"),
                   Icon::Error);
  return false;
}

QStringList ReadPhoneDir(shell::AppContext& ctx) {
  const QString path = ctx.Path(QString::fromLatin1(kPhoneDirFile));
  if (auto lines = shell::ReadTextLines(path)) return *lines;
  const QStringList made{QStringLiteral("//справочник телефонов")};
  shell::WriteTextLines(path, made);
  // The default line is returned whether or not the file could be written.
  return made;
}

void OpenModC(shell::AppContext& ctx) {
  auto& m = M(ctx);
  m.ModCOpenFlag = 1;
  m.closeRequested = false;
  m.ComboBox1Items.clear();
  for (const QString& line : ReadPhoneDir(ctx))
    if (!CutComment(line).isEmpty()) m.ComboBox1Items << line;
  // An empty directory gives an empty string here, which the connect timer later answers with its
  // warning.
  m.ComboBox1 = m.ComboBox1Items.value(0);
  m.pConnect = shell::SecToMinSecText(ctx, 0);
}

void CloseModC(shell::AppContext& ctx) {
  auto& m = M(ctx);
  m.ModCOpenFlag = 0;
  m.Timer_StarMod.Stop();
  m.tStepConn.Stop();
}

void ModCConnect(shell::AppContext& ctx) {
  auto& m = M(ctx);
  m.StaticText1.clear();
  if (archives::PortBusy(ctx)) return;
  if (!archives::CorPortPresent(ctx)) return;
  // The old error is cleared before the set-up, so the check below sees only a failure of this
  // attempt.
  ctx.Part<DialLayer>().PortErrRS = 0;
  devlink::Call(ctx.Part<devlink::Handlers>().CallInitPort);
  if (!ctx.Part<DialLayer>().PortErrRS) m.Timer_StarMod.Start(kStarModMs);
}

void ModCStop(shell::AppContext& ctx) {
  auto& m = M(ctx);
  m.StaticText1.clear();
  if (!archives::CorPortPresent(ctx)) return;
  StopWaitCounter(m);
  SendModemCommand(ctx, QStringLiteral("ATH0"), true);
}

void ModCExit(shell::AppContext& ctx) {
  auto& m = M(ctx);
  // Only a call still waiting is broken off. After CONNECT the counter is already hidden, so
  // leaving the window keeps the line up.
  if (m.pConnectVisible) {
    StopWaitCounter(m);
    SendModemCommand(ctx, QStringLiteral("ATH0"), true);
  }
  m.closeRequested = true;
}

// Resets state without sending anything to the modem; a pending "ATH0" is dropped together with
// its timer.
void ResetModemState(shell::AppContext& ctx) {
  auto& m = M(ctx);
  DropConnection(ctx);
  m.ModemHangFlag = 0;
  m.hangUpSent = false;
  m.Timer1.Stop();
  m.Timer_InitModem.Stop();
  ctx.Part<PollFlags>().LinkDataMode = 1;
  ctx.Part<devlink::ClassicLink>().AdrCor = 1;
  ctx.Part<DialLayer>().PortErrRS = 0;
}

void RegisterManualModem(shell::AppContext& ctx) {
  auto& m = M(ctx);
  m.Timer_StarMod.onTimeout = [&ctx] { Timer_StarModTimer(ctx); };
  m.tStepConn.onTimeout = [&ctx] { tStepConnTimer(ctx); };
  m.Timer1.onTimeout = [&ctx] { Timer1Timer(ctx); };
  m.Timer_InitModem.onTimeout = [&ctx] { Timer_InitModemTimer(ctx); };
  m.Timer_LineYes.onTimeout = [&ctx] { Timer_LineYesTimer(ctx); };
  m.Timer_ConnectModOff.onTimeout = [&ctx] { Timer_ConnectModOffTimer(ctx); };
  auto& h = ctx.Part<devlink::Handlers>();
  m.Timer_ResetInipRS.onTimeout = [&ctx] { devlink::Call(ctx.Part<devlink::Handlers>().CallInitPort); };
  h.OnNoCarrier = [&ctx](const QString& text) { OnNoCarrier(ctx, text); };
  h.ManualModemOpen = [&ctx] { return M(ctx).ModCOpenFlag == 1; };
  h.OnModemAnswer = [&ctx](const QString& text) { OnModemAnswer(ctx, text); };
  auto& cor = ctx.Part<params::CorrectHooks>();
  cor.HangUpModem = [&ctx] { HangUpModem(ctx); };
  cor.ModemOnLine = [&ctx] { return ctx.Part<PollFlags>().ModemOnLine == 1; };
  cor.HangUpPending = [&ctx] { return M(ctx).ModemHangFlag == 1; };
  ctx.Part<params::Hooks>().ModemLinkOk = [&ctx] { return ModemLinkOk(ctx); };
  ctx.Part<archives::ExchWindowHooks>().HangUpModem = [&ctx] { HangUpModem(ctx); };
  ctx.Part<database::CorConfigHooks>().ManualModemNumber = [&ctx] { return CutComment(M(ctx).ModemPhone); };
  auto& reset = ctx.Part<shell::Hooks>().ResetLinkState;
  // The earlier handler is captured by value and runs first, so this reset extends the chain
  // instead of replacing it. Registering twice would run ResetModemState twice.
  reset = [&ctx, below = reset] {
    if (below) below();
    ResetModemState(ctx);
  };
}

}  // namespace polling
