/*
 * Keeps the contract hour in step with the daily rows while a body runs. ContrHourOfDayBD comes
 * first, because it saves the edit text and sets the hour the later steps compare with;
 * ContrHourNextDayBD then follows changes day by day, and ContrHourRestore puts the saved text
 * back.
 */
#include "contract_hour_bd.h"

#include "bd_fields.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/queries/stored_contract.h"
#include "database/field_access.h"
#include "params/correct_record.h"
#include "reports/cor_report_state.h"
#include "reports/gas_day.h"
#include "shell/app_context.h"
#include "shell/dates.h"

namespace dbreports {
namespace {

constexpr int kDayBlock = 19;

void ShowHour(shell::AppContext& ctx, QTime t) {
  ctx.Part<params::CorrectRecord>().SetText(params::MaskEdit3,
                                            shell::TwoDigits(t.hour()) + ctx.shell.TimeSep + QStringLiteral("00"));
}

}  // namespace

int ContrHourOfDateBD(shell::AppContext& ctx, const QDate& date) {
  if (!SelDayOfDateBD(ctx, BdIdent(ctx), shell::DateToText(ctx.shell, date))) return -1;
  return ContractOfBlock(database::GetFieldBD(ctx, kDaySlot, kDayBlock)).hour;
}

void ContrHourOfDayBD(shell::AppContext& ctx, const QDateTime& d) {
  auto& s = ctx.Part<reports::CorReportState>();
  s.ContractTextSaved = ctx.Part<params::CorrectRecord>().Text(params::MaskEdit3);
  s.ContractTime = s.ContractTimePrev = shell::TextToTime(ctx.shell, s.ContractTextSaved);
  // The row of the day before d decides the hour; a negative result keeps the hour read from the
  // edit and leaves PeriodStart alone.
  const int hour = ContrHourOfDateBD(ctx, d.date().addDays(-1));
  if (hour < 0) return;
  s.ContractTime = s.ContractTimePrev = QTime(hour, 0);
  ShowHour(ctx, s.ContractTime);
  ctx.shell.PeriodStart = QDateTime(ctx.shell.PeriodStart.date(), s.ContractTime);
}

void ContrHourNextDayBD(shell::AppContext& ctx, QDateTime d) {
  auto& s = ctx.Part<reports::CorReportState>();
  const int hour = ContrHourOfDateBD(ctx, d.date().addDays(-1));
  if (hour >= 0 && s.ContractTimePrev.isValid() && QTime(hour, 0) != s.ContractTimePrev) {
    s.ContractTime = QTime(hour, 0);
    ShowHour(ctx, s.ContractTime);
    // secsTo is signed: from 09:00 to 10:00 it adds 3600 seconds to d, from 10:00 to 09:00 it
    // takes 3600 off. ContractTimePrev must change only after this line.
    d = d.addSecs(s.ContractTimePrev.secsTo(s.ContractTime));
    s.ContractTimePrev = s.ContractTime;
  }
  s.NextDayStart = d;
}

ContrHourRestore::~ContrHourRestore() { reports::RestoreContractText(ctx_); }

}  // namespace dbreports
