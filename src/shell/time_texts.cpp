/*
 * Converts between program date-times, counts of minutes or seconds, and their texts. The reading
 * routines rest on TextToDateOr0 and TextToDateTimeOr0, which turn an unreadable text into the
 * zero date-time rather than an error, so callers calculate with that value. The routines for the
 * current moment all go through NowDateTime and so use the clock of the context.
 */
#include "time_texts.h"

#include "app_context.h"
#include "dates.h"
#include "str_routines.h"

namespace shell {

namespace {

int PartNumber(const QString& time, int from) {
  bool ok = false;
  // A text too short for this part yields an empty view, which fails to convert and counts as 0.
  const int v = QStringView(time).mid(from, 2).toInt(&ok);
  return ok && v >= 0 ? v : 0;
}

}  // namespace

QString MinToHHMM(const AppContext& ctx, quint16 minutes) {
  if (minutes == 0) return {};
  // Hours stop at 23 while the minutes run on: 1500 minutes are 25 hours and give "23:00".
  return TwoDigits(qMin(minutes / 60, 23)) + ctx.shell.TimeSep + TwoDigits(minutes % 60);
}

// The parts are taken by position and the character between them is not looked at: "07:45" gives 7
// * 60 + 45 = 465, but "7:45" is misaligned and its first part counts as 0.
quint16 HHMMToMin(const QString& time) { return quint16(PartNumber(time, 0) * 60 + PartNumber(time, 3)); }

QString SecToHHMMSS(qint64 seconds) {
  // Hours are not wrapped into days: 90061 seconds give "25:01:01".
  return TwoDigits(int(seconds / 3600)) + ":" + TwoDigits(int(seconds / 60 % 60)) + ":" +
         TwoDigits(int(seconds % 60));
}

QString SecToMinSecText(const AppContext& ctx, quint16 seconds) {
  QString minUnit = " мин. ", secUnit = " сек.";
  if (ctx.shell.LangUI == 1) {
    minUnit = " хв.  ";
    secUnit = " сек. ";
  } else if (ctx.shell.LangUI == 3) {
    minUnit = " min. ";
    secUnit = " sec. ";
  }
  const QString secPart = TwoDigits(seconds % 60) + secUnit;
  // Below one minute the minutes part is left out; 65 seconds give 1 minute and "05" seconds.
  return seconds >= 60 ? QString::number(seconds / 60) + minUnit + secPart : secPart;
}

QString IntervalToText(const AppContext& ctx, qint64 seconds) {
  const QChar sep = ctx.shell.TimeSep;
  if (seconds < 0) return QString("00") + sep + "00";
  const qint64 days = seconds / 86400;
  // Leftover seconds are cut, not rounded: 90061 seconds are one day and 3661 seconds, which is 61
  // minutes, shown as 01:01.
  const int inDay = int(seconds % 86400) / 60;
  const QString hm = TwoDigits(inDay / 60) + sep + TwoDigits(inDay % 60);
  return days > 0 ? QString::number(days) + "дн. " + hm : hm;
}

// The limit is exclusive: moments exactly 60 seconds apart do not match. The order of the two does
// not matter.
bool WithinMinute(const QDateTime& a, const QDateTime& b) { return qAbs(a.msecsTo(b)) < 60000; }

qint64 DateTimeTextDiff(const AppContext& ctx, const QString& a, const QString& b) {
  const QDateTime ta = TextToDateTimeOr0(ctx, a), tb = TextToDateTimeOr0(ctx, b);
  // Gives 0 unless a is later than b. An unreadable b counts as the zero date-time, so the result
  // is then the whole span since that moment.
  return ta > tb ? tb.secsTo(ta) : 0;
}

QString DateTextMinusDays(const AppContext& ctx, const QString& date, int n) {
  const QDate d = TextToDateOr0(ctx, date).date();
  const QDate zero = ZeroDateTime().date();
  // Subtracts only when the date lies more than n days after the zero date, so the result never
  // falls before it.
  return DateToText(ctx.shell, zero.daysTo(d) > n ? d.addDays(-n) : zero);
}

QString PrevMonthLastDay(const AppContext& ctx, const QString& date) {
  const QDate d = TextToDateOr0(ctx, date).date();
  // Stepping back from day 1 lets the calendar settle month lengths and the year change:
  // 15.03.2024 gives 29.02.2024.
  return DateToText(ctx.shell, QDate(d.year(), d.month(), 1).addDays(-1));
}

QDateTime AddTimeText(const AppContext& ctx, const QString& time, const QDateTime& t) {
  const QTime tm = TextToTime(ctx.shell, time);
  // "01:30" adds 5400 seconds; an unreadable time adds nothing.
  return t.addSecs(tm.isValid() ? QTime(0, 0).secsTo(tm) : 0);
}

QDateTime SubTimeText(const AppContext& ctx, const QString& time, const QDateTime& t) {
  const QTime tm = TextToTime(ctx.shell, time);
  const int secs = tm.isValid() ? QTime(0, 0).secsTo(tm) : 0;
  // The comparison comes before the subtraction so that the result stops at the zero date-time.
  return t > ZeroDateTime().addSecs(secs) ? t.addSecs(-secs) : ZeroDateTime();
}

QString DateTimeTextToDate(const AppContext& ctx, const QString& text) {
  const QDate d = TextToDate(ctx.shell, text.trimmed().section(' ', 0, 0));
  // An unreadable date gives an empty text here, not the zero date.
  return d.isValid() ? DateToText(ctx.shell, d) : QString();
}

QString NormTimeTextHHMM(const AppContext& ctx, const QString& text) {
  QString t = text;
  for (QChar& c : t)
    if (c < '0' || c > '9') c = ctx.shell.TimeSep;
  const QTime tm = TextToTime(ctx.shell, t);
  // The result has ":" whatever TimeSep is; the separator put in above serves only the parsing.
  return tm.isValid() ? tm.toString("HH:mm") : QString();
}

QDateTime TextToDateOr0(const AppContext& ctx, const QString& text) {
  const QDate d = TextToDate(ctx.shell, text);
  return d.isValid() ? ProgDateTime(d) : ZeroDateTime();
}

QDateTime TextToDateTimeOr0(const AppContext& ctx, const QString& text) {
  const QString t = text.trimmed();
  const QDate d = TextToDate(ctx.shell, t.section(' ', 0, 0));
  const QString timePart = t.section(' ', 1).trimmed();
  // A date alone means midnight, but a time that is present and unreadable makes the whole result
  // the zero date-time.
  const QTime tm = timePart.isEmpty() ? QTime(0, 0) : TextToTime(ctx.shell, timePart);
  return d.isValid() && tm.isValid() ? ProgDateTime(d, tm) : ZeroDateTime();
}

QDateTime EpochDateTime() { return ProgDateTime(QDate(2000, 1, 1)); }

QDateTime NowDateTime(const AppContext& ctx) {
  const QDateTime now = ctx.clock().Now();
  // The clock's date and time are taken over as they read, with no zone conversion.
  return ProgDateTime(now.date(), now.time());
}

QString NowDateTimeText(const AppContext& ctx) { return DateTimeToTextHM(NowDateTime(ctx)); }

QString TodayText(const AppContext& ctx) { return NowDateTime(ctx).toString("dd.MM.yyyy"); }

QString NowHHMM(const AppContext& ctx) { return NowDateTime(ctx).toString("HH:mm"); }

QString NowHHMM2(const AppContext& ctx) { return NowHHMM(ctx); }

QString NowHHMMSS(const AppContext& ctx) { return NowDateTime(ctx).toString("HH:mm:ss"); }

QString NowHHMMSS2(const AppContext& ctx) { return NowHHMMSS(ctx); }

QString NowHHMMSSzzz(const AppContext& ctx) {
  QString text;
  AppendNowHHMMSSzzz(text, ctx);
  return text;
}

// Written digit by digit: the link debugger stamps every frame with it.
void AppendNowHHMMSSzzz(QString& text, const AppContext& ctx) {
  const QTime t = NowDateTime(ctx).time();
  if (!t.isValid()) return;
  // 12 is the length of "HH:mm:ss.zzz".
  text.reserve(text.size() + 12);
  AppendTwoDigits(text, t.hour());
  text += QLatin1Char(':');
  AppendTwoDigits(text, t.minute());
  text += QLatin1Char(':');
  AppendTwoDigits(text, t.second());
  text += QLatin1Char('.');
  // Three digits are written as two and one: 45 ms give "04" and then "5".
  AppendTwoDigits(text, t.msec() / 10);
  text += QChar(u'0' + t.msec() % 10);
}

QString DateTimeToTextHM(const QDateTime& t) { return t.toString("dd.MM.yyyy HH:mm"); }

QString DateTimeToTextHMS(const QDateTime& t) { return t.toString("dd.MM.yyyy HH:mm:ss"); }

}  // namespace shell
