/*
 * Identifies the connected device before a read and chooses what follows. StartRdCor checks the
 * link and hands most kinds to OpenVersRS, which starts a state machine kept in ArchiveState as
 * VersStep, VersDone and IdentReplyOk. Two equal identification replies in succession lead to
 * CheckVersion, and if that accepts the version, the action for VersMode follows, such as
 * StartRdKind. RunInitPort stands apart from this sequence and sets up the port for the mode in
 * force.
 */
#include "version_check.h"

#include "archives/common/port_ready.h"

#include "archive_state.h"
#include "archives/common/archives_hooks.h"
#include "archives/common/lang_text.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/request.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/version_profile.h"
#include "shell/poll_flags.h"
#include "read_run.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"

namespace archives {

namespace {

constexpr int kVersTickMs = 100;   // Timer_stepVersRS
constexpr int kDrnRetryMs = 1000;  // Timer_StepRSDRN
// Counts the tries inside DrnRetry. RunInitPort has made one before, so OpenDrnPort may be called
// seven times in all before the error message.
constexpr int kDrnTries = 6;
// The three characters in the name as ASCII bytes, first character highest: 0x34 is 4, 0x31 is 1,
// 0x41 is A. The next constant differs only in its last byte, 0x79 for y.
constexpr qint64 kVers41A = 0x343141;
constexpr qint64 kVers41y = 0x343179;

// The identification request of the version window (32 bytes).
void SendIdentReq(shell::AppContext& ctx) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.ReqKind = 12;
  devlink::SendRdReq(ctx, 0x00, 0, 32, ctx.shell.RepeatRS, 0);
}

// False means that waiting for a reply is pointless. StopVersRS uses this too, by setting
// RepeatLeftRS to 0.
bool RequestAlive(shell::AppContext& ctx) {
  const auto& L = ctx.Part<devlink::ClassicLink>();
  return !ctx.Part<polling::PollFlags>().PollStopped && !L.RawPortMode && L.RepeatLeftRS > 0;
}

void CloseVers(shell::AppContext& ctx) { ctx.Part<ArchiveState>().VersDone = 1; }

// Drives the check by deferred calls. VersDone is tested first because the window or StopVersRS
// may have ended the check since this tick was queued, and again afterwards so that a finished
// check queues no more.
void VersTick(shell::AppContext& ctx) {
  if (ctx.Part<ArchiveState>().VersDone) return;
  StepVersRS(ctx);
  if (!ctx.Part<ArchiveState>().VersDone) ctx.Defer([&ctx] { VersTick(ctx); }, kVersTickMs);
}

void DrnRetry(shell::AppContext& ctx, int tries) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  const auto& hooks = ctx.Part<Hooks>();
  // Cleared before the try and tested after it, so a flag left by an earlier failure does not
  // count against this one.
  L.RawPortMode = 0;
  ++tries;
  const bool opened = hooks.OpenDrnPort && hooks.OpenDrnPort() && !L.RawPortMode;
  if (!opened && tries < kDrnTries) {
    ctx.Defer([&ctx, tries] { DrnRetry(ctx, tries); }, kDrnRetryMs);
    return;
  }
  if (!opened) {
    const QString name = ctx.Part<shell::SettingsRecord>().Text("ComboBox_RS_USB");
    ctx.ui().Message(devlink::PortErrorText(ctx, QStringLiteral("Ошибка инициализации порта ") + name, name),
                     shell::UiPort::Icon::Error);
  }
  // Reached after success and also after the last failed try, once the message has been given.
  shell::Call(hooks.StartDrnTimer);
}

}  // namespace

void StartRdCor(shell::AppContext& ctx, int kind) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& poll = ctx.Part<polling::PollFlags>();
  auto& rec = ctx.Part<params::CorrectRecord>();
  const int lang = ctx.shell.LangUI;
  // This runs before the checks below, so the form is reset even if the start is then refused.
  rec.ResetCorFormOld();  // NewCorFlag := 0, classic grid heads, the record reset
  if (PortBusy(ctx)) return;
  if (L.CheckBox_ModemYes && !poll.ModemOnLine) {
    ctx.ui().Message(shell::SensorModeCaps.Text(18, lang), shell::UiPort::Icon::Error);
    return;
  }
  if (!CorPortPresent(ctx)) return;
  // The link flag and the request kind change only after the checks have passed; a refused start
  // leaves them as they were.
  L.ModemLinkFlag = L.CheckBox_ModemYes;
  auto& A = ctx.Part<ArchiveState>();
  A.RdReqKind = quint8(kind);
  poll.PollStopped = false;
  // The port is initialised here only outside a poll and without the modem. RawPortMode set after
  // that ends the start.
  if (poll.PollMode == 0 && !L.CheckBox_ModemYes) shell::Call(L.h.CallInitPort);
  if (L.RawPortMode) return;
  // Kinds 11 to 16 go straight to the parameter read; the others pass the version check in mode 1,
  // which leads to StartRdKind.
  if (kind >= 11 && kind <= 16)
    shell::Call(ctx.Part<Hooks>().StartReadParTimer);
  else
    OpenVersRS(ctx, 1);
}

