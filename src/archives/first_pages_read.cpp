/*
 * Steps the reading of the first pages as a state machine kept in PageStepNo. Each call first
 * offers the state to the shared page and decode steps, and only a state they do not take is
 * handled here. Errors and the normal end both stop the progress timer and set FileStepDone.
 */
#include "first_pages_read.h"

#include "data_set_selection.h"
#include "exchange_machine.h"
#include "exchange_state.h"
#include "ident_binding.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "link/status_texts.h"
#include "page_file.h"
#include "page_hooks.h"
#include "page_steps.h"
#include "shell/app_context.h"

namespace archives {

namespace {

void Finish(shell::AppContext& ctx) {
  if (auto& stop = ctx.Part<PageHooks>().StopProgressTimer) stop();
  ctx.Part<PageFileState>().FileStepDone = 1;
}

void Fail(shell::AppContext& ctx, const QString& text) {
  Finish(ctx);
  ctx.Part<ExchState>().ExchErrorText = text;
  ctx.ui().Message(text, shell::UiPort::Icon::Error);
}

}  // namespace

void StepRdEExPages(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  auto& nl = ctx.Part<devlink::NewLink>();
  qint32& state = ex.PageStepNo;
  FirstPagesPlan plan;
  plan.ask = [&ctx](quint16 page) { return RequestPage(ctx, page); };
  plan.pageFileFailed = [&ctx] {
    Fail(ctx, PageFileFailed(ctx));
    // The message is already shown, so the run goes straight to 31 and passes by state 30, which
    // would report a port error.
    return 31;
  };
  if (StepFirstPages(ctx, state, plan) || StepDecodeStoredPages(ctx, state)) return;
  switch (state) {
    case 0:
      nl.CurPageNo = 0;
      // A modem link skips the port set-up. When the set-up fails, the state stays 0 and only the
      // done flag is raised.
      if (!ctx.Part<devlink::ClassicLink>().ModemLinkFlag && !ctx.Part<devlink::NewSender>().InitPortNewP()) {
        ctx.Part<PageFileState>().FileStepDone = 1;
        return;
      }
      state = AnyPortError(ctx) ? 30 : 1;
      break;
    case 9:
      DecodeStoredParams(ctx);
      state = 10;
      break;
    case 10:
      DecodeStoredEic(ctx);
      state = 60;
      break;
    case 30:
      Fail(ctx, devlink::ComPortErrorText(ctx.shell.LangUI));
      state = 31;
      break;
    case 60:
      Finish(ctx);
      // The files stay open while another selected archive kind follows. State 61 has no case
      // here, so further calls do nothing in this switch.
      if (!NextSelArcKind(ctx)) CloseNewCFiles(ctx);
      state = 61;
      break;
    default:
      break;
  }
}

}  // namespace archives
