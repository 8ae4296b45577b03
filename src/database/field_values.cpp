#include "field_values.h"

#include "shell/dates.h"
#include "shell/state.h"

namespace database {
namespace {

const QString kDate = QStringLiteral("yyyy-MM-dd");
const QString kTime = QStringLiteral("HH:mm:ss");
const QString kDateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

bool IsText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

std::optional<QVariant> IntegerOf(const QVariant& v) {
  bool ok = false;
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
  date = shell::TextToDate(s, blank < 0 ? t : t.left(blank));
  time = blank < 0 ? QTime(0, 0) : shell::TextToTime(s, t.mid(blank + 1));
  return date.isValid() && time.isValid();
}

std::optional<QVariant> DateOf(const shell::State& s, const QVariant& v) {
  QDate d;
  if (v.typeId() == QMetaType::QDate) d = v.toDate();
  else if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime().date();
  else if (IsText(v)) d = shell::TextToDate(s, v.toString());
  if (!d.isValid()) return std::nullopt;
  return QVariant(StoredDate(d));
}

std::optional<QVariant> TimeOf(const shell::State& s, const QVariant& v) {
  QTime t;
  if (v.typeId() == QMetaType::QTime) t = v.toTime();
  else if (v.typeId() == QMetaType::QDateTime) t = v.toDateTime().time();
  else if (IsText(v)) t = shell::TextToTime(s, v.toString());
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
    return std::nullopt;
  }
  if (!d.isValid() || !t.isValid()) return std::nullopt;
  return QVariant(StoredDateTime(QDateTime(d, t, Qt::UTC)));
}

}  // namespace

QString StoredDate(QDate d) { return d.toString(kDate); }
QString StoredTime(QTime t) { return t.toString(kTime); }
QString StoredDateTime(const QDateTime& t) { return t.date().toString(kDate) + u' ' + t.time().toString(kTime); }
QDate DateOfStored(const QString& s) { return QDate::fromString(s, kDate); }
QTime TimeOfStored(const QString& s) { return QTime::fromString(s, kTime); }

QDateTime DateTimeOfStored(const QString& s) {
  const QDateTime t = QDateTime::fromString(s, kDateTime);
  return t.isValid() ? shell::ProgDateTime(t.date(), t.time()) : QDateTime();
}

std::optional<QVariant> ToStored(const shell::State& s, FieldType type, int size, const QVariant& value) {
  if (value.isNull() || (IsText(value) && value.toString().isEmpty())) return QVariant();
  switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer: return IntegerOf(value);
    case FieldType::Float:
    case FieldType::Currency: return FloatOf(value);
    case FieldType::Text: {
      const QString text = value.toString();
      return QVariant(size > 0 ? text.left(size) : text);
    }
    case FieldType::Date: return DateOf(s, value);
    case FieldType::Time: return TimeOf(s, value);
    case FieldType::DateTime: return DateTimeOf(s, value);
    case FieldType::None: break;
  }
  return std::nullopt;
}

QString FloatText(double v) {
  QString text = QString::number(v, 'g', 15);
  const qsizetype e = text.indexOf(u'e');
  if (e < 0) return text;
  QString exponent = text.mid(e + 1);
  const bool negative = exponent.startsWith(u'-');
  exponent.remove(0, 1);
  while (exponent.size() > 1 && exponent.startsWith(u'0')) exponent.remove(0, 1);
  return text.left(e) + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
}

QString DisplayText(FieldType type, const QVariant& stored) {
  if (stored.isNull()) return {};
  switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer: return QString::number(stored.toLongLong());
    case FieldType::Float:
    case FieldType::Currency: return FloatText(stored.toDouble());
    case FieldType::Date: {
      const QDate d = DateOfStored(stored.toString());
      return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : stored.toString();
    }
    case FieldType::Time: {
      const QTime t = TimeOfStored(stored.toString());
      return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : stored.toString();
    }
    case FieldType::DateTime: {
      const QDateTime t = DateTimeOfStored(stored.toString());
      if (!t.isValid()) return stored.toString();
      const QString date = t.date().toString(QStringLiteral("dd.MM.yyyy"));
      return t.time() == QTime(0, 0) ? date : date + u' ' + t.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case FieldType::Text:
    case FieldType::None: break;
  }
  return stored.toString();
}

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
