#pragma once
#include <QString>

#include "database/kinds.h"
#include "database/table_set.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

// The report of a month or of a period, as the report window sets it, over `rows` hours.
struct ReportSpan {
  reports::PrintKuRecord::Id button;
  const char *from, *to;
  int rows;
};

// The report window on the corrector of the database: the contract hour 10:00 in the
// parameters window's edit, the contract day 1, МПа in use.
inline void ReportOnCorrector(shell::AppContext& ctx, const QString& ident) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  cor.SetText(params::MaskEdit3, QStringLiteral("10:00"));
  auto& h = ctx.Part<shell::Hooks>();
  h.ContractHourText = [&cor] { return cor.Text(params::MaskEdit3); };
  h.ContractDayText = [] { return QStringLiteral("1"); };
  h.CorNumKnown = [] { return true; };
  ctx.Part<params::ParamState>().PressUnitText = QStringLiteral(u"МПа");
  ctx.Part<reports::PrintKuRecord>().SetText(reports::PrintKuRecord::DBText_IdCor, ident);
}

// The span chosen in the report window, the archive tables closed, and a fresh report file;
// false when it could not be opened.
inline bool OpenSpanReport(shell::AppContext& ctx, const ReportSpan& s) {
  using R = reports::PrintKuRecord;
  R& rec = ctx.Part<R>();
  rec.SetRadio(s.button);
  rec.SetText(R::DatePickerBeg, s.from);
  rec.SetText(R::DatePickerEnd, s.to);
  database::Tables(ctx).CloseTabBD(database::kind::nHour | database::kind::nDay);
  return reports::OpenReport(ctx) == 1;
}
