/*
 * Plugs the report layouts, window views and code tables into the hook records through which other
 * modules call them. Registering only stores lambdas; the work happens when a slot is called. Each
 * lambda holds ctx by reference, so ctx must outlive the slots, and a second registration replaces
 * the first.
 */
#include "layouts_register.h"

#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/page_hooks.h"
#include "code_tables.h"
#include "cor_report_hooks.h"
#include "edition_views.h"
#include "params/correct_hooks.h"
#include "params/modbus_hooks.h"
#include "params/params_hooks.h"
#include "plh_layouts.h"
#include "prog_par_page.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "short_table_heads.h"

namespace reports {

void RegisterEditionLayouts(shell::AppContext& ctx) {
  auto& h = ctx.Part<CorReportHooks>();
  h.ProgParReport = [&ctx] { ProgParReport(ctx); };
  h.ProgParPLH = [&ctx](quint8 full) { ProgParPLH(ctx, full); };
  h.PrShortParsW = [&ctx](quint8 full) { PrShortParsW(ctx, full); };
  h.PrShortParsTSD = [&ctx] { PrShortParsTSD(ctx); };
  h.FinishReportPLH = [&ctx] { FinishReportPLH(ctx); };
  h.PrHourHeadShort = [&ctx] { PrHourHeadShort(ctx); };
  h.PrDayPresHeadTime = [&ctx] { PrDayPresHeadTime(ctx); };
  h.PrDayPresHead = [&ctx] { PrDayPresHead(ctx); };
  h.PrDayVolHeadShort = [&ctx] { PrDayVolHeadShort(ctx); };
  h.PrAlarmDiagHead = [&ctx] { PrAlarmDiagHead(ctx); };

  auto& mb = ctx.Part<params::ModbusHooks>();
  // The Text slots take a code and the Enc slots take a text, so the two directions of each table
  // are registered as a pair.
  mb.PulseSensText = [&ctx](int code) { return PulseSensText(ctx, code); };
  mb.ConsumerCatText = [&ctx](int code) { return ConsumerCatText(ctx, code); };
  mb.EncPulseSensType = [&ctx](const QString& text) { return EncPulseSensType(ctx, text); };
  mb.EncConsumerCat = [&ctx](const QString& text) { return EncConsumerCat(ctx, text); };
  ctx.Part<archives::PageHooks>().SetArcColWidths = [&ctx] { SetArcColWidths(ctx); };
  ctx.Part<archives::ExchWindowHooks>().SetNewCorWinView = [&ctx] { SetNewCorWinView(ctx); };
  ctx.Part<shell::Hooks>().SetSettingsView = [&ctx] { SetSettingsView(ctx); };
  auto& ph = ctx.Part<params::Hooks>();
  // The level is narrowed from int to quint8, so callers must stay within 0 to 255: 256 would
  // arrive as 0 and lock the panel.
  ph.ApplyAccessLevelPLH = [&ctx](int level) { ApplyAccessLevelPLH(ctx, quint8(level)); };
  ph.CopyToPlhPanel = [&ctx] { CopyParsToPLHPanel(ctx); };
  ctx.Part<params::CorrectHooks>().SetCorViewEdition = [&ctx] { SetCorViewEdition(ctx); };
  // In edition 3 this slot also runs SetCorViewEdition, which the slot above offers on its own.
  ctx.Part<shell::MainHooks>().PrepareCorrectPanels = [&ctx] { PrepareCorrectPanels(ctx); };
}

}  // namespace reports