void OpenVersRS(shell::AppContext& ctx, int mode) {
  auto& A = ctx.Part<ArchiveState>();
  // The check's state is reset before the window opens, because the window's own timer already
  // steps it. If the check is over when OpenWindow returns, the tick queued below finds VersDone
  // set and does nothing.
  A.VersMode = quint8(mode);
  A.VersStep = 0;
  A.VersDone = 0;
  ctx.ui().OpenWindow(QStringLiteral("TfVersRS"), mode);
  ctx.Defer([&ctx] { VersTick(ctx); }, kVersTickMs);
}

void StepVersRS(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& poll = ctx.Part<polling::PollFlags>();
  // The normal path is 0, 1, 2, 3: send, keep the first reply and send again, compare, act. Step
  // 20 has no case of its own and falls to default. A step never waits: without a reply VersStep
  // stays put and the next tick looks again.
  switch (A.VersStep) {
    case 0:
      params::ClearVersionFlags(ctx);
      ctx.Part<params::CorrectRecord>().SetVisible("Edit_ImpRot", false);
      params::SetProf102(ctx);
      L.OneParBusy = 0;
      L.ReqCmdRS = 0;
      A.IdentReplyOk = 0;
      SendIdentReq(ctx);
      poll.PollIdentReq = 0;
      A.VersStep = 1;
      break;
    case 1:
      if (!RequestAlive(ctx)) {
        A.VersStep = 20;
      } else if (A.IdentReplyOk) {
        // The first reply is saved before the second request goes out, because the comparison in
        // step 2 needs both. IdentReplyOk is cleared before sending, so the old reply cannot pass
        // for the new one.
        L.ParBlockPrev = L.RxPayload;
        A.IdentReplyOk = 0;
        SendIdentReq(ctx);
        A.VersStep = 2;
      }
      break;
    case 2:
      if (!RequestAlive(ctx)) {
        A.VersStep = 20;
      } else if (A.IdentReplyOk) {
        if (L.RxPayload != L.ParBlockPrev) {
          A.IdentReplyOk = 0;
          A.VersStep = 0;  // read twice again
        } else {
          // CheckVersion reports a failure itself, so step 20 adds no message. It also returns
          // false when it has called StartNewCorRead, which keeps StartRdKind from opening a
          // second read.
          A.VersStep = CheckVersion(ctx) ? 3 : 20;
        }
      }
      break;
    case 3: {
      const auto& hooks = ctx.Part<Hooks>();
      if (A.VersMode == 1) {
        StartRdKind(ctx);
      } else if (A.VersMode == 2) {
        if (hooks.SavedSetTypeMatches && hooks.SavedSetTypeMatches())
          shell::Call(hooks.WrSavedParStep);
        else
          ctx.ui().Message(QStringLiteral("Несовпали типы корректоров!!!!"));
      } else if (A.VersMode == 3) {
        L.ReplyDone = 1;
      }
      CloseVers(ctx);
      break;
    }
    default:  // 20: the check ends without a usable answer
      // PollStepNo moves only if the request itself has died. After a refusal by CheckVersion on a
      // live link it stays as CheckVersion left it.
      if (!RequestAlive(ctx) && A.VersMode == 3) poll.PollStepNo = 70;
      CloseVers(ctx);
      break;
  }
}

void StopVersRS(shell::AppContext& ctx) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& poll = ctx.Part<polling::PollFlags>();
  // Timer and repeats are stopped first, which makes RequestAlive false; VersDone then ends both
  // the window's timer and the VersTick chain.
  L.Timer1.Stop();
  L.RepeatLeftRS = 0;
  if (poll.PollMode != 0) poll.PollStepNo = 70;
  CloseVers(ctx);
}

