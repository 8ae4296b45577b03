#pragma once
#include <QHash>
#include <QList>
#include <QString>

namespace database {

// The field types of the structure files' type letters.
enum class FieldType { None, AutoInc, Integer, Float, Currency, Text, Date, Time, DateTime };

// "+" AutoInc, "N" Integer, "F" Float, "C" Currency, "A" Text, "D" Date, "T" Time,
// "@" DateTime; any other character None.
FieldType TypeOfLetter(QChar letter);
// Auto-increment, integer, float and currency fields must have a value.
bool IsRequired(FieldType t);

// One field of a table to create.
struct FieldDef {
  QString name;
  FieldType type = FieldType::None;
  quint8 size = 0;  // characters of a text field
};

// The field list of one kind as its structure file gave it: entries 1..capacity, each the
// name, the type text and the size of one non-empty line. Entries are only ever overwritten.
class FieldDefs {
 public:
  explicit FieldDefs(int capacity = 0);
  int Capacity() const { return int(entries_.size()); }
  // Outside 1..capacity: empty, 0.
  QString FieldName(int pos) const { return In(pos) ? entries_[pos - 1].name : QString(); }
  QString FieldType(int pos) const { return In(pos) ? entries_[pos - 1].type : QString(); }
  quint8 FieldSize(int pos) const { return In(pos) ? entries_[pos - 1].size : 0; }
  // By the second character of the type text; a shorter text defines no field.
  database::FieldType TypeAt(int pos) const;
  void Set(int pos, const QString& name, const QString& type, quint8 size);
  // Changes with every Set, and differs between lists, so that a reader can tell that what it
  // took from a list is old.
  quint64 Generation() const { return generation_; }
  // Entries 1..limit that define a field, in order: what the table is created with.
  QList<FieldDef> Creation(int limit) const;
  // Whether any of entries 1..limit defines a field (the list was loaded).
  bool DefinesAny(int limit) const;

 private:
  struct Entry {
    QString name, type;
    quint8 size = 0;
  };
  bool In(int pos) const { return pos >= 1 && pos <= Capacity(); }
  QList<Entry> entries_;
  quint64 generation_ = 0;
};

// FieldDefsBD: one field list per table kind, each with the kind's line limit as its
// capacity; the daily and hourly alarm tables of the newer type share one.
class FieldDefsBD {
 public:
  FieldDefsBD();
  // By any kind bit; the alarm kinds give their shared list. Unknown bits: an empty list.
  FieldDefs& Of(quint32 kindBit);
  const FieldDefs& Of(quint32 kindBit) const;

 private:
  QHash<quint32, FieldDefs> sets_;
  FieldDefs none_;
};

}  // namespace database
