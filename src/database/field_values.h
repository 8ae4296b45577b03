#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "field_defs.h"

namespace shell {
struct State;
}

namespace database {

// The one conversion between the program's values and what a table file stores. Dates and
// times are stored as ISO texts ("yyyy-MM-dd", "HH:mm:ss", "yyyy-MM-dd HH:mm:ss"), so that
// comparisons and ranges work; numbers as numbers; texts as texts.

QString StoredDate(QDate d);
QString StoredTime(QTime t);
QString StoredDateTime(const QDateTime& t);  // the wall-clock value, never shifted by a zone
QDate DateOfStored(const QString& s);
QTime TimeOfStored(const QString& s);
QDateTime DateTimeOfStored(const QString& s);  // a program date-time (shell::ProgDateTime)

// The stored form of a value for a field of the type: a text in the program's notation
// ("dd.MM.yyyy", "HH:mm[:ss]", "dd.MM.yyyy[ HH:mm[:ss]]", numbers with "."), or a QDate,
// QTime, QDateTime or number (a date field takes a date-time's date, a time field its time).
// An empty text stores nothing (null). A text field keeps at most size characters when size
// is not 0. nullopt when the value does not convert.
// The value is taken by value: a text that fits its field is stored as it is, without a copy.
std::optional<QVariant> ToStored(const shell::State& s, FieldType type, int size, QVariant value);

// The text the program shows for a stored value: dates "dd.MM.yyyy", times "HH:mm:ss",
// date-times "dd.MM.yyyy HH:mm:ss" without the time at exactly midnight, numbers with ".";
// empty for null.
QString DisplayText(FieldType type, const QVariant& stored);
// The stored value as qint64, double, QString, QDate, QTime or a program date-time; null
// stays null.
QVariant TypedValue(FieldType type, const QVariant& stored);

}  // namespace database
