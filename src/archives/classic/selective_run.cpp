/*
 * Connects selective archive reading to the application context: the functions here take state
 * parts out of the context, hand them to overloads that know nothing of it, and write the results
 * back to the gauge, the run flags and the link. PlanSelRead must come first, because it fixes the
 * block counts that StepSelRead then works through. RegisterSelectiveReading installs both as
 * hooks, so callers reach them through the context.
 */
#include "selective_run.h"

#include "archives/classic/archive_state.h"
#include "archives/common/archives_hooks.h"
#include "archives/classic/gap_check.h"
#include "archives/classic/sel_block_requests.h"
#include "archives/classic/selec_rd.h"
#include "archives/classic/selective_read.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/params_hooks.h"
#include "shell/app_context.h"

namespace archives {

void SetArcPointersFromPar(shell::AppContext& ctx) {
  // With NewCorFlag set, ArcPointers keeps its earlier contents.
  if (ctx.Part<params::ModelProfile>().NewCorFlag) return;
  const params::ParamState& par = ctx.Part<params::ParamState>();
  SetArcPointersFromPar(ctx.Part<LastPollState>().ArcPointers, [&par](int entry) { return par.ParamTable[entry]; });
}

void PlanSelRead(shell::AppContext& ctx) {
  const SelecRdRecord& window = ctx.Part<SelecRdRecord>();
  const int hours = CountSelHours(ctx.shell, window.Text("StaticText1"), window.Text("StaticText2"),
                                  window.Text("StaticText3"), ctx.Part<params::CorrectRecord>().Text(params::MaskEdit3));
  ArchiveState& A = ctx.Part<ArchiveState>();
  SelReadState& sel = ctx.Part<SelReadState>();
  // The record number and the block count both restart at zero, so the first StepSelRead counts
  // from the start of this plan.
  A.arc.ArcRecNo = 0;
  PlanSelRead(sel, hours, ctx.Part<LastPollState>().ArcPointers);
  A.rdWr.Gauge1Max = sel.SelHourBlocks;
  A.SelBlocksDone = 0;
}

void StepSelRead(shell::AppContext& ctx) {
  ArchiveState& A = ctx.Part<ArchiveState>();
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  const SelStepResult r = StepSelRead(ctx.Part<SelReadState>(), A.SelBlocksDone, L.ReqKind);
  if (!r.counted) return;
  // A negative gaugeMax keeps the present maximum; zero or more replaces it.
  if (r.gaugeMax >= 0) A.rdWr.Gauge1Max = r.gaugeMax;
  A.rdWr.Gauge1Progress = r.gaugeProgress;
  // ReqKind is one-based and RdKindPending zero-based: kind 1 marks element 0. A result that asks
  // for another block therefore needs ReqKind of at least 1.
  if (r.again) L.RdKindPending[L.ReqKind - 1] = 1;
  if (r.kindFinished) A.arc.ArcRecNo = 0;
  if (r.runFinished) {
    A.rdWr.CheckBox1 = true;
    L.SelRdRun = false;
  }
}

void RegisterSelectiveReading(shell::AppContext& ctx) {
  ctx.Part<params::Hooks>().SetArcPointersFromPar = [&ctx] { SetArcPointersFromPar(ctx); };
  ctx.Part<devlink::Handlers>().PlanSelRead = [&ctx] { PlanSelRead(ctx); };
  Hooks& hooks = ctx.Part<Hooks>();
  hooks.StepSelRead = [&ctx] { StepSelRead(ctx); };
  hooks.SelRdHourBlock = [&ctx] { SelRdHourBlock(ctx); };
  hooks.SelRdDayBlock = [&ctx] { SelRdDayBlock(ctx); };
  hooks.OpenSelRead = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TSelecRd"), 0); };
  params::CorrectHooks& menu = ctx.Part<params::CorrectHooks>();
  menu.CheckArcGaps = [&ctx] { CheckArcGaps(ctx); };                                   // N1
  menu.ShowHhs_cr = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("THhs_cr"), 0); };  // N27
}

}  // namespace archives
