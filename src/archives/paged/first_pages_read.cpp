/*
 * Advances the first-pages read by one step per call, keeping its place in PageStepNo.
 * StepFirstPages and StepDecodeStoredPages are offered each step first; what they decline goes to
 * the switch, where 9 leads through 10 to 60, which ends the read, and 30 reports a port error.
 */
#include "first_pages_read.h"

#include "data_set_selection.h"
#include "exchange_machine.h"
#include "exchange_state.h"
#include "link/status_texts.h"
#include "page_steps.h"
#include "shell/app_context.h"

namespace archives {

void StepRdEExPages(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  qint32& state = ex.PageStepNo;
  FirstPagesPlan plan;
  plan.ask = [&ctx](quint16 page) { return RequestPage(ctx, page); };
  plan.pageFileFailed = [&ctx] {
    FailPageRead(ctx, PageFileFailed(ctx));
    return 31;
  };
  // The short circuit keeps a step taken by the first from reaching the second in the same call.
  if (StepFirstPages(ctx, state, plan) || StepDecodeStoredPages(ctx, state)) return;
  switch (state) {
    case 0:
      StartPageRead(ctx, state);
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
      FailPageRead(ctx, devlink::WithLinkPlace(ctx, devlink::ComPortErrorText(ctx.shell.LangUI)));
      state = 31;
      break;
    case 60:
      EndPageRead(ctx);
      if (!NextSelArcKind(ctx)) CloseNewCFiles(ctx);
      state = 61;
      break;
    default:
      break;
  }
}

}  // namespace archives