bool CheckVersion(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  auto& profile = ctx.Part<params::ModelProfile>();
  auto& rec = ctx.Part<params::CorrectRecord>();
  ctx.Part<polling::PollFlags>().PollIdentReq = 1;
  params::ClearVersionFlags(ctx);
  const QString ident = rec.Text("StaticText2");
  // Takes the characters at index 11 to 14. An identification of 11 characters or fewer gives an
  // empty text and ends in the error below.
  A.VersText = ident.mid(11, 4);
  profile.NewCorFlag = 0;
  if (A.VersText.isEmpty()) {
    ctx.ui().Message(QStringLiteral("Ошибка версия не определена!!!"), shell::UiPort::Icon::Error);
    return false;
  }
  if (ident.contains(QStringLiteral("Tavo"))) {
    auto& poll = ctx.Part<polling::PollFlags>();
    if (poll.PollMode != 0) {
      // A poll has no path for the paged-memory line: the device fails, the poll goes on.
      const QString text = LangText(ctx.shell.LangUI, "прилад лінії сторінкової пам'яті читається з вікна обміну",
                                    "прибор линии страничной памяти читается из окна обмена",
                                    "a paged-memory device is read from its exchange window");
      poll.Log(2, text);
      poll.PollResultText = text;
      poll.PollIdentReq = 0;  // no session with the device: only its read-book record is written
      poll.PollStepNo = 70;
      return false;
    }
    profile.NewCorFlag = 1;
    shell::Call(ctx.Part<Hooks>().StartNewCorRead);
    return false;
  }
  profile.Set(8, ident.startsWith(u'R') || ident.startsWith(u'r'));
  if (params::DecodeVersionString(ctx, A.VersText)) return true;
  // Drops the first of the four characters and compares the other three with the limits: below
  // kVers41A one program is named, from there up to but not including kVers41y another, and from
  // kVers41y on the version counts as unknown.
  const qint64 code = params::VersCodeNum(ctx, A.VersText.mid(1, 3));
  const QString uses = QStringLiteral("Данная версия ПО корректора работает с программой ");
  if (code < kVers41A)
    ctx.ui().Message(uses + "\"Mesk\" !!!");
  else if (code < kVers41y)
    ctx.ui().Message(uses + "\"MeskR\" !!!");
  else
    ctx.ui().Message(QStringLiteral("Ошибка! Версия не определена!!!"), shell::UiPort::Icon::Error);
  rec.ResetCorForm();
  return false;
}

void StartRdKind(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  const quint8 k = A.RdReqKind;
  // Kinds 8 to 10 keep the form's contents and get access level 0 instead; the other kinds start
  // from a reset form.
  if (k < 8 || k > 10) ctx.Part<params::CorrectRecord>().ResetCorForm();
  if (k >= 8 && k <= 10) shell::Call(ctx.Part<shell::Hooks>().ApplyAccessLevel, 0);
  // RdReqKind and the number given to OpenRdWrCor are different scales: 0 becomes 24, 2 becomes 1,
  // 8 becomes 9, 9 becomes 14 and 10 becomes 15, while 3 to 7 pass unchanged. Kind 1 opens the
  // selective-reading window instead.
  switch (k) {
    case 0: OpenRdWrCor(ctx, 24); break;
    case 1: shell::Call(ctx.Part<Hooks>().OpenSelRead); break;
    case 2: OpenRdWrCor(ctx, 1); break;
    case 3: case 4: case 5: case 6: case 7: OpenRdWrCor(ctx, k); break;
    case 8: OpenRdWrCor(ctx, 9); break;
    case 9: OpenRdWrCor(ctx, 14); break;
    case 10:
      L.OneParBusy = 0;
      OpenRdWrCor(ctx, 15);
      break;
    default: break;
  }
}

void RunInitPort(shell::AppContext& ctx) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& poll = ctx.Part<polling::PollFlags>();
  auto& A = ctx.Part<ArchiveState>();
  const auto& hooks = ctx.Part<Hooks>();
  // The three modes exclude each other, and this one comes first: it returns before the poll or
  // the ordinary settings are looked at.
  if (A.InitPortDrnMode) {
    if (hooks.OpenDrnPort && hooks.OpenDrnPort())
      shell::Call(hooks.StartDrnTimer);
    else
      ctx.Defer([&ctx] { DrnRetry(ctx, 0); }, kDrnRetryMs);
    return;
  }
  if (poll.StepTimerOn) {
    L.ModemLinkFlag = poll.PhoneLink();
    // A missing hook counts as a failure, just like one that returns false.
    const bool ok = hooks.ApplyPollLinkCfg && hooks.ApplyPollLinkCfg();
    const QString name = ctx.Part<devlink::SerialFacade>().GetPortNameRS();  // the polled corrector's port
    if (ok) {
      poll.Log(0, QStringLiteral("инициализация порта ") + name);
    } else {
      poll.Log(2, QStringLiteral("ошибка инициализации порта ") + name);
      // Set before StopPolling is called, so RequestAlive already answers false while the poll is
      // being stopped.
      poll.PollStopped = true;
      shell::Call(hooks.StopPolling);
    }
    return;
  }
  L.ModemLinkFlag = L.CheckBox_ModemYes;
  // Outside a poll the link takes the saved address, the same one that TfInitPort shows, and it
  // must be in place before ApplyCfgCor runs.
  L.AdrCor = A.AdrCorSaved;
  shell::Call(hooks.ApplyCfgCor);
}

}  // namespace archives
