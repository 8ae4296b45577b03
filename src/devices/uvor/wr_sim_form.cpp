/*
 * Drives the window that writes a phone number to a SIM card. The chosen mode and operator fill
 * the code field, Start builds a request from the fields and hands it to the engine through
 * QzmState, and a counter shows the seconds gone. Reply chunks arrive through Receive, are
 * gathered in replyText_ and are parsed from a timer, which logs the outcome and frees the start
 * button. SimWinOpen and SimReplyQZM tell the engine side and this window about each other.
 */
#include "wr_sim_form.h"

#include "qzm_state.h"
#include "set_qzm_engine.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"
#include "sim_caps.h"
#include "sim_request.h"

namespace devices {
namespace {

using R = WrSimRecord;
using polling::LogColour;

constexpr int kInitMs = 50;
constexpr int kSecondMs = 1000;
constexpr int kReadMs = 5;

enum Row : int {
  kRowCaption = 0, kRowStart = 1, kRowExit = 2, kRowMode = 3, kRowOper = 4, kRowTime = 5, kRowSec = 6,
  kRowUssd = 7, kRowNumber = 8, kRowStartLog = 9, kRowParamError = 10, kRowRead = 11, kRowWritten = 12,
};

// Reply codes that get their own treatment in ReadTimer; other codes are logged in black and do
// not end the wait.
enum Status : quint8 { kRead = 0, kFailed = 7, kWritten = 8 };

// Pads with zeros to three digits: 7 gives 007, while 1000 is shown in full.
QString Counter(int seconds) { return QStringLiteral("%1").arg(seconds, 3, 10, QLatin1Char('0')); }

}  // namespace

WrSimRecord::WrSimRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fWrSIM_Ph"), QStringLiteral("lCountry"), QStringLiteral("cbCountry"),
                     QStringLiteral("lOper"), QStringLiteral("cbOper"), QStringLiteral("leCode"),
                     QStringLiteral("rbSIM1"), QStringLiteral("rbSIM2"), QStringLiteral("bbStart"),
                     QStringLiteral("bbExit"), QStringLiteral("lTimeWr"), QStringLiteral("stTimeWr"),
                     QStringLiteral("lSec")},
                    {}, parent) {
  SetChecked(rbSIM1, true);
  SetCaption(rbSIM1, QStringLiteral("SIM-1"));
  SetCaption(rbSIM2, QStringLiteral("SIM-2"));
}

WrSimForm::WrSimForm(shell::AppContext& ctx) : ctx_(ctx) {
  tInit.onTimeout = [this] { InitTimer(); };
  tStepWr.onTimeout = [this] { StepWrTimer(); };
  tRd_RS.onTimeout = [this] { ReadTimer(); };
}

void WrSimForm::Open() {
  log_.Clear();
  replyText_.clear();
  tInit.Start(kInitMs);
}

void WrSimForm::InitTimer() {
  tInit.Stop();
  const int lang = ctx_.shell.LangUI;
  rec_.SetCaption(R::fWrSIM_Ph, CapTabWrSim.Text(kRowCaption, lang));
  rec_.SetCaption(R::bbStart, CapTabWrSim.Text(kRowStart, lang));
  rec_.SetCaption(R::bbExit, CapTabWrSim.Text(kRowExit, lang));
  rec_.SetCaption(R::lCountry, CapTabWrSim.Text(kRowMode, lang));
  rec_.SetCaption(R::lOper, CapTabWrSim.Text(kRowOper, lang));
  rec_.SetCaption(R::lTimeWr, CapTabWrSim.Text(kRowTime, lang));
  rec_.SetCaption(R::lSec, CapTabWrSim.Text(kRowSec, lang));
  StopCounter();
  auto& s = ctx_.Part<QzmState>();
  s.SimReplyQZM = 0;
  // Set here and not in Open, so the window counts as open once its first timer has run.
  s.SimWinOpen = 1;
  rec_.SetItems(R::cbCountry, SimModeItems());
  // CountryVar 1 preselects kSimUA; other values preselect kSimRU.
  rec_.SetItemIndex(R::cbCountry, ctx_.shell.CountryVar == 1 ? kSimUA : kSimRU);
  FillByMode();
}

// The two modes with an operator list show the list and lock the code field, which then follows
// the operator. In other modes the list is hidden and the field is emptied for typing, labelled as
// a number for kSimNoUssd and as a USSD code otherwise.
void WrSimForm::FillByMode() {
  const int lang = ctx_.shell.LangUI;
  const int mode = rec_.ItemIndex(R::cbCountry);
  const bool listed = mode == kSimUA || mode == kSimRU;
  rec_.SetVisible(R::cbOper, listed);
  rec_.SetVisible(R::lOper, listed);
  rec_.SetCaption(R::leCode, CapTabWrSim.Text(mode == kSimNoUssd ? kRowNumber : kRowUssd, lang));
  rec_.SetEnabled(R::leCode, !listed);
  if (listed) {
    rec_.SetItems(R::cbOper, SimOperatorNames(mode, lang));
    rec_.SetItemIndex(R::cbOper, 0);
    // Called directly so that the code field matches operator 0 from the start.
    OperatorChanged();
  } else {
    rec_.SetText(R::leCode, QString());
  }
}

void WrSimForm::ModeChanged() { FillByMode(); }

