/*
 * Fills the hook slots that join the parameters window with the archive code: its read and rename
 * requests go to this module, and the reading run starts the window's timers. The lambdas hold
 * references, so the context and its timers must outlive the slots.
 */
#include "correct_binding.h"

#include "archive_state.h"
#include "archives_hooks.h"
#include "params/correct_hooks.h"
#include "params/start_timers.h"
#include "prb_names.h"
#include "shell/app_context.h"
#include "version_check.h"

namespace archives {

void BindCorrectWindow(shell::AppContext& ctx) {
  auto& ch = ctx.Part<params::CorrectHooks>();
  ch.StartRdCor = [&ctx](int kind) { StartRdCor(ctx, kind); };
  ch.RenamePrbFiles = [&ctx](const QString& folder) { RenamePrbFiles(ctx, folder); };

  auto& timers = ctx.Part<params::CorTimers>();
  auto& h = ctx.Part<Hooks>();
  h.StartReadParTimer = [&ctx, &timers] {
    // Copied before the start, so the timer's first tick already sees the requested kind.
    timers.RdReqKind = ctx.Part<ArchiveState>().RdReqKind;
    timers.Timer_rdParCor.Start();
  };
  h.StartDrnTimer = [&timers] { timers.Timer_StartDRN.Start(); };
  h.StartNewCorRead = [&timers] { timers.tStartNewC.Start(); };
}

}  // namespace archives
