#pragma once
#include <QDateTime>
#include <QString>

namespace shell {

class AppContext;

// Time texts and date arithmetic in the program's notation. Date-times are program
// date-times (ProgDateTime); intervals are whole seconds. Texts that are no date or time
// count as the date-time 0 (ZeroDateTime) or give the empty text, as stated.

// Minutes -> hours TimeSep minutes; hours above 23 shown as 23; empty for 0.
QString MinToHHMM(const AppContext& ctx, quint16 minutes);
// Characters 1-2 x 60 + characters 4-5 (0 for a part that is no number).
quint16 HHMMToMin(const QString& time);
// "hh:mm:ss", hours not capped.
QString SecToHHMMSS(qint64 seconds);
// "m мин. ss сек." in the interface language; only the seconds part under a minute.
QString SecToMinSecText(const AppContext& ctx, quint16 seconds);
// "hh:mm" of the whole minutes, with whole days "Nдн. hh:mm"; "00:00" when negative.
QString IntervalToText(const AppContext& ctx, qint64 seconds);
// b - a is less than one minute either way.
bool WithinMinute(const QDateTime& a, const QDateTime& b);
// a - b in seconds when a is later than b, else 0.
qint64 DateTimeTextDiff(const AppContext& ctx, const QString& a, const QString& b);
// The date text of date - n days; "30.12.1899" (day 0) when the date is day n or earlier.
QString DateTextMinusDays(const AppContext& ctx, const QString& date, int n);
// The last day of the month before the date's month.
QString PrevMonthLastDay(const AppContext& ctx, const QString& date);
// t + the time of day; SubTimeText: t - the time when t is greater, else the date-time 0.
QDateTime AddTimeText(const AppContext& ctx, const QString& time, const QDateTime& t);
QDateTime SubTimeText(const AppContext& ctx, const QString& time, const QDateTime& t);
// The date part of a date-time text; empty when it is none.
QString DateTimeTextToDate(const AppContext& ctx, const QString& text);
// Every non-digit read as TimeSep, written "HH:mm"; empty when it is no time.
QString NormTimeTextHHMM(const AppContext& ctx, const QString& text);
// The date / date-time of "dd.MM.yyyy[ HH:mm[:ss]]"; the date-time 0 for the empty text
// or a text that is none.
QDateTime TextToDateOr0(const AppContext& ctx, const QString& text);
QDateTime TextToDateTimeOr0(const AppContext& ctx, const QString& text);
QDateTime EpochDateTime();

// Now from the context's clock.
QDateTime NowDateTime(const AppContext& ctx);
QString NowDateTimeText(const AppContext& ctx);  // "dd.MM.yyyy HH:mm"
QString TodayText(const AppContext& ctx);        // "dd.MM.yyyy"
QString NowHHMM(const AppContext& ctx);
QString NowHHMM2(const AppContext& ctx);
QString NowHHMMSS(const AppContext& ctx);
QString NowHHMMSS2(const AppContext& ctx);
QString NowHHMMSSzzz(const AppContext& ctx);  // exchange and debug logs
void AppendNowHHMMSSzzz(QString& text, const AppContext& ctx);
QString DateTimeToTextHM(const QDateTime& t);   // "dd.MM.yyyy HH:mm"
QString DateTimeToTextHMS(const QDateTime& t);  // "dd.MM.yyyy HH:mm:ss"

}  // namespace shell
