/*
 * Drives the modem monitor: it switches the modem to log streaming, turns the received bytes into
 * coloured log lines and has the stream switched off at the end. Open leads through InitTimer to
 * the start exchange, whose steps in StepMonitorStart finish by starting tStepContrMod.
 * SplitModLog then feeds received chunks into st_, and StepMonitor scans it until an error or a
 * close is found. StepMonitorStart and StepStopLog keep their place in LinkStepNo and return true
 * while there is more to do.
 */
#include "contr_mod_form.h"

#include "archives/paged/exchange_state.h"
#include "engine_steps.h"
#include "ident_check.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "qzm_frame.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "set_qzm_engine.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/device_caps.h"
#include "shell/settings_record.h"
#include "shell/text_clean.h"
#include "shell/time_texts.h"
#include "shell/ui_port.h"
#include "uvor_caps.h"

namespace devices {
namespace {

using R = ContrModRecord;
using polling::LogColour;

constexpr int kInitMs = 50;
constexpr int kTickMs = 100;
constexpr int kSecondMs = 1000;

enum Row : int {
  kRowCaption = 0, kRowStart = 1, kRowNorm = 2, kRowVersion = 3, kRowStreamOn = 4, kRowTelemetry = 5,
  kRowErrors = 10, kRowSec = 11, kRowInfo = 13, kRowNoErrors = 14, kRowStopKeys = 15,
};
constexpr int kEngineRowVersionCheck = 10;  // of CapTabQZM
constexpr int kEngineRowExchange = 1;
constexpr int kEngineRowVersion = 3;
constexpr int kComPortRow = 11;  // "ОШИБКА COM порта" of the modem dialogue's table

constexpr std::u16string_view kDoneText[] = {u"", u"выполнено", u""};
const shell::Lang3Table DoneText{kDoneText};
const QString kErr = QStringLiteral("Err!!! ");

// Kind 2, used for the form's own steps and the raw dumps, gets its blue from the default case.
// Kind 3 is used for received lines and finished steps, 4 for the modem's version and 5 for a
// failure.
LogColour KindColour(int kind) {
  switch (kind) {
    case 3: return LogColour::Green;
    case 4: return LogColour::Maroon;
    case 5: return LogColour::Red;
    default: return LogColour::Blue;
  }
}

}  // namespace

ContrModRecord::ContrModRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fContrMod"), QStringLiteral("Label1"), QStringLiteral("lTM_Contr"),
                     QStringLiteral("lErr"), QStringLiteral("lStop"), QStringLiteral("prStepProgr")},
                    {}, parent) {}

ContrModForm::ContrModForm(shell::AppContext& ctx) : ctx_(ctx) {
  tInit.onTimeout = [this] { InitTimer(); };
  tStepContrMod.onTimeout = [this] { StepContrModTimer(); };
  tTM_Contr.onTimeout = [this] { TimeTimer(); };
}

void ContrModForm::Open() {
  log_.Clear();
  debug_.Clear();
  tInit.Start(kInitMs);
}

void ContrModForm::InitTimer() {
  tInit.Stop();
  auto& s = ctx_.Part<QzmState>();
  s.MonitorOpen = 1;
  ctx_.Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::chB_Deb, true);
  ctx_.Part<devlink::ClassicLink>().chB_Deb = true;
  const int lang = ctx_.shell.LangUI;
  rec_.SetCaption(R::fContrMod, CapTabContrMod.Text(kRowCaption, lang));
  rec_.SetCaption(R::Label1, CapTabContrMod.Text(kRowInfo, lang));
  rec_.SetText(R::lTM_Contr, CapTabContrMod.Text(kRowSec, lang).trimmed() + ':');
  rec_.SetText(R::lErr, CapTabContrMod.Text(kRowNoErrors, lang));
  rec_.SetText(R::lStop, CapTabContrMod.Text(kRowStopKeys, lang));
  rec_.SetVisible(R::prStepProgr, false);
  rec_.SetValue(R::prStepProgr, 0);
  s.LogStreamRx = 0;
  st_.Clear();
  tick_ = 0;
  sec_ = 0;
  tTM_Contr.Start(kSecondMs);
  // This comes last because the exchange it asks for works with the state, counters and controls
  // reset above.
  ShowSetQZM(ctx_, kModeMonitorStart);
}

