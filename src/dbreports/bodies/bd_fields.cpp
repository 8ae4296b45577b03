/*
 * Gives the report bodies their access to database fields and turns field texts into dates and
 * numbers that can be used even when a cell is empty or unreadable.
 */
#include "bd_fields.h"

#include "database/field_access.h"
#include "reports/cor_report_state.h"
#include "reports/page_geom.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"

namespace dbreports {

QString BdIdent(shell::AppContext& ctx) {
  return ctx.Part<reports::PrintKuRecord>().Text(reports::PrintKuRecord::DBText_IdCor);
}

QString BdStamp(const QDateTime& t) { return shell::DateTimeToTextHM(t); }

bool IsBdDate(shell::AppContext& ctx, const QString& text) {
  // The verdict is left in the shared DateValid, so it must be read right after the call.
  shell::ParseDateText(ctx.shell, text);
  return ctx.shell.DateValid == 1;
}

quint8 BdLangRep(shell::AppContext& ctx) { return ctx.Part<reports::PageSetupState>().LangRep; }

QString BdNumbers::Text(int slot, int pos) const { return database::GetFieldBD(ctx_, slot, pos); }

double BdNumbers::Of(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) {
    // The flag limits the error report for empty cells to one until it is cleared elsewhere.
    bool& warned = ctx_.Part<reports::CorReportState>().BdNumberWarned;
    if (!warned) shell::ReportConvError(ctx_);
    warned = true;
    return 0;
  }
  bool ok = false;
  // Text that is not a number gives 0 without a report.
  const double v = shell::IsRealText(t) ? t.toDouble(&ok) : 0;
  return ok ? shell::SafeDouble(v) : 0;
}

}  // namespace dbreports
