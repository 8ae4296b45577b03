#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include "store_types.h"

namespace database {

// Records read together: the values of all of them in one list and their texts in one
// buffer, so that a read of many records allocates a few times for all of them; a value
// becomes a QString or a QVariant only when it is asked for.
class RowBlock {
 public:
  // Places for records of width values each, all empty.
  void Start(int width, qsizetype places);
  int Width() const { return width_; }
  qsizetype Size() const { return present_.size(); }
  bool Present(qsizetype place) const { return place >= 0 && place < present_.size() && present_[place]; }
  // The record at a place is found: the values added next are its own, from the first on.
  void Take(qsizetype place) {
    present_[place] = true;
    next_ = place * width_;
  }
  void AddNull() { Add(Cell::Null, 0); }
  void AddInteger(qint64 v) { Add(Cell::Integer, 0).i = v; }
  void AddFloat(double v) { Add(Cell::Float, 0).d = v; }
  void AddText(const char* utf8, int size) { AddBytes(Cell::Text, utf8, size); }
  void AddBlob(const char* data, int size) { AddBytes(Cell::Blob, data, size); }
  // A value as the table stores it: null, qint64, double, QString or QByteArray.
  QVariant Value(qsizetype place, int column) const;
  // A value as text (QVariant::toString of Value); empty for null.
  QString Text(qsizetype place, int column) const;
  Row RowAt(qsizetype place) const;
  // The stored values of a record rewritten at its place.
  void Set(qsizetype place, const Row& row);

 private:
  struct Cell {
    enum Kind : quint8 { Null, Integer, Float, Text, Blob } kind = Null;
    int size = 0;  // of a text or a blob in bytes_
    union {
      qint64 i = 0;
      double d;
      qsizetype at;
    };
  };
  Cell& Add(Cell::Kind kind, int size) {
    Cell& c = cells_[next_++];
    c.kind = kind;
    c.size = size;
    return c;
  }
  void AddBytes(Cell::Kind kind, const char* data, int size) {
    Add(kind, size).at = bytes_.size();
    bytes_.append(data, size);
  }
  const Cell& At(qsizetype place, int column) const { return cells_[place * width_ + column]; }

  int width_ = 0;
  QList<Cell> cells_;
  QByteArray bytes_;
  QList<bool> present_;
  qsizetype next_ = 0;  // the cell the next value goes to
};

}  // namespace database
