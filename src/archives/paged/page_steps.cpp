/*
 * Reads a device's first pages step by step and shows them. StepFirstPages requests pages 0 to 4
 * and stores the replies in the device's page file, StepDecodeStoredPages reads them back from it,
 * and RunStepLoop repeats a caller's step until it is done. The step number belongs to the caller,
 * while CurPageNo is shared with the link and names both the page asked for and the place where
 * its reply is written. Page 0 must be decoded before the file is opened, because the file name is
 * built from it.
 */
#include "page_steps.h"

#include "cur_par_decode.h"
#include "frame_log.h"
#include "ident_binding.h"
#include "ident_option.h"
#include "archives/common/lang_text.h"
#include "last_poll_file.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "exchange_state.h"
#include "page_hooks.h"
#include "link/classic_link.h"
#include "page_file.h"
#include "page_request.h"
#include "paged_state.h"
#include "params/field_decimals.h"
#include "params/param_table.h"
#include "reply_decode.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/delay_ms.h"
#include "shell/device_caps.h"

namespace archives {

namespace {

constexpr int kIdentPage = 0, kParPage = 1, kEicPage = 2, kCurParPage = 4;
constexpr int kStepsPerPump = 20;

bool ReadStored(shell::AppContext& ctx, int page) { return SeekPage(ctx, page) && ReadPageChecked(ctx); }

void LogStored(shell::AppContext& ctx) {
  DebugLogFrame(ctx.Part<RsNewCRecord>(), ctx.clock().Now(), 3, ctx.Part<PageFileState>().RawPageNewC);
}

}  // namespace

// PageRequestAddress runs as an argument, so CurPageNo already holds this page when the frame is
// sent.
bool RequestPage(shell::AppContext& ctx, quint16 page) {
  return ctx.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeNewCor, PageRequestAddress(ctx, page));
}

bool PageAnswered(shell::AppContext& ctx) { return ctx.Part<devlink::NewLink>().ReplyOkNewP == 1; }

bool PageTimedOut(shell::AppContext& ctx) {
  // Three time-outs, or fewer when the sender gives up sooner (fewer tries set).
  const int tries = qMax(1, qMin(3, ctx.Part<devlink::NewSender>().TriesInAll()));
  // A sender set to 2 tries gives up after 2, one set to 5 after 3. The lower bound of 1 keeps a
  // setting of 0 from counting as timed out before the first retry.
  return ctx.Part<devlink::NewLink>().RetryNewP >= tries;
}

bool AnyPortError(shell::AppContext& ctx) {
  for (quint8 e : ctx.Part<devlink::NewLink>().LinkErrNewP)
    if (e) return true;
  return false;
}

// DevFitsEdition works on an int copy of the subtype and may change it; the value is stored back
// even when the device does not fit.
bool DeviceFitsEdition(shell::AppContext& ctx) {
  auto& ps = ctx.Part<PagedState>();
  int sub = ps.TmSubtype;
  const bool fits =
      params::DevFitsEdition(ctx, {ModelCodeBits(ps.OptionBits), SubtypeCodeBits(ps.OptionBits), ps.OptionBits[4] != 0}, &sub);
  ps.TmSubtype = quint8(sub);
  return fits;
}

QString NotSupportedText(shell::AppContext& ctx) {
  const int lang = ctx.shell.LangUI;
  return shell::CapTabWrRdEEp.Text(23, lang) + shell::EditionExeNames.Text(ctx.shell.ProgEdition) +
         shell::CapTabWrRdEEp.Text(24, lang);
}

QString PageFileFailed(shell::AppContext& ctx) {
  DebugLogLine(ctx.Part<RsNewCRecord>(), 5, QString::fromUtf8("ошибка работы откр/создания файла протокола"));
  return LangText(ctx.shell.LangUI, "Не вдається відкрити або створити файл ", "Не удается открыть или создать файл ",
                  "Cannot open or create the file ") +
         PageFilePath(ctx, DeviceStem(ctx));
}

void OpenStoredPages(shell::AppContext& ctx) {
  params::ClearParamTable(ctx);
  ResetParTableNewC(ctx);
  OpenPageFile(ctx, PageFilePath(ctx, DeviceStem(ctx)));
}

void DecodeStoredIdent(shell::AppContext& ctx) {
  if (ReadStored(ctx, kIdentPage)) IdentifyPage0(ctx, ctx.Part<PageFileState>().RawPageNewC, true);
}

// A refused page returns at once, so the last-poll file is prepared and closed only after valid
// current parameters have been shown.
void DecodeStoredCurPars(shell::AppContext& ctx) {
  if (!ReadStored(ctx, kCurParPage)) return;
  LogStored(ctx);
  ShowCurParPage(ctx);
  PrepLastQuizFile(ctx);
  CloseLastQuiz(ctx);
}

void DecodeStoredParams(shell::AppContext& ctx) {
  if (!ReadStored(ctx, kParPage)) return;
  LogStored(ctx);
  ShowParReplyNewC(ctx, 1);
}

// Hiding comes first, so that the line stays hidden when page 2 is refused.
void DecodeStoredEic(shell::AppContext& ctx) {
  HideEicLine(ctx);
  if (!ReadStored(ctx, kEicPage)) return;
  LogStored(ctx);
  ShowEicLine(ctx);
}

