/*
 * Keeps the field lists from which tables are created and fields are looked up by position.
 * FieldDefsBD owns one list for each kind that is its own defsBit and leads the other kinds to the
 * list they share. Each new list and each successful Set draws a number from one common counter,
 * which lets readers notice stale data.
 */
#include "field_defs.h"

#include "kinds.h"

namespace database {

FieldType TypeOfLetter(QChar letter) {
  switch (letter.unicode()) {
    case '+': return FieldType::AutoInc;
    case 'N': return FieldType::Integer;
    case 'F': return FieldType::Float;
    case 'C': return FieldType::Currency;
    case 'A': return FieldType::Text;
    case 'D': return FieldType::Date;
    case 'T': return FieldType::Time;
    case '@': return FieldType::DateTime;
    default: return FieldType::None;
  }
}

bool IsRequired(FieldType t) {
  return t == FieldType::AutoInc || t == FieldType::Integer || t == FieldType::Float || t == FieldType::Currency;
}

namespace {

quint64 NextGeneration() {
  static quint64 last = 0;
  return ++last;
}

}  // namespace

FieldDefs::FieldDefs(int capacity) : entries_(capacity), generation_(NextGeneration()) {}

FieldType FieldDefs::TypeAt(int pos) const {
  const QString type = FieldType(pos);
  // The letter is the second character, so a one-character type text defines nothing.
  return type.size() >= 2 ? TypeOfLetter(type[1]) : database::FieldType::None;
}

void FieldDefs::Set(int pos, const QString& name, const QString& type, quint8 size) {
  // A position outside the list is ignored and leaves the generation as it was.
  if (!In(pos)) return;
  entries_[pos - 1] = {name.left(20), type.left(2), size};
  generation_ = NextGeneration();
}

QList<FieldDef> FieldDefs::Creation(int limit) const {
  QList<FieldDef> fields;
  for (int i = 1; i <= qMin(limit, Capacity()); ++i) {
    const database::FieldType t = TypeAt(i);
    if (t != database::FieldType::None) fields.append({FieldName(i), t, FieldSize(i)});
  }
  return fields;
}

bool FieldDefs::DefinesAny(int limit) const {
  for (int i = 1; i <= qMin(limit, Capacity()); ++i)
    if (TypeAt(i) != database::FieldType::None) return true;
  return false;
}

FieldDefsBD::FieldDefsBD() {
  for (const KindInfo& k : Kinds())
    if (k.defsBit == k.bit) sets_.insert(k.bit, FieldDefs(k.limit));
}

FieldDefs& FieldDefsBD::Of(quint32 kindBit) {
  const KindInfo* k = FindKind(kindBit);
  auto it = k ? sets_.find(k->defsBit) : sets_.end();
  // The fallback list has capacity 0, so a Set on it changes nothing and unknown kinds cannot
  // leave entries for one another.
  return it == sets_.end() ? none_ : *it;
}

const FieldDefs& FieldDefsBD::Of(quint32 kindBit) const { return const_cast<FieldDefsBD*>(this)->Of(kindBit); }

}  // namespace database
