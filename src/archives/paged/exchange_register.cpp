/*
 * Connects the exchange code to the rest of the program by filling std::function slots, so that
 * neither side has to call the other directly. Most slots forward to a function or to a slot of
 * another part, and a few open a window by its form name. The lambdas hold a reference to the
 * context, which therefore has to outlive the slots.
 */
#include "exchange_register.h"

#include "archives/common/arc_grids.h"
#include "archives/common/archives_hooks.h"
#include "block_read.h"
#include "exchange_window_hooks.h"
#include "exchange_window.h"
#include "exchange_machine.h"
#include "first_pages_read.h"
#include "memory_unit_read.h"
#include "page_steps.h"
#include "page_hooks.h"
#include "pass_levels.h"
#include "params/modbus_par.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/params_hooks.h"
#include "params/start_timers.h"
#include "prb_file_view.h"
#include "read_operations.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/ui_port.h"
#include "wr_rd_eep.h"

namespace archives {

void RegisterExchange(shell::AppContext& ctx) {
  auto& h = ctx.Part<ExchWindowHooks>();
  // The target slot is looked up at the time of the call, not now, so it may be filled after this
  // registration. While it is empty the modem check passes.
  h.ModemLinkOk = [&ctx] {
    auto& ok = ctx.Part<params::Hooks>().ModemLinkOk;
    return !ok || ok();
  };
  h.WriteOneParameter = [&ctx](int id, const QString& text) { params::WriteOneParameter(ctx, id, text); };
  h.StartWrBD = [&ctx](int mode) { shell::Call(ctx.Part<Hooks>().StartWrBD, mode); };
  ctx.Part<params::Hooks>().ClearPassLevels = [&ctx] { ClearPassLevels(ctx); };
  h.SetArcGridCols = [&ctx] { shell::Call(ctx.Part<params::Hooks>().SetArcGridCols); };
  h.ArcGridsToFirstRow = [&ctx] { ArcGridsToFirstRow(ctx.Part<params::CorrectRecord>()); };
  h.StartOpenFilePrb = [&ctx](const QString& path) {
    auto& timers = ctx.Part<params::CorTimers>();
    // The path has to be stored before the timer starts, because the timer carries no argument of
    // its own.
    timers.PrbOpenPath = path;
    timers.tOpenFilePrb.Start();
  };
  ctx.Part<params::CorrectHooks>().OpenPrbImage = [&ctx](const QString& path) { OpenPrbImage(ctx, path); };
  ctx.Part<params::CorrectHooks>().SetPrbFileView = [&ctx] { SetPrbFileView(ctx); };
  h.ApplyAccessLevel = [&ctx](int level) { shell::Call(ctx.Part<shell::Hooks>().ApplyAccessLevel, level); };
  h.ResetCorForm = [&ctx] { ctx.Part<params::CorrectRecord>().ResetCorForm(); };
  h.ShowEditorAdrM = [&ctx] { shell::Call(ctx.Part<params::CorrectHooks>().ShowEditorAdrM, 1); };
  h.ShowInRS232 = [&ctx] { shell::Call(ctx.Part<shell::MainHooks>().ShowInRS232); };
  h.ClearFlashBuffers = [&ctx] { ClearFlashBuffers(ctx); };
  h.NotSupportedMsg = [&ctx] { ctx.ui().Message(NotSupportedText(ctx)); };
  // This is the slot that ReReadDeviceLists calls at the end of a read.
  h.ReReadDeviceLists = [&ctx] { RefreshAfterRead(ctx); };
  h.ShowWrRdEEp = [&ctx](int mode) { ctx.ui().OpenWindow(QStringLiteral("TfWrRdEEp"), mode); };
  ctx.Part<PageHooks>().ShowModeCaption = [&ctx](int mode) { ShowModeCaption(ctx, mode); };
  ctx.Part<params::CorrectHooks>().ShowRS_NewC = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfRS_NewC"), 0); };
}

}  // namespace archives
