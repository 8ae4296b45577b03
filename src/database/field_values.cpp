/*
 * Converts field values in both directions between the program's notation and the stored ISO
 * texts. ToStored picks a converter by field type, and each converter accepts a text or a matching
 * Qt type and ends in the Stored... functions. DisplayText and TypedValue go the other way,
 * parsing the stored text through DateAt and TimeAt. The common fixed-width forms are handled
 * digit by digit, and the shell's slower reading is used only for a program text that does not fit
 * them.
 */
#include "field_values.h"

#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/state.h"

namespace database {
namespace {

// Fixed-width decimal fields, written and read without the locale machinery: these run for
// every date field of every record.
void Put(QChar*& p, int v, int width) {
  // Fills from the right and pads with zeros: 7 in width 2 gives "07". Digits beyond the width are
  // dropped and a sign is not handled, so callers must pass a value that fits.
  for (int i = width - 1; i >= 0; --i) {
    p[i] = QChar(u'0' + v % 10);
    v /= 10;
  }
  p += width;
}

// The number of `width` digits at pos; -1 when one is no digit.
int Digits(QStringView t, qsizetype pos, int width) {
  int v = 0;
  // There is no bounds check here; DateAt and TimeAt test the length of the text before they call.
  for (qsizetype i = pos; i < pos + width; ++i) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    v = v * 10 + (c - u'0');
  }
  return v;
}

// d1 d2 sep m1 m2 sep y1..y4 (the program's dates) or y1..y4 sep m1 m2 sep d1 d2 (stored).
QDate DateAt(QStringView t, QChar sep, bool iso) {
  // The index of the first separator, with the second three further on. For "2024-03-05" they are
  // at 4 and 7 and the month starts at 5; for "05.03.2024" they are at 2 and 5 and the month
  // starts at 3.
  const int a = iso ? 4 : 2;
  if (t.size() != 10 || t[a] != sep || t[a + 3] != sep) return {};
  const int y = iso ? Digits(t, 0, 4) : Digits(t, 6, 4);
  const int m = Digits(t, a + 1, 2);
  const int d = iso ? Digits(t, 8, 2) : Digits(t, 0, 2);
  // Digits that form no calendar date, such as 31.02, give an invalid QDate, so callers have to
  // test isValid.
  return y < 0 || m < 0 || d < 0 ? QDate() : QDate(y, m, d);
}

// HH sep mm [sep ss]
QTime TimeAt(QStringView t, QChar sep) {
  // Five characters are HH:mm and leave the seconds at 0; eight need the second separator as well.
  if ((t.size() != 5 && t.size() != 8) || t[2] != sep || (t.size() == 8 && t[5] != sep)) return {};
  const int h = Digits(t, 0, 2), m = Digits(t, 3, 2), sec = t.size() == 8 ? Digits(t, 6, 2) : 0;
  return h < 0 || m < 0 || sec < 0 ? QTime() : QTime(h, m, sec);
}

// The program's notation: the usual forms at once, any other through the shell's reading.
QDate ProgDate(const shell::State& s, const QString& text) {
  const QDate d = DateAt(text, s.DateSep, false);
  return d.isValid() ? d : shell::TextToDate(s, text);
}

QTime ProgTime(const shell::State& s, const QString& text) {
  const QTime t = TimeAt(text, s.TimeSep);
  return t.isValid() ? t : shell::TextToTime(s, text);
}

QString ShownDate(QDate d) {
  QString text(10, Qt::Uninitialized);
  QChar* p = text.data();
  Put(p, d.day(), 2);
  *p++ = u'.';
  Put(p, d.month(), 2);
  *p++ = u'.';
  Put(p, d.year(), 4);
  return text;
}

QString ShownTime(QTime t) {
  // The text starts uninitialized, so the writes below must fill exactly its eight characters.
  // StoredTime uses this form too, since shown and stored times look the same.
  QString text(8, Qt::Uninitialized);
  QChar* p = text.data();
  Put(p, t.hour(), 2);
  *p++ = u':';
  Put(p, t.minute(), 2);
  *p++ = u':';
  Put(p, t.second(), 2);
  return text;
}

// "dd.MM.yyyy", with " HH:mm:ss" unless the time is midnight, in one text.
QString ShownDateTime(QDate d, QTime t) {
  const bool midnight = t == QTime(0, 0);
  // 10 characters for the date alone, or 10 + 1 + 8 = 19 with the blank and the time.
  QString text(midnight ? 10 : 19, Qt::Uninitialized);
  QChar* p = text.data();
  Put(p, d.day(), 2);
  *p++ = u'.';
  Put(p, d.month(), 2);
  *p++ = u'.';
  Put(p, d.year(), 4);
  if (midnight) return text;
  *p++ = u' ';
  Put(p, t.hour(), 2);
  *p++ = u':';
  Put(p, t.minute(), 2);
  *p++ = u':';
  Put(p, t.second(), 2);
  return text;
}

// The date and the time of a stored date-time "yyyy-MM-dd HH:mm:ss"; false when it is none.
bool SplitStored(QStringView s, QDate& d, QTime& t) {
  // With the length fixed at 19, the part after the blank is always eight characters, so a stored
  // time without seconds is not accepted.
  if (s.size() != 19 || s[10] != u' ') return false;
  d = DateAt(s.left(10), u'-', true);
  t = TimeAt(s.mid(11), u':');
  return d.isValid() && t.isValid();
}

// Guards Put, which can write only four digits and no sign for a year.
bool FourDigitYear(QDate d) { return d.isValid() && d.year() >= 0 && d.year() <= 9999; }

bool IsText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

std::optional<QVariant> IntegerOf(const QVariant& v) {
  bool ok = false;
  // A text may have blanks around it but must be a whole number: " 12 " gives 12, while "12.5"
  // does not convert.
  const qint64 n = IsText(v) ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return QVariant(n);
}

std::optional<QVariant> FloatOf(const QVariant& v) {
  bool ok = false;
  const double d = IsText(v) ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
  if (!ok || !qIsFinite(d)) return std::nullopt;
  return QVariant(d);
}

// "dd.MM.yyyy" with an optional time after a blank.
bool SplitDateTime(const shell::State& s, const QString& text, QDate& date, QTime& time) {
  const QString t = text.trimmed();
  const qsizetype blank = t.indexOf(u' ');
  date = ProgDate(s, blank < 0 ? t : t.left(blank));
  // A date without a blank after it means midnight: "05.03.2024" is stored as "2024-03-05
  // 00:00:00".
  time = blank < 0 ? QTime(0, 0) : ProgTime(s, t.mid(blank + 1));
  return date.isValid() && time.isValid();
}

std::optional<QVariant> DateOf(const shell::State& s, const QVariant& v) {
  QDate d;
  if (v.typeId() == QMetaType::QDate) d = v.toDate();
  else if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime().date();
  else if (IsText(v)) d = ProgDate(s, v.toString());
  // A value of any other type has left d invalid and ends here as not convertible.
  if (!d.isValid()) return std::nullopt;
  return QVariant(StoredDate(d));
}

std::optional<QVariant> TimeOf(const shell::State& s, const QVariant& v) {
  QTime t;
  if (v.typeId() == QMetaType::QTime) t = v.toTime();
  else if (v.typeId() == QMetaType::QDateTime) t = v.toDateTime().time();
  else if (IsText(v)) t = ProgTime(s, v.toString());
  if (!t.isValid()) return std::nullopt;
  return QVariant(StoredTime(t));
}

std::optional<QVariant> DateTimeOf(const shell::State& s, const QVariant& v) {
  QDate d;
  QTime t;
  if (v.typeId() == QMetaType::QDateTime) {
    d = v.toDateTime().date();
    t = v.toDateTime().time();
  } else if (v.typeId() == QMetaType::QDate) {
    d = v.toDate();
    t = QTime(0, 0);
  } else if (!IsText(v) || !SplitDateTime(s, v.toString(), d, t)) {
    // A bare QTime ends here as well, because it has no date to go with it.
    return std::nullopt;
  }
  if (!d.isValid() || !t.isValid()) return std::nullopt;
  // UTC has no daylight-saving gaps, so no wall-clock time is invalid or shifted on its way into
  // the text.
  return QVariant(StoredDateTime(QDateTime(d, t, Qt::UTC)));
}

}  // namespace

