/*
 * Builds fixed-width digit stamps for file names from the context's clock, each longer stamp
 * extending the year-and-month one.
 */
#include "file_stamps.h"

#include "app_context.h"
#include "dates.h"
#include "hooks.h"

namespace shell {

namespace {

// 2024 becomes 24, while a year up to 99 is used as it stands.
QString YearMonth(QDate d) { return TwoDigits(d.year() > 99 ? d.year() - 2000 : d.year()) + TwoDigits(d.month()); }

QString YearMonthDay(QDate d) { return YearMonth(d) + TwoDigits(d.day()); }

}  // namespace

QString StampYYMM(const AppContext& ctx) { return YearMonth(ctx.clock().Now().date()); }

QString StampYYMMDD(const AppContext& ctx) { return YearMonthDay(ctx.clock().Now().date()); }

QString StampYYMMDDhhmmss(const AppContext& ctx) {
  // One clock reading serves both date and time, so a stamp taken around midnight cannot mix two
  // days.
  const QDateTime now = ctx.clock().Now();
  const QTime t = now.time();
  return YearMonthDay(now.date()) + TwoDigits(t.hour()) + TwoDigits(t.minute()) + TwoDigits(t.second());
}

QString CorNumDateStem(AppContext& ctx) {
  const auto& slot = ctx.Part<Hooks>().CorNumText;
  const QString number = slot ? slot() : QString();
  return (number.size() < 6 ? QStringLiteral("000000") : number.left(6)) + "_" + StampYYMMDD(ctx);
}

}  // namespace shell
