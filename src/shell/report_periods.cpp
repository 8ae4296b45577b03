#include "report_periods.h"

#include "app_context.h"
#include "caption_tables.h"
#include "dates.h"
#include "hooks.h"
#include "str_routines.h"

namespace shell {

namespace {

const QString kNoCorrectorInfo = QStringLiteral("НЕТ ИНФОРМАЦИИ ПАРАМЕТРОВ КОРРЕКТОРА");

QString DateFormatError(quint8 lang) { return ReportCaps.Text(38, lang); }

QString HookText(const std::function<QString()>& slot) { return slot ? slot() : QString(); }

// The date of the text with the corrector known and its contract hour read; else the
// message and an invalid date.
QDate AcceptedDate(AppContext& ctx, const QString& text, QTime* hour) {
  State& s = ctx.shell;
  const QString norm = ParseDateText(s, text);
  if (norm.isEmpty()) {
    ctx.ui().Message(DateFormatError(s.LangUI) + text, UiPort::Icon::Error);
    return {};
  }
  const Hooks& hooks = ctx.Part<Hooks>();
  *hour = TextToTime(s, TrimSpaces(HookText(hooks.ContractHourText)));
  if (!(hooks.CorNumKnown && hooks.CorNumKnown()) || !hour->isValid()) {
    ctx.ui().Message(kNoCorrectorInfo, UiPort::Icon::Warning);
    return {};
  }
  return TextToDate(s, norm);
}

}  // namespace

bool SetGasDayPeriod(AppContext& ctx, const QString& date) {
  QTime hour;
  const QDate day = AcceptedDate(ctx, date, &hour);
  if (!day.isValid()) return false;
  State& s = ctx.shell;
  s.PeriodStart = ProgDateTime(day, hour);
  s.PeriodEnd = s.PeriodStart.addSecs(QTime(0, 0).secsTo(s.DayEndTime));
  return true;
}

bool SetDaysPeriod(AppContext& ctx, const QString& from, const QString& to) {
  if (!SetGasDayPeriod(ctx, from)) return false;
  const QDateTime start = ctx.shell.PeriodStart;
  if (!SetGasDayPeriod(ctx, to) || start > ctx.shell.PeriodStart) return false;
  ctx.shell.PeriodStart = start;
  return true;
}

bool SetMonthPeriod(AppContext& ctx, const QString& date) {
  bool isNumber = false;
  const QString dayText = RemoveSpaces(HookText(ctx.Part<Hooks>().ContractDayText));
  const qint8 d = qint8(dayText.toLongLong(&isNumber));
  if (!isNumber) {
    ctx.ui().Message(kNoCorrectorInfo, UiPort::Icon::Warning);
    return false;
  }
  QTime hour;
  const QDate day = AcceptedDate(ctx, date, &hour);
  if (!day.isValid()) return false;
  if (d < -11 || d > 28) {
    ctx.ui().Message(kNoCorrectorInfo, UiPort::Icon::Warning);
    return false;
  }
  const QDate first(day.year(), day.month(), 1);
  const QDate next = first.addMonths(1), prev = first.addMonths(-1);
  QDate from, to;  // the period runs from `from` at the contract hour to `to` at it, less a minute
  if (d <= 0) {
    from = first.addDays(-1 + d);
    to = next.addDays(d - 1);
  } else if (d <= 15) {
    from = first.addDays(d - 1);
    to = next.addDays(d - 1);
  } else {
    from = prev.addDays(d - 1);
    to = first.addDays(d - 1);
  }
  ctx.shell.PeriodStart = ProgDateTime(from, hour);
  ctx.shell.PeriodEnd = ProgDateTime(to, hour).addSecs(-60);
  return true;
}

}  // namespace shell