QString StoredDate(QDate d) {
  // Years outside 0 to 9999 go through Qt's formatting; an invalid date gives an empty text.
  if (!FourDigitYear(d)) return d.toString(QStringLiteral("yyyy-MM-dd"));
  QString text(10, Qt::Uninitialized);
  QChar* p = text.data();
  Put(p, d.year(), 4);
  *p++ = u'-';
  Put(p, d.month(), 2);
  *p++ = u'-';
  Put(p, d.day(), 2);
  return text;
}

QString StoredTime(QTime t) { return t.isValid() ? ShownTime(t) : QString(); }

QString StoredDateTime(const QDateTime& t) { return StoredDate(t.date()) + u' ' + StoredTime(t.time()); }

QDate DateOfStored(const QString& s) { return DateAt(s, u'-', true); }

// TimeAt would also take "HH:mm", but the stored form always has seconds, hence the length test.
QTime TimeOfStored(const QString& s) { return s.size() == 8 ? TimeAt(s, u':') : QTime(); }

QDateTime DateTimeOfStored(const QString& s) {
  QDate d;
  QTime t;
  return SplitStored(s, d, t) ? shell::ProgDateTime(d, t) : QDateTime();
}

std::optional<QVariant> ToStored(const shell::State& s, FieldType type, int size, QVariant value) {
  // The returned QVariant() is a successful conversion to null, unlike nullopt, which means
  // failure. A text of blanks is not empty and goes on to the type's own conversion, where a
  // number field refuses it.
  if (value.isNull() || (IsText(value) && static_cast<const QString*>(value.constData())->isEmpty())) return QVariant();
  switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer: return IntegerOf(value);
    case FieldType::Float:
    case FieldType::Currency: return FloatOf(value);
    case FieldType::Text: {
      if (IsText(value) && (size <= 0 || static_cast<const QString*>(value.constData())->size() <= size))
        return value;
      const QString text = value.toString();
      // With size 5, "abcdefg" is stored as "abcde"; size 0 sets no limit.
      return QVariant(size > 0 ? text.left(size) : text);
    }
    case FieldType::Date: return DateOf(s, value);
    case FieldType::Time: return TimeOf(s, value);
    case FieldType::DateTime: return DateTimeOf(s, value);
    case FieldType::None: break;
  }
  return std::nullopt;
}