void WrSimForm::OperatorChanged() {
  const int mode = rec_.ItemIndex(R::cbCountry);
  if (mode == kSimUA || mode == kSimRU) rec_.SetText(R::leCode, SimOperatorUssd(mode, rec_.ItemIndex(R::cbOper)));
}

void WrSimForm::Line(const QString& text, LogColour colour) {
  polling::AppendColoredLine(log_, ctx_.clock().Now().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" : ") + text,
                             colour);
}

// Also hides the counter's labels. The value in seconds_ stays until Start sets it to 0.
void WrSimForm::StopCounter() {
  tStepWr.Stop();
  for (int id : {R::lTimeWr, R::stTimeWr, R::lSec}) rec_.SetVisible(id, false);
}

void WrSimForm::Start() {
  const int lang = ctx_.shell.LangUI;
  const bool second = rec_.Checked(R::rbSIM2);
  Line(CapTabWrSim.Text(kRowStartLog, lang) + (second ? QStringLiteral("SIM-2") : QStringLiteral("SIM-1")),
       LogColour::Maroon);
  auto& s = ctx_.Part<QzmState>();
  // Cleared before the engine runs, so a nonzero value after ShowSetQZM can only come from this
  // attempt.
  s.SimReplyQZM = 0;
  // An empty mode list is passed on as -1 instead of whatever index the record holds. The fourth
  // value of the request is the last operator index: 5 operators give 4, an empty list gives -1.
  const int mode = rec_.Items(R::cbCountry).isEmpty() ? -1 : rec_.ItemIndex(R::cbCountry);
  const auto request = BuildSimRequest(
      {second ? 1 : 0, mode, rec_.ItemIndex(R::cbOper), int(rec_.Items(R::cbOper).size()) - 1, rec_.Text(R::leCode)});
  // On refused parameters nothing has been started yet, so the button stays enabled and the user
  // can correct the fields and try again.
  if (!request) {
    ctx_.ui().Message(CapTabWrSim.Text(kRowParamError, lang), shell::UiPort::Icon::Error);
    return;
  }
  s.SimNumberQZM = *request;
  seconds_ = 0;
  rec_.SetText(R::stTimeWr, Counter(seconds_));
  // The counter and the locked button are set before ShowSetQZM because the test after the call
  // may have to undo them. Once the device has taken the command they stay until ReadTimer meets a
  // final status.
  for (int id : {R::lTimeWr, R::stTimeWr, R::lSec}) rec_.SetVisible(id, true);
  tStepWr.Start(kSecondMs);
  rec_.SetEnabled(R::bbStart, false);
  ShowSetQZM(ctx_, kModeWrSim);
  // The device did not take the command; the engine has shown why.
  if (!s.SimReplyQZM && s.SimWinOpen) {
    rec_.SetEnabled(R::bbStart, true);
    StopCounter();
  }
}

void WrSimForm::StepWrTimer() {
  ++seconds_;
  rec_.SetText(R::stTimeWr, Counter(seconds_));
  // The timer is armed anew at each tick, so counting goes on until StopCounter.
  tStepWr.Start(kSecondMs);
}

// Parsing is left to the timer, so a reply that comes in several chunks is joined in replyText_
// first.
void WrSimForm::Receive(const QByteArray& chunk) {
  replyText_.append(chunk);
  tRd_RS.Start(kReadMs);
}

void WrSimForm::ReadTimer() {
  tRd_RS.Stop();
  const auto reply = TakeSimReply(replyText_);
  // Without a parsed reply the function leaves before the clearing at its end, and the next chunk
  // is added to the text.
  if (!reply) return;
  const int lang = ctx_.shell.LangUI;
  switch (reply->status) {
    case kRead:
      // Kept for the later kWritten reply, whose line names this number.
      simNumber_ = reply->text;
      Line(CapTabWrSim.Text(kRowRead, lang), LogColour::Blue);
      Line(reply->text, LogColour::Blue);
      break;
    case kFailed:
      Line(reply->text, LogColour::Red);
      break;
    case kWritten: {
      // In kSimNoUssd mode the user typed the number, so the field is logged; in the other modes
      // the field holds a USSD code, and the number read earlier is logged instead.
      const bool typed = rec_.ItemIndex(R::cbCountry) == kSimNoUssd;
      Line(CapTabWrSim.Text(kRowWritten, lang) + (typed ? rec_.Text(R::leCode) : simNumber_), LogColour::Green);
      Line(reply->text, LogColour::Green);
      break;
    }
    default:
      Line(reply->text, LogColour::Black);
      break;
  }
  // Only codes 7 and 8 end the attempt. After code 0, a number read, the counter runs on and the
  // button stays locked.
  if (reply->status == kFailed || reply->status == kWritten) {
    rec_.SetEnabled(R::bbStart, true);
    StopCounter();
  }
  replyText_.clear();
}

void WrSimForm::Close() {
  tInit.Stop();
  tRd_RS.Stop();
  StopCounter();
  auto& s = ctx_.Part<QzmState>();
  // Start tests this flag after the engine returns, so a window closed meanwhile does not have its
  // controls changed again.
  s.SimWinOpen = 0;
  s.SimReplyQZM = 0;
}

void ShowWrSIM_Ph(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfWrSIM_Ph"), 0); }

}  // namespace devices
