/*
 * Converts between device stamps and date texts by splitting minutes since EpochDate into whole
 * days and the minutes within a day. Decoding runs through StampDate and AppendStampTime, encoding
 * through StampMinutes; EpochDate and the separators in State must be set first.
 */
#include "device_stamps.h"

#include "byte_conv.h"
#include "dates.h"

namespace shell {

QString StampDate(State& s, quint64 minutes) {
  // Cleared here because a stamp of 0 returns before ParseDate could do it.
  s.DateValid = 0;
  if (minutes == 0) return {};
  // Minute 1530 is day 1 with 90 minutes left: 02.01.2000, 01:30.
  return ParseDate(s, s.EpochDate.date().addDays(qint64(minutes / 1440)));
}

void AppendStampTime(const State& s, QString& text, quint64 minutes) {
  const int inDay = int(minutes % 1440);
  AppendTwoDigits(text, inDay / 60);
  text.append(s.TimeSep);
  AppendTwoDigits(text, inDay % 60);
}

namespace {

QString MinutesToText(State& s, quint64 minutes, QStringView gap) {
  const QString date = StampDate(s, minutes);
  if (date.isEmpty()) return {};
  QString text;
  text.reserve(date.size() + gap.size() + 5);
  text.append(date).append(gap);
  AppendStampTime(s, text, minutes);
  return text;
}

// The mask drops the fourth byte read, which is not part of the stamp.
quint32 MinBytes3(const QByteArray& b, qsizetype at) { return Str4ToDWord(b, at) & 0xFFFFFFu; }

// Minutes since EpochDate of a valid date and time; -1 when invalid.
qint64 StampMinutes(State& s, const QString& date, const QString& time) {
  s.DateValid = 0;
  if (!CheckDateTimeText(s, date, time)) return -1;
  const QTime t = s.LastDateTime.time();
  s.DateValid = 1;
  return s.EpochDate.date().daysTo(s.LastDateTime.date()) * 1440 + t.hour() * 60 + t.minute();
}

}  // namespace

QString MinBytesToDateTimeText(State& s, const QByteArray& b, qsizetype at) {
  return MinutesToText(s, MinBytes3(b, at), u" ");
}

QString MinBytesToDateTimePacked(State& s, const QByteArray& b, qsizetype at) {
  return MinutesToText(s, MinBytes3(b, at), u"");
}

QString SecToDateSlashTime(State& s, quint32 seconds) {
  QString text = MinutesToText(s, seconds / 60, u" / ");
  return text.isEmpty() ? QStringLiteral(" / ") : text;
}

QByteArray DateTimeTextToMinBytes(State& s, const QString& date, const QString& time) {
  const qint64 m = StampMinutes(s, date, time);
  // 01.01.2000 00:00 is minute 0 and gives the same bytes as an invalid text; only DateValid tells
  // them apart.
  return DWordToStr4(m < 0 ? 0 : quint32(m));
}

QByteArray DateTimeTextToSecBytes(State& s, const QString& date, const QString& time) {
  const qint64 m = StampMinutes(s, date, time);
  // The latest valid date stays near 1.007 billion seconds, so the product fits 32 bits.
  return DWordToStr4(m < 0 ? 0 : quint32(m * 60));
}

}  // namespace shell
