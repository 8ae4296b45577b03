/*
 * Fills the archive pointers of the last poll from the parameter table, and hands this step to the
 * parameter code as a hook.
 */
#include "selective_run.h"

#include "archives/selective_read.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/params_hooks.h"
#include "shell/app_context.h"

namespace archives {

void SetArcPointersFromPar(shell::AppContext& ctx) {
  if (ctx.Part<params::ModelProfile>().NewCorFlag) return;
  const params::ParamState& par = ctx.Part<params::ParamState>();
  // This calls the overload that takes a reader function, so it sees table entries only through
  // the lambda.
  SetArcPointersFromPar(ctx.Part<LastPollState>().ArcPointers, [&par](int entry) { return par.ParamTable[entry]; });
}

void RegisterSelectiveReading(shell::AppContext& ctx) {
  ctx.Part<params::Hooks>().SetArcPointersFromPar = [&ctx] { SetArcPointersFromPar(ctx); };
}

}  // namespace archives
