#include "first_pages_read.h"

#include "data_set_selection.h"
#include "exchange_caps.h"
#include "exchange_machine.h"
#include "exchange_state.h"
#include "link/status_texts.h"
#include "page_file.h"
#include "page_hooks.h"
#include "page_steps.h"
#include "shell/app_context.h"

namespace archives {

namespace {

// The read ends as stopped, with an error box when a text is given.
void EndRead(shell::AppContext& ctx, const QString& error = {}) {
  ctx.Part<ExchState>().StopByUser = 1;
  if (error.isEmpty())
    EndPageRead(ctx);
  else
    FailPageRead(ctx, error);
}

}  // namespace

void StepRdEExPages(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  qint32& state = ex.PageStepNo;
  FirstPagesPlan plan;
  plan.ask = [&ctx](quint16 page) { return RequestPage(ctx, page); };
  plan.pageFileFailed = [&ctx] {
    FailPageRead(ctx, PageFileFailed(ctx));
    return 31;
  };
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
      FailPageRead(ctx, devlink::ComPortErrorText(ctx.shell.LangUI));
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

void StepRdParsNewC(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  qint32& state = ex.PageStepNo;
  if (ex.ModemPauseOn == 1 && ex.ModemSecLeft < 5 && ex.ModemCmdFailed == 0 && state != 60 && state != 61) {
    ex.PageStepSaved = state;
    state = 60;
  }
  FirstPagesPlan plan;
  plan.ask = [&ctx](quint16 page) { return RequestPage(ctx, page); };
  plan.failState = 40;
  plan.refuse = [&ctx] { return !DeviceFitsEdition(ctx); };
  plan.pageFileFailed = [&ctx] {
    EndRead(ctx, PageFileFailed(ctx));
    return qint32(3);
  };
  if (StepFirstPages(ctx, state, plan) || StepDecodeStoredPages(ctx, state)) return;
  switch (state) {
    case 0:
      StartPageRead(ctx, state);
      break;
    case 9:
      DecodeStoredParams(ctx);
      if (auto& show = ctx.Part<PageHooks>().ShowModeCaption) show(4);
      state = 10;
      break;
    case 10:
      ex.ParsReadNewC = 1;
      DecodeStoredEic(ctx);
      ClosePageFile(ctx);
      EndPageRead(ctx);
      break;
    case 30:
      EndRead(ctx);
      break;
    case 40:
      EndRead(ctx, ExchCaps.Text(12, ctx.shell.LangUI));
      break;
    case 50:
      EndRead(ctx, NotSupportedText(ctx));
      break;
    case 60:
      ex.LinkStepNo = 0;
      ctx.ui().OpenWindow(QStringLiteral("TfSetQZM"), 4);
      state = ex.ModemCmdFailed == 1 ? 30 : 61;
      break;
    case 61:
      if (ex.ModemCmdFailed == 1)
        state = 30;
      else if (ex.ModemSecLeft > 20)
        state = ex.PageStepSaved;
      break;
    default:
      break;
  }
}

}  // namespace archives