QString DisplayText(FieldType type, const QVariant& stored) {
  if (stored.isNull()) return {};
  switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer: return QString::number(stored.toLongLong());
    case FieldType::Float:
    case FieldType::Currency: return shell::FloatToGeneral(stored.toDouble(), 15);
    case FieldType::Date: {
      const QDate d = DateOfStored(stored.toString());
      // A stored text that does not parse is shown as it stands instead of vanishing, as in the
      // time and date-time cases below.
      return FourDigitYear(d) ? ShownDate(d) : stored.toString();
    }
    case FieldType::Time: {
      const QTime t = TimeOfStored(stored.toString());
      return t.isValid() ? ShownTime(t) : stored.toString();
    }
    case FieldType::DateTime: {
      const QString text = stored.toString();
      QDate d;
      QTime t;
      return SplitStored(text, d, t) ? ShownDateTime(d, t) : text;
    }
    case FieldType::Text:
    case FieldType::None: break;
  }
  return stored.toString();
}

// Unlike DisplayText, this does not pass on unreadable content: a bad date, time or date-time
// becomes an invalid value, and a non-numeric text in a number field becomes 0.
QVariant TypedValue(FieldType type, const QVariant& stored) {
  if (stored.isNull()) return {};
  switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer: return stored.toLongLong();
    case FieldType::Float:
    case FieldType::Currency: return stored.toDouble();
    case FieldType::Date: return DateOfStored(stored.toString());
    case FieldType::Time: return TimeOfStored(stored.toString());
    case FieldType::DateTime: return DateTimeOfStored(stored.toString());
    case FieldType::Text:
    case FieldType::None: break;
  }
  return stored.toString();
}

}  // namespace database
