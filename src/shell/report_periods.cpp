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

// The contract hour and day in force for the date: those of the parameters window for the
// corrector read there, else those stored with the database report's corrector.
struct Contract {
  QTime hour;
  QString day;
  bool known = false;
};

Contract ContractOf(AppContext& ctx, const QDate& date) {
  State& s = ctx.shell;
  const Hooks& hooks = ctx.Part<Hooks>();
  Contract c{TextToTime(s, TrimSpaces(HookText(hooks.ContractHourText))), HookText(hooks.ContractDayText),
             hooks.CorNumKnown && hooks.CorNumKnown()};
  if (c.known && c.hour.isValid()) return c;
  if (!hooks.StoredContract) return c;
  const auto [hour, day] = hooks.StoredContract(date);
  const QTime stored = TextToTime(s, TrimSpaces(hour));
  if (!stored.isValid()) return c;
  return {stored, day, true};
}

// The date of the text with the corrector known and its contract hour read; else the
// message and an invalid date.
QDate AcceptedDate(AppContext& ctx, const QString& text, Contract* contract) {
  State& s = ctx.shell;
  const QString norm = ParseDateText(s, text);
  if (norm.isEmpty()) {
    ctx.ui().Message(DateFormatError(s.LangUI) + text, UiPort::Icon::Error);
    return {};
  }
  const QDate date = TextToDate(s, norm);
  *contract = ContractOf(ctx, date);
  if (!contract->known || !contract->hour.isValid()) {
    ctx.ui().Message(kNoCorrectorInfo, UiPort::Icon::Warning);
    return {};
  }
  return date;
}

}  // namespace

bool SetGasDayPeriod(AppContext& ctx, const QString& date) {
  Contract contract;
  const QDate day = AcceptedDate(ctx, date, &contract);
  if (!day.isValid()) return false;
  State& s = ctx.shell;
  s.PeriodStart = ProgDateTime(day, contract.hour);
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
  const QDate parsed = TextToDate(ctx.shell, ParseDateText(ctx.shell, date));
  bool isNumber = false;
  const qint8 d = qint8(RemoveSpaces(ContractOf(ctx, parsed).day).toLongLong(&isNumber));
  if (!isNumber) {
    ctx.ui().Message(kNoCorrectorInfo, UiPort::Icon::Warning);
    return false;
  }
  Contract contract;
  const QDate day = AcceptedDate(ctx, date, &contract);
  if (!day.isValid()) return false;
  const QTime hour = contract.hour;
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