void EndPageRead(shell::AppContext& ctx) {
  if (auto& stop = ctx.Part<PageHooks>().StopProgressTimer) stop();
  ctx.Part<PageFileState>().FileStepDone = 1;
}

// The timer is stopped and the text stored before the message is shown, so both are settled while
// the box is open.
void FailPageRead(shell::AppContext& ctx, const QString& text) {
  EndPageRead(ctx);
  ctx.Part<ExchState>().ExchErrorText = text;
  ctx.ui().Message(text, shell::UiPort::Icon::Error);
}

// False means the port could not be initialised, and the load is marked done. Over a modem link
// the port is not initialised here.
bool StartPageRead(shell::AppContext& ctx, qint32& state) {
  ctx.Part<devlink::NewLink>().CurPageNo = 0;
  if (!ctx.Part<devlink::ClassicLink>().ModemLinkFlag && !ctx.Part<devlink::NewSender>().InitPortNewP()) {
    ctx.Part<PageFileState>().FileStepDone = 1;
    return false;
  }
  // 30 is outside the states StepFirstPages handles, so the caller must deal with it.
  state = AnyPortError(ctx) ? 30 : 1;
  return true;
}

// Does one state per call and returns false for a state outside 1 to 5, leaving it to the caller.
// A state that is still waiting for a reply stays unchanged and returns true.
bool StepFirstPages(shell::AppContext& ctx, qint32& state, const FirstPagesPlan& plan) {
  auto& nl = ctx.Part<devlink::NewLink>();
  const auto ask = [&](quint16 page, qint32 next) { state = plan.ask(page) ? next : plan.failState; };
  switch (state) {
    case 1:
      nl.CurPageNo = 0;
      ask(0, 2);
      break;
    case 2:
      if (PageAnswered(ctx)) {
        // A negative emptyState turns this test off, and an empty page 0 is then handled like any
        // other answer.
        if (plan.emptyState >= 0 && nl.EmptyPageNewP) {
          state = plan.emptyState;
        } else if (nl.ShortAnsNewP) {
          state = plan.failState;
        } else {
          IdentifyPage0(ctx, nl.RxBlock, true);
          state = 3;
        }
      } else if (PageTimedOut(ctx)) {
        state = plan.failState;
      }
      break;
    case 3:
      // Asked before the file is opened, so a refused device gets no page file created.
      if (plan.refuse && plan.refuse()) {
        state = plan.refuseState;
      } else if (!OpenDevPageFile(ctx)) {
        state = plan.pageFileFailed();
      } else {
        // RxBlock still holds page 0 and CurPageNo is still 0, because no request has been made
        // since; this must stay ahead of the next one.
        WriteCurPage(ctx, nl.RxBlock);
        state = 4;
      }
      break;
    case 4:
      // Counts from 0, so pages 1 to 4 are asked for. At 5 the file is closed, and state 6 opens
      // it again for decoding.
      if (++nl.CurPageNo < 5) {
        ask(nl.CurPageNo, 5);
      } else {
        ClosePageFile(ctx);
        state = 6;
      }
      break;
    case 5:
      if (PageAnswered(ctx)) {
        // A short answer is not stored: that page keeps what the file held, and the reading goes
        // on with the next page.
        if (!nl.ShortAnsNewP) WriteCurPage(ctx, nl.RxBlock);
        state = 4;
      } else if (PageTimedOut(ctx)) {
        state = plan.failState;
      }
      break;
    default:
      return false;
  }
  return true;
}

// The state moves on even when a stored page was refused, so one bad page does not hold up the
// others. After state 8 the caller continues at 9.
bool StepDecodeStoredPages(shell::AppContext& ctx, qint32& state) {
  switch (state) {
    case 6:
      OpenStoredPages(ctx);
      break;
    case 7:
      DecodeStoredIdent(ctx);
      break;
    case 8:
      DecodeStoredCurPars(ctx);
      break;
    default:
      return false;
  }
  ++state;
  return true;
}

// Between steps control goes to the event and delay calls: a wait of 1 after a step that changed
// nothing or when pumpEveryStep is set, otherwise a zero delay on every 20th pass. Fast steps thus
// run with little delay, and waiting for a reply does not spin.
void RunStepLoop(shell::AppContext& ctx, const std::function<void()>& step, const std::function<bool()>& done,
                 bool pumpEveryStep) {
  auto& ex = ctx.Part<ExchState>();
  const auto& nl = ctx.Part<devlink::NewLink>();
  int pumpCount = 0;
  bool waited = false;
  while (!done()) {
    if (pumpEveryStep || waited || ++pumpCount >= kStepsPerPump) {
      pumpCount = 0;
      if (pumpEveryStep || waited)
        shell::WaitForEvent(1);
      else
        shell::DelayMs(0);
    }
    const qint32 before = ex.PageStepNo;
    const quint32 sent = nl.ExchProgPos;
    const quint16 page = nl.CurPageNo;
    step();
    ++ex.StepCount;
    // A step counts as waiting when the step number, the link's position and the page are all
    // unchanged. The step must therefore keep its state in PageStepNo, or its progress could be
    // taken for waiting.
    waited = ex.PageStepNo == before && nl.ExchProgPos == sent && nl.CurPageNo == page;
  }
}

}  // namespace archives