void ContrModForm::AddModLog(int kind, const QString& text, bool hidden) {
  polling::ColouredLog& log = hidden ? debug_ : log_;
  if (kind != 2 && kind != 3) {
    polling::AppendColoredLine(log, text, KindColour(kind));
    return;
  }
  // The time, a blank and the text laid out in one text.
  QString line;
  line.reserve(13 + text.size());
  shell::AppendNowHHMMSSzzz(line, ctx_);
  line += QLatin1Char(' ');
  line += text;
  polling::AppendColoredLine(log, line, KindColour(kind));
}

void ContrModForm::SplitModLog(const QByteArray& chunk) {
  rec_.StepValue(R::prStepProgr, R::kBarMax);
  QString dump = shell::BinToHexSpaced(chunk);
  dump.reserve(dump.size() + 4 + chunk.size());
  dump += QStringLiteral(" // ");
  dump += shell::DropCtrlChars(shell::FromCp1251(chunk));
  AddModLog(2, dump, true);
  // The split lines go to the hidden log as well; the shown log gets what the scans in StepMonitor
  // make of st_.
  for (const QString& line : SplitModLines(st_, chunk)) AddModLog(3, line, true);
}

// True ends the monitoring. The first tick only writes the start line and sets LogStreamRx;
// scanning begins with the second.
bool ContrModForm::StepMonitor() {
  auto& s = ctx_.Part<QzmState>();
  const int lang = ctx_.shell.LangUI;
  if (tick_ == 0) {
    if (const QString done = DoneText.Text(0, lang); !done.isEmpty()) AddModLog(3, done);
    AddModLog(2, CapTabContrMod.Text(kRowStart, lang));
    s.LogStreamRx = 1;
    tick_ = 1;
    return false;
  }
  // Errors are looked for first, so a tick that finds one ends the run without scanning for a
  // close as well.
  for (const ModLogLine& l : ScanModErrors(st_, lang)) AddModLog(l.kind, l.text);
  if (st_.ModErrorFound) {
    s.LogStreamRx = 0;
    return true;
  }
  for (const ModLogLine& l : ScanModEvents(st_, lang)) AddModLog(l.kind, l.text);
  if (st_.ModCloseFound) {
    s.LogStreamRx = 0;
    AddModLog(2, CapTabContrMod.Text(kRowNorm, lang));
    return true;
  }
  return false;
}

void ContrModForm::StepContrModTimer() {
  tStepContrMod.Stop();
  if (!StepMonitor()) {
    tStepContrMod.Start(kTickMs);
    return;
  }
  // LogStreamOn is set once the modem has confirmed the stream command, so a start that failed
  // earlier asks for no stop.
  if (ctx_.Part<QzmState>().LogStreamOn) ShowSetQZM(ctx_, kModeStopLog);
}

void ContrModForm::TimeTimer() {
  ++sec_;
  const int lang = ctx_.shell.LangUI;
  // After an error or a close the shown time stands still, while sec_ and this error count go on.
  // Three digits are the minimum for the time: 7 shows as 007 and 1000 in full.
  rec_.SetText(R::lErr, CapTabContrMod.Text(kRowErrors, lang) + QString::number(ctx_.Part<QzmState>().LinkErrCountQZM));
  if (!st_.ModErrorFound && !st_.ModCloseFound)
    rec_.SetText(R::lTM_Contr, QStringLiteral("%1").arg(sec_, 3, 10, QLatin1Char('0')) + CapTabContrMod.Text(kRowSec, lang));
  tTM_Contr.Start(kSecondMs);
}

bool ContrModForm::Fail(const QString& text) {
  AddModLog(5, text);
  ctx_.ui().Message(text, shell::UiPort::Icon::Error);
  return false;
}

