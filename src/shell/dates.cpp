/*
 * Converts dates and times between text and Qt values, keeping the separators and the outcome of
 * the last parse in State. InitDateHelpers has to run before the text conversions, because they
 * read DateSep and TimeSep. ParseDateText is the lenient parser, and its groups in DateDay,
 * DateMonth and DateYear last only until the next parse; the Check and Same functions build on it.
 * TextToDate and TextToTime are strict and leave State unchanged.
 */
#include "dates.h"

#include <QStringList>

#include "str_routines.h"

namespace shell {

namespace {

const QDate kFirstDate(2000, 1, 1);
// Three bytes hold at most 16777215 minutes, which is 11650 full days of 1440; 01.01.2000 plus
// 11650 days is 24.11.2031.
const QDate kLastDate(2031, 11, 24);  // the last day of the 3-byte minute stamp

QChar FirstNonDigit(const QString& s, QChar fallback) {
  for (QChar c : s)
    if (c < '0' || c > '9') return c;
  return fallback;
}

// The parts of a text split at `sep`, each a non-empty number; empty list otherwise.
QList<int> Numbers(const QString& text, QChar sep) {
  QList<int> r;
  for (const QString& part : text.split(sep)) {
    bool ok = false;
    const int v = part.toInt(&ok);
    if (!ok || part.isEmpty() || part.startsWith('-') || part.startsWith('+')) return {};
    r << v;
  }
  return r;
}

// TimeSep must be set before this runs: both texts are built with it and TextToTime splits at it.
void SetDayTimes(State& s) {
  s.DayEndTime = TextToTime(s, QString("23") + s.TimeSep + "00").addSecs(59 * 60);
  s.OneHourTime = TextToTime(s, QString("01") + s.TimeSep + "00");
}

}  // namespace

QDateTime ProgDateTime(QDate date, QTime time) { return QDateTime(date, time, Qt::UTC); }

QDateTime ZeroDateTime() { return ProgDateTime(QDate(1899, 12, 30)); }

QString TwoDigits(int v) {
  // AppendTwoDigits makes exactly two characters by arithmetic on '0', so a value outside 0 to 99
  // would give characters that are not digits.
  if (v < 0 || v > 99) return PadLeft('0', QString::number(v), 2);
  QString text;
  text.reserve(2);
  AppendTwoDigits(text, v);
  return text;
}

void AppendTwoDigits(QString& text, int v) { text.append(QChar(u'0' + v / 10)).append(QChar(u'0' + v % 10)); }

void InitDateHelpers(State& s) {
  // The program works in its own notation "dd.MM.yyyy" and "HH:mm:ss" whatever the locale.
  s.DateSep = FirstNonDigit(QDate::currentDate().toString("dd.MM.yyyy"), '.');
  s.TimeSep = FirstNonDigit(QTime::currentTime().toString("HH:mm:ss"), ':');
  SetDayTimes(s);
  s.EpochDate = ProgDateTime(TextToDate(s, QString("01") + s.DateSep + "01" + s.DateSep + "2000"));
}

bool CheckTimeSepColon(State& s) {
  s.TimeSep = FirstNonDigit(QTime::currentTime().toString("HH:mm:ss"), ':');
  // On this return TimeSep is already replaced, while DayEndTime and OneHourTime keep their
  // earlier values.
  if (s.TimeSep != ':') return false;
  SetDayTimes(s);
  return true;
}

QString ParseDateText(State& s, const QString& text) {
  s.DateDay.clear();
  s.DateMonth.clear();
  s.DateYear.clear();
  s.DateValid = 0;
  if (text.isEmpty()) return {};
  QString groups[3];
  const int keep[3] = {2, 2, 4};
  int g = 0;
  for (QChar c : text) {
    if (c >= '0' && c <= '9') {
      if (g < 3 && groups[g].size() < keep[g]) groups[g] += c;
    } else {
      // Two separators in a row leave a group empty, and digits after the third group are dropped,
      // so "1.2.2024 10:30" still reads as 01.02.2024.
      ++g;
    }
  }
  // "24" becomes "2024"; a full year such as "2024" is above 100 and stays.
  if (!groups[2].isEmpty() && groups[2].toInt() <= 100) groups[2] = ("20" + groups[2]).left(4);
  s.DateDay = groups[0];
  s.DateMonth = groups[1];
  s.DateYear = groups[2];
  const int day = groups[0].toInt(), month = groups[1].toInt();
  if (day < 1 || day > 31 || month < 1 || month > 12 || groups[2].isEmpty()) return {};
  const QDate date(groups[2].toInt(), month, day);
  if (!date.isValid() || date < kFirstDate || date > kLastDate) return {};
  s.DateValid = 1;
  return TwoDigits(day) + s.DateSep + TwoDigits(month) + s.DateSep + groups[2];
}

QString ParseDate(State& s, QDate date) {
  const bool digitSep = s.DateSep >= u'0' && s.DateSep <= u'9';
  // A separator that is itself a digit would run into the groups when parsed, and the direct way
  // below assumes a four-digit year; such dates take the way through the text to get the same
  // fields.
  if (!date.isValid() || date.year() < 1000 || date.year() > 9999 || digitSep) return ParseDateText(s, DateToText(s, date));
  // Four-digit year, day and month in range: the text's groups are the date's own numbers.
  s.DateDay = TwoDigits(date.day());
  s.DateMonth = TwoDigits(date.month());
  s.DateYear = QString::number(date.year());
  s.DateValid = 0;
  if (date < kFirstDate || date > kLastDate) return {};
  s.DateValid = 1;
  QString text;
  text.reserve(s.DateDay.size() + s.DateMonth.size() + s.DateYear.size() + 2);
  text.append(s.DateDay).append(s.DateSep).append(s.DateMonth).append(s.DateSep).append(s.DateYear);
  return text;
}

bool CheckDateText(State& s, const QString& date) {
  const QString norm = ParseDateText(s, date);
  if (norm.isEmpty()) return false;
  s.LastDate = ProgDateTime(TextToDate(s, norm));
  return true;
}

bool CheckDateTimeText(State& s, const QString& date, const QString& time) {
  const QString norm = ParseDateText(s, date);
  const QTime t = TextToTime(s, time);
  if (norm.isEmpty() || !t.isValid()) {
    // ParseDateText has set DateValid to 1 when only the time is bad, so it is cleared again here.
    s.DateValid = 0;
    return false;
  }
  s.LastDateTime = ProgDateTime(TextToDate(s, norm), t);
  return true;
}

bool SameDateText(State& s, const QString& a, const QString& b) {
  const QString na = ParseDateText(s, a);
  const QString nb = ParseDateText(s, b);
  // Two invalid texts both normalise to the empty text; the test keeps them from counting as the
  // same date.
  return !na.isEmpty() && na == nb;
}

bool SameMonthText(State& s, const QString& a, const QString& b) {
  if (ParseDateText(s, a).isEmpty()) return false;
  // Taken before b is parsed, because that parse overwrites DateMonth and DateYear.
  const QString monthA = s.DateMonth + s.DateSep + s.DateYear;
  if (ParseDateText(s, b).isEmpty()) return false;
  return monthA == s.DateMonth + s.DateSep + s.DateYear;
}

QDate TextToDate(const State& s, const QString& text) {
  const QList<int> n = Numbers(text.trimmed(), s.DateSep);
  if (n.size() != 3) return {};
  // QDate refuses an impossible day such as 31.02 and comes out invalid; the range of kFirstDate
  // to kLastDate is not checked here.
  return QDate(n[2] < 100 ? 2000 + n[2] : n[2], n[1], n[0]);
}

QTime TextToTime(const State& s, const QString& text) {
  const QList<int> n = Numbers(text.trimmed(), s.TimeSep);
  if (n.size() != 2 && n.size() != 3) return {};
  return QTime(n[0], n[1], n.size() == 3 ? n[2] : 0);
}

QString DateToText(const State& s, QDate date) {
  return TwoDigits(date.day()) + s.DateSep + TwoDigits(date.month()) + s.DateSep +
         PadLeft('0', QString::number(date.year()), 4);
}

}  // namespace shell
