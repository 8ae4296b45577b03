/*
 * Implements the parameter read as a state machine: each call runs one state and keeps the next in
 * PageStepNo, so the caller is not blocked while a reply is awaited. States 0 to 5 open the port,
 * request the pages one by one and write them to the page file. States 6 to 10 reopen that file
 * and decode from it, and 30, 40 and 50 are the early ends.
 */
#include "pars_read.h"

#include "cur_par_decode.h"
#include "exch_hooks.h"
#include "exch_state.h"
#include "family_check.h"
#include "frame_log.h"
#include "ident_target_params.h"
#include "last_poll_file.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "page_file.h"
#include "page_hooks.h"
#include "page_request.h"
#include "paged_state.h"
#include "params/param_table.h"
#include "reply_decode.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/ui_port.h"
#include "wr_rd_eep.h"

namespace archives {
namespace {

constexpr int kPages = 5;  // pages 0..4
constexpr int kTimeOuts = 3;

devlink::NewLink& NL(shell::AppContext& ctx) { return ctx.Part<devlink::NewLink>(); }

// Both reply flags are cleared before the frame goes out; a flag left from the page before would
// be taken by state 2 or 5 as the answer to this one.
void RequestPage(shell::AppContext& ctx, quint16 page) {
  devlink::NewLink& nl = NL(ctx);
  nl.ReplyOkNewP = 0;
  nl.ShortAnsNewP = 0;
  ctx.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeNewCor, PageRequestAddress(ctx, page));
}

bool TimedOut(shell::AppContext& ctx) { return NL(ctx).RetryNewP >= kTimeOuts; }

// False when the page cannot be reached or fails its check. The decoding states then skip that
// page and still go on to the next state. Page 0 is not written to the frame log.
bool ReadFilePage(shell::AppContext& ctx, int n) {
  if (!SeekPage(ctx, n) || !ReadPageChecked(ctx)) return false;
  if (n != 0) DebugLogFrame(ctx.Part<RsNewCRecord>(), ctx.clock().Now(), 3, ctx.Part<PageFileState>().RawPageNewC);
  return true;
}

// The end of the read: stopped (30), with the exchange error (40) or not of the edition (50).
void EndRead(shell::AppContext& ctx, int state) {
  ctx.Part<ExchState>().StopByUser = 1;
  shell::Call(ctx.Part<PageHooks>().StopProgressTimer);
  if (state == 40) ctx.ui().Message(ExchCaps.Text(12, ctx.shell.LangUI), shell::UiPort::Icon::Error);
  if (state == 50) shell::Call(ctx.Part<ExchHooks>().NotSupportedMsg);
  ctx.Part<PageFileState>().FileStepDone = 1;
}

// Returns the state for the next call. Returning the current one means waiting: states 2 and 5 do
// so until a reply comes or RetryNewP reaches kTimeOuts.
int Step(shell::AppContext& ctx, int state) {
  devlink::NewLink& nl = NL(ctx);
  switch (state) {
    case 0: {
      nl.CurPageNo = 0;
      // Over a modem link the port is not initialised here. A port that fails to initialise ends
      // the read at once, without passing through EndRead.
      if (!ctx.Part<devlink::ClassicLink>().ModemLinkFlag && !ctx.Part<devlink::NewSender>().InitPortNewP()) {
        ctx.Part<PageFileState>().FileStepDone = 1;
        return state;
      }
      const bool portError = std::any_of(nl.LinkErrNewP.begin(), nl.LinkErrNewP.end(), [](quint8 e) { return e != 0; });
      return portError ? 30 : 1;
    }
    case 1:
      RequestPage(ctx, 0);
      return 2;
    case 2:
      // A short answer to page 0 ends the read, as the device cannot be identified without it; for
      // the later pages state 5 only leaves the page unwritten.
      if (nl.ShortAnsNewP) return 40;
      if (nl.ReplyOkNewP) {
        ctx.Part<PageFileState>().RawPageNewC = nl.RxBlock;
        DecodeIdentPage(ctx, true);
        return 3;
      }
      return TimedOut(ctx) ? 40 : 2;
    case 3:
      if (FamilyNotOfEdition(ctx.Part<PagedState>().FamilyFlags, ctx.shell.ProgEdition)) return 50;
      // State 3 is kept when the file does not open, so the next call tries again.
      if (!OpenDevPageFile(ctx)) {
        DebugLogLine(ctx.Part<RsNewCRecord>(), 5, ExchCaps.Text(13, ctx.shell.LangUI));
        return 3;
      }
      WriteCurPage(ctx, nl.RxBlock);
      return 4;
    case 4:
      // With CurPageNo 3 the sum is 4, below 5, and page 4 is requested; with CurPageNo 4 the sum
      // is 5 and the file is closed.
      if (nl.CurPageNo + 1 < kPages) {
        RequestPage(ctx, quint16(nl.CurPageNo + 1));
        return 5;
      }
      ClosePageFile(ctx);
      return 6;
    case 5:
      if (nl.ReplyOkNewP) {
        if (!nl.ShortAnsNewP) WriteCurPage(ctx, nl.RxBlock);
        return 4;
      }
      return TimedOut(ctx) ? 40 : 5;
    case 6:
      // Cleared before decoding, so that a page failing its check does not leave the values of an
      // earlier read standing.
      params::ClearParamTable(ctx);
      ResetParTableNewC(ctx);
      OpenPageFile(ctx, PageFilePath(ctx, DeviceStem(ctx)));
      return 7;
    case 7:
      if (ReadFilePage(ctx, 0)) DecodeIdentPage(ctx, true);
      return 8;
    case 8:
      if (ReadFilePage(ctx, 4)) {
        ShowCurParPage(ctx);
        PrepLastQuizFile(ctx);
        CloseLastQuiz(ctx);
      }
      return 9;
    case 9:
      if (ReadFilePage(ctx, 1)) {
        ShowParReplyNewC(ctx, 1);
        ShowModeCaption(ctx, 4);
      }
      return 10;
    case 10:
      // Hidden first and shown again only if page 2 is read well.
      HideEicLine(ctx);
      ctx.Part<ExchState>().ParsReadNewC = 1;
      if (ReadFilePage(ctx, 2)) ShowEicLine(ctx);
      ClosePageFile(ctx);
      shell::Call(ctx.Part<PageHooks>().StopProgressTimer);
      ctx.Part<PageFileState>().FileStepDone = 1;
      return state;
    case 30:
    case 40:
    case 50:
      EndRead(ctx, state);
      return state;
    default:
      return state;
  }
}

}  // namespace

void StepRdParsNewC(shell::AppContext& ctx) {
  // A reference into ExchState: the result of Step is stored last and replaces whatever PageStepNo
  // held during the step.
  qint32& state = ctx.Part<ExchState>().PageStepNo;
  state = Step(ctx, state);
}

}  // namespace archives
