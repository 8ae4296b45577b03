/*
 * Binds the slots that the engine, the link and the exchange window call to the methods of the
 * uVor windows. Control comes in from a reply or a finished check, passes through a slot and ends
 * in the form that owns the work. Forms are fetched from the context at each call, so the bindings
 * hold no pointers to them, only a reference to ctx.
 */
#include "uvor_windows_register.h"

#include "archives/paged/exchange_window_hooks.h"
#include "contr_mod_form.h"
#include "diag_flags_form.h"
#include "kron_form.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "qzm_state.h"
#include "set_qzm_engine.h"
#include "set_rs_form.h"
#include "shell/app_context.h"
#include "task_form.h"
#include "uvor_hooks.h"
#include "uvor_toolbar.h"

namespace devices {
namespace {

constexpr int kStartTaskMs = 100;

}  // namespace

void RegisterUvorWindows(shell::AppContext& ctx) {
  auto& h = ctx.Part<UvorHooks>();
  // The result is passed back to the engine: true asks for another call on the next tick, false
  // ends the mode.
  h.StepMonitorStart = [&ctx] { return ctx.Part<ContrModForm>().StepMonitorStart(); };
  h.StepStopLog = [&ctx] { return ctx.Part<ContrModForm>().StepStopLog(); };
  h.StepKronCheck = [&ctx] { return StepKronCheck(ctx); };

  h.InitFlagRows = [&ctx] { ctx.Part<DiagFlagsForm>().InitFlagRows(); };
  h.DecodeFlags = [&ctx] { ctx.Part<DiagFlagsForm>().DecodeFlags(); };
  h.DecodeTelemetry = [&ctx] { ctx.Part<DiagFlagsForm>().DecodeTelemetry(); };
  h.stNumPhone = [&ctx](const QString& number) { ctx.Part<DiagFlagsForm>().ShowPhone(number); };
  // Starts a timer of the flags window instead of opening the task archive directly, so the
  // engine's call returns before that window appears.
  h.tStartTask = [&ctx] { ctx.Part<DiagFlagsForm>().tStartTask.Start(kStartTaskMs); };

  h.tVersUVOR = [&ctx] { ctx.Part<TaskEExForm>().VersUVOR(); };
  h.tRdEEx_Task = [&ctx] { ctx.Part<TaskEExForm>().RdEExTask(); };
  h.StepTaskRdBar = [&ctx] { ctx.Part<TaskEExForm>().StepRdBar(); };
  h.StepTaskWrBar = [&ctx] { ctx.Part<TaskEExForm>().StepWrBar(); };

  h.tVers_uVor = [&ctx] { ctx.Part<KronTForm>().VersUvor(); };
  h.tRdEEx = [&ctx] { ctx.Part<KronTForm>().RdEEx(); };
  h.tWrPar = [&ctx] { ctx.Part<KronTForm>().WrPar(); };

  h.PortsWritten = [&ctx] { ctx.Part<SetRSForm>().PortsWritten(); };
  h.tStepCom = [&ctx] { ctx.Part<WrRdUvor>().StepCom(); };

  h.tStartKronT = [&ctx] { ctx.Part<UvorToolbar>().StartKronT(); };
  h.tStartCSD_GPRS = [&ctx] { ctx.Part<UvorToolbar>().StartCsdGprs(); };

  auto& link = ctx.Part<devlink::Handlers>();
  // The answer follows LogStreamRx, that is whether a log stream is being received, and not the
  // MonitorOpen flag.
  link.ModemMonitorOpen = [&ctx] { return ctx.Part<QzmState>().LogStreamRx != 0; };
  link.SplitModLog = [&ctx](const QByteArray& chunk) {
    // Bytes gathered for an ordinary reply are dropped first, so they cannot be joined with a
    // later reply; the chunk itself goes straight to the monitor.
    ctx.Part<QzmState>().RxBufQZM.clear();
    ctx.Part<ContrModForm>().SplitModLog(chunk);
  };

  auto& exch = ctx.Part<archives::ExchWindowHooks>();
  exch.ShowDiagFlags = [&ctx] { ShowDiagFlags(ctx); };
  exch.StartKronCheck = [&ctx] {
    // The same two steps as the tool bar's TB_Kron button, in the same order: the port is closed
    // before the engine starts its mode.
    devlink::ClosePortCor(ctx);
    ShowSetQZM(ctx, kModeKronCheck);
  };
}

}  // namespace devices