bool ContrModForm::StepMonitorStart() {
  auto& s = ctx_.Part<QzmState>();
  auto& link = ctx_.Part<QzmLink>();
  quint8& step = ctx_.Part<archives::ExchState>().LinkStepNo;
  const int lang = ctx_.shell.LangUI;
  // Done before the common steps, because they can move the step off 0 and the clearing would then
  // be missed.
  if (step == 0) {
    st_.Clear();
    s.VersionRxQZM = 0;
  }
  if (const auto out = RunCommonSteps(ctx_, ctx_.Part<SetQZMEngine>())) return *out;
  switch (step) {
    case 3:
      if (ReplyArrived(ctx_, s.ReplyOkQZM)) {
        AddModLog(2, CapTabQZM.Text(kEngineRowVersionCheck, lang));
        // Cleared before the request goes out, so that step 4 waits for the answer to this request
        // and does not accept an earlier one.
        s.VersionRxQZM = 0;
        link.SendCmdQZM(kCmdIdent, true);
        step = 4;
      }
      return true;
    case 4:
      if (!ReplyArrived(ctx_, s.VersionRxQZM)) return true;
      if (!CheckIdentQZM(s)) return Fail(kErr + CapTabQZM.Text(kEngineRowVersion, lang));
      if (const QString done = DoneText.Text(0, lang); !done.isEmpty()) AddModLog(3, done);
      AddModLog(4, CapTabContrMod.Text(kRowVersion, lang) + '"' + shell::DropCtrlChars(shell::FromCp1251(s.RxDataQZM)) + '"');
      rec_.SetVisible(R::prStepProgr, true);
      step = 5;
      return true;
    case 5:
      AddModLog(2, CapTabContrMod.Text(kRowStreamOn, lang));
      link.SendCmdQZM(kCmdLogStream, true);
      step = 6;
      return true;
    case 6:
      if (ReplyArrived(ctx_, s.ReplyOkQZM)) {
        // Set only on the reply. From here on StepContrModTimer and Close know that a stream has
        // to be switched off, even if step 7 fails.
        s.LogStreamOn = 1;
        if (const QString done = DoneText.Text(0, lang); !done.isEmpty()) AddModLog(3, done);
        AddModLog(2, CapTabContrMod.Text(kRowTelemetry, lang));
        link.SendCmdQZM(kCmdTelemetrySrv, true);
        step = 7;
      }
      return true;
    case 7:
      // ReplyArrived can itself move LinkStepNo to the failed value, and step, being a reference
      // to it, shows that at once.
      if (ReplyArrived(ctx_, s.ReplyOkQZM)) step = 8;
      else if (step == kStepExchangeFailed) return Fail(kErr + CapTabQZM.Text(kEngineRowExchange, lang));
      return true;
    case 8:
      // False means success here: the start exchange ends and tStepContrMod takes over, with tick_
      // at 0 so that StepMonitor writes its start line.
      tick_ = 0;
      tStepContrMod.Start(kTickMs);
      return false;
    case kStepExchangeFailed: return Fail(CapTabQZM.Text(kEngineRowExchange, lang));
    default: return Fail(kErr + shell::ModemDialCaps.Text(kComPortRow, lang));
  }
}

bool ContrModForm::StepStopLog() {
  auto& s = ctx_.Part<QzmState>();
  quint8& step = ctx_.Part<archives::ExchState>().LinkStepNo;
  const QString portError = kErr + shell::ModemDialCaps.Text(kComPortRow, ctx_.shell.LangUI);
  switch (step) {
    case 0:
      // While the port is neither ready nor in error the step stays at 0, and the next call tries
      // again.
      if (ctx_.Part<devlink::NewSender>().InitPortNewP()) step = 1;
      else if (ctx_.Part<devlink::NewLink>().LinkErrNewP[0]) return Fail(portError);
      return true;
    case 1:
      if (!ctx_.Part<QzmLink>().SendCmdQZM(kCmdLogStream, true) && s.WriteFailQZM) return Fail(portError);
      step = 2;
      return true;
    case 2:
      // Without a reply the step is still 2 while the wait goes on, so any other value means that
      // ReplyArrived has given the exchange up.
      if (ReplyArrived(ctx_, s.ReplyOkQZM)) step = 3;
      else if (step != 2) return Fail(kErr + CapTabQZM.Text(kEngineRowExchange, ctx_.shell.LangUI));
      return true;
    default:
      return false;
  }
}

void ContrModForm::Close() {
  // The timers stop first, so that no tick scans the log or asks for a second stop while the
  // stream is being switched off.
  for (devlink::LinkTimer* t : {&tInit, &tStepContrMod, &tTM_Contr}) t->Stop();
  auto& s = ctx_.Part<QzmState>();
  s.MonitorOpen = 0;
  s.LogStreamRx = 0;
  if (s.LogStreamOn) ShowSetQZM(ctx_, kModeStopLog);
}

void ShowContrMod(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfContrMod"), 0); }

}  // namespace devices
