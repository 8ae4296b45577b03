/*
 * Puts lambdas into slot structures held as parts of the context, so the link, exchange and
 * main-window layers reach the uVor work without naming it. The parts a lambda uses are looked up
 * when it runs, not at registration. Each lambda holds ctx by reference, so ctx must outlive the
 * slots.
 */
#include "uvor_register.h"

#include "archives/paged/exchange_window_hooks.h"
#include "csd_gprs_link.h"
#include "archives/paged/exchange_state.h"
#include "link/handlers.h"
#include "modem_stop.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "rs_newc_labels.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"

namespace devices {

void ClearUvorWindowFlags(shell::AppContext& ctx) {
  auto& s = ctx.Part<QzmState>();
  // The list is written out by hand: a flag added to QzmState is cleared here only once its
  // address is added too.
  for (quint8* flag : {&s.PageReplyQZM, &s.SimReplyQZM, &s.PageWaitQZM, &s.KronOpen, &s.TaskOpen, &s.TaskReadOn,
                       &s.TaskReadDone, &s.SetRSOpen, &s.MonitorOpen, &s.LogStreamRx, &s.WrRdModeQZM})
    *flag = 0;
}

void RegisterUvor(shell::AppContext& ctx) {
  auto& h = ctx.Part<devlink::Handlers>();
  h.UvorWindowsOpen = [&ctx] { return ctx.Part<QzmState>().ExchOpenQZM(); };
  h.RxReplyQZM = [&ctx](const QByteArray& chunk) { ctx.Part<QzmLink>().RxReplyQZM(chunk); };

  auto& exch = ctx.Part<archives::ExchWindowHooks>();
  exch.StopModem = [&ctx] { StopModem(ctx); };
  exch.ModemSecLeft = [&ctx] { return int(ctx.Part<archives::ExchState>().ModemSecLeft); };
  exch.LabelRS_NewC = [&ctx] {
    SetHintsRS_NewC(ctx);
    SetLangRS_NewC(ctx);
  };

  auto& main = ctx.Part<shell::MainHooks>();
  // Only leaves a flag in ExchState; the modem is not stopped inside this call.
  main.StopModemWhilePolling = [&ctx] { ctx.Part<archives::ExchState>().StopModWhilePoll = 1; };
  shell::Chain(main.ClearTransientState, [&ctx] { ClearUvorWindowFlags(ctx); });
  shell::Chain(main.PrepareDeviceWindows, [&ctx] { ClearUvorWindowFlags(ctx); });
  RegisterUvorTables(ctx);
}

}  // namespace devices
