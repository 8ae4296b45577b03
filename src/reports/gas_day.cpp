/*
 * Works out where a gas day starts and ends when the contract hour differs from day to day. The
 * caller builds ContractHours, then calls GasDayStartFromArc, NextGasDayStart and GasDayEnd in
 * that order, since each leaves values in CorReportState that the next one reads.
 * RestoreContractText comes last, because the steps before it may overwrite MaskEdit3.
 */
#include "gas_day.h"

#include "cor_report_state.h"
#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/dates.h"

namespace reports {
namespace {

constexpr int kServiceCol = 13;

QString HourText(shell::AppContext& ctx, QTime t) {
  return shell::TwoDigits(t.hour()) + ctx.shell.TimeSep + shell::TwoDigits(t.minute());
}

}  // namespace

ContractHours::ContractHours(shell::AppContext& ctx) {
  const auto& grid = ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid1"));
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QString service = grid.Cell(kServiceCol, row);
    if (service.size() != 32) continue;
    const QDate date = shell::TextToDate(ctx.shell, grid.Cell(1, row));
    bool ok = false;
    const int hour = service.mid(24, 2).toInt(&ok, 16);
    // Hexadecimal "0A" is stored as 10, while "18" is 24 and is dropped. The contains test keeps
    // the first row of a repeated date.
    if (date.isValid() && ok && hour < 24 && !hours_.contains(date)) hours_.insert(date, hour);
  }
}

void GasDayStartFromArc(shell::AppContext& ctx, const ContractHours& hours, const QDateTime& start) {
  auto& s = ctx.Part<CorReportState>();
  auto& cor = ctx.Part<params::CorrectRecord>();
  s.ContractTextSaved = cor.Text(params::MaskEdit3);
  s.ContractTime = s.ContractTimePrev = shell::TextToTime(ctx.shell, s.ContractTextSaved);
  const int hour = hours.HourOf(start.date().addDays(-1));
  // Without a recorded hour PeriodStart stays put and ContractTime keeps the hour read from
  // MaskEdit3.
  if (hour < 0) return;
  s.ContractTime = s.ContractTimePrev = QTime(hour, 0);
  cor.SetText(params::MaskEdit3, HourText(ctx, s.ContractTime));
  ctx.shell.PeriodStart = QDateTime(ctx.shell.PeriodStart.date(), s.ContractTime);
}

void NextGasDayStart(shell::AppContext& ctx, const ContractHours& hours, QDateTime d) {
  auto& s = ctx.Part<CorReportState>();
  const int hour = hours.HourOf(d.date().addDays(-1));
  if (hour >= 0) s.ContractTime = QTime(hour, 0);
  if (s.ContractTime.isValid() && s.ContractTimePrev.isValid() && s.ContractTime != s.ContractTimePrev) {
    ctx.Part<params::CorrectRecord>().SetText(params::MaskEdit3, HourText(ctx, s.ContractTime));
    // A change from 09:00 to 07:00 gives secsTo = -7200, so 09:00 becomes 07:00. ContractTimePrev
    // then follows, so the next call shifts only on a further change.
    d = d.addSecs(s.ContractTimePrev.secsTo(s.ContractTime));
    s.ContractTimePrev = s.ContractTime;
  }
  s.NextDayStart = d;
}

QDateTime GasDayEnd(shell::AppContext& ctx) {
  return ctx.Part<CorReportState>().NextDayStart.addDays(-1).addSecs(23 * 3600 + 59 * 60);
}

void SetRepPeriodTexts(shell::AppContext& ctx) {
  auto text = [&ctx](const QDateTime& t) {
    return shell::DateToText(ctx.shell, t.date()) + QStringLiteral(" ") + HourText(ctx, t.time());
  };
  auto& s = ctx.Part<CorReportState>();
  s.RepPeriodBegText = text(ctx.shell.PeriodStart);
  s.RepPeriodEndText = text(ctx.shell.PeriodEnd);
}

void RestoreContractText(shell::AppContext& ctx) {
  ctx.Part<params::CorrectRecord>().SetText(params::MaskEdit3, ctx.Part<CorReportState>().ContractTextSaved);
}

}  // namespace reports
