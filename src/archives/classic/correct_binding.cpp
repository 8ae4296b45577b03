/*
 * Connects the parameters window with the archive code in both directions. The window's hooks get
 * closures that start readings, move the grid selection, rename files and open other windows; the
 * reading run's hooks get closures that start the window's timers. Nothing runs here: the closures
 * act later.
 */
#include "correct_binding.h"

#include "arc_grid_keys.h"
#include "archives/common/arc_grids.h"
#include "archive_state.h"
#include "archives/common/archives_hooks.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/start_timers.h"
#include "archives/common/prb_names.h"
#include "shell/app_context.h"
#include "version_check.h"

namespace archives {

// The closures hold ctx and the timers by reference, so both must outlive the hooks.
void BindCorrectWindow(shell::AppContext& ctx) {
  auto& ch = ctx.Part<params::CorrectHooks>();
  ch.StartRdCor = [&ctx](int kind) { StartRdCor(ctx, kind); };
  ch.ArcToolButton = [&ctx](const QString& button, int page) {
    auto& rec = ctx.Part<params::CorrectRecord>();
    if (button == QLatin1String("ToolButton3")) MoveArcRow(rec, page, ArcMove::First);
    if (button == QLatin1String("ToolButton5")) MoveArcRow(rec, page, ArcMove::Last);
    if (button == QLatin1String("ToolButton6")) MoveArcRow(rec, page, ArcMove::Down);
    if (button == QLatin1String("ToolButton11")) MoveArcRow(rec, page, ArcMove::Up);
    // A page whose pointer kind is 0 has no last record to go to, and the button does nothing
    // there.
    if (button == QLatin1String("ToolButton9") && PointerKindOfPage(page)) GoToLastArcRecord(ctx, PointerKindOfPage(page));
  };
  ch.RenamePrbFiles = [&ctx](const QString& folder) { RenamePrbFiles(ctx, folder); };
  const auto opener = [&ctx](const char* window) {
    // The name is copied into the closure as a QString.
    return [&ctx, name = QString::fromLatin1(window)] { ctx.ui().OpenWindow(name, 0); };
  };
  ch.ShowInReadCor = opener("TInReadCor");
  ch.ShowInitPort = opener("TfInitPort");
  ch.ShowZag_Lpt = opener("TZag_Lpt");
  ch.ShowFlash = opener("TFlash");
  ch.ShowDRN_8_16 = opener("TDRN_8_16");
  ch.ShowDebug_RS = opener("TDebug_RS");

  auto& timers = ctx.Part<params::CorTimers>();
  auto& h = ctx.Part<Hooks>();
  h.StartReadParTimer = [&ctx, &timers] {
    // Copied before the timer starts, so the timer's handler finds the kind of the current
    // request.
    timers.RdReqKind = ctx.Part<ArchiveState>().RdReqKind;
    timers.Timer_rdParCor.Start();
  };
  h.StartDrnTimer = [&timers] { timers.Timer_StartDRN.Start(); };
  h.StartNewCorRead = [&timers] { timers.tStartNewC.Start(); };
}

}  // namespace archives
