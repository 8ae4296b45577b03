#include "layouts_register.h"

#include "cor_report_hooks.h"
#include "plh_layouts.h"
#include "prog_par_page.h"
#include "shell/app_context.h"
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
}

}  // namespace reports
