/*
 * Connects the permission table and the SIM window to the shared engine and link through callback
 * slots. StartCsdGprsLinkCheck opens the engine in the table's mode; the engine then reaches
 * StepCsdGprsLinkCheck through the slot filled by RegisterUvorTables, which must therefore have
 * run before.
 */
#include "csd_gprs_link.h"

#include "archives/paged/exchange_state.h"
#include "csd_gprs_state.h"
#include "csd_gprs_version.h"
#include "engine_steps.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "qzm_state.h"
#include "set_qzm_engine.h"
#include "shell/app_context.h"
#include "sim_caps.h"
#include "uvor_hooks.h"
#include "wr_sim_form.h"

namespace devices {
namespace {

constexpr int kRowVersionError = 19;

// Judges the identification text in RxDataQZM and leaves the result in CsdGprsVersionOk as well.
bool VersionHoldsTable(shell::AppContext& ctx) {
  return CheckCsdGprsVersion(ctx.Part<QzmState>(), ctx.Part<CsdGprsState>().CsdGprsVersionOk);
}

}  // namespace

bool StepCsdGprsLinkCheck(shell::AppContext& ctx) {
  return StepCheckAndHide(ctx, ctx.Part<SetQZMEngine>(), VersionHoldsTable,
                          CapTabCsdGprs.Text(kRowVersionError, ctx.shell.LangUI));
}

void StartCsdGprsLinkCheck(shell::AppContext& ctx) {
  ctx.Part<devlink::SerialFacade>().ClosePortRS();
  // The step counter is reset before the engine opens, so a check left half done is not resumed.
  ctx.Part<archives::ExchState>().LinkStepNo = 0;
  ShowSetQZM(ctx, kModeCsdGprs);
}

void RegisterUvorTables(shell::AppContext& ctx) {
  auto& h = ctx.Part<UvorHooks>();
  h.StepCsdGprsLinkCheck = [&ctx] { return StepCsdGprsLinkCheck(ctx); };
  // CodeRule is read at each call, so a rule set after registration still takes effect.
  h.PackCodeBlock = [&ctx](const QByteArray& header) { return PackCodeBlock(ctx.Part<CsdGprsState>().CodeRule, header); };
  auto& link = ctx.Part<devlink::Handlers>();
  link.SimWriteActive = [&ctx] {
    const auto& s = ctx.Part<QzmState>();
    return s.SimWinOpen && s.SimReplyQZM;
  };
  link.SimReceive = [&ctx](const QByteArray& chunk) { ctx.Part<WrSimForm>().Receive(chunk); };
}

}  // namespace devices
