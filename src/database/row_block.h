#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

#include "store_types.h"

namespace database {

// Records read together: the values of every 256 of them in one list and their texts in one
// buffer, so that a read of many records allocates a few times for all of them; a value
// becomes a QString or a QVariant only when it is asked for.
class RowBlock {
 public:
  // Places for records of width values each, all empty.
  void Start(int width, qsizetype places);
  int Width() const { return width_; }
  qsizetype Size() const { return qsizetype(present_.size()); }
  bool Present(qsizetype place) const { return place >= 0 && place < Size() && present_[size_t(place)]; }
  // A record at a new place after the others: the values added next are its own.
  void Append();
  // The record at a place is found: the values added next are its own, from the first on.
  void Take(qsizetype place) {
    present_[size_t(place)] = true;
    chunk_ = &chunks_[size_t(place) / kChunkPlaces];
    next_ = size_t(place) % kChunkPlaces * size_t(width_);
  }
  void AddNull() { Add(Cell::Null, 0); }
  void AddInteger(qint64 v) { Add(Cell::Integer, 0).i = v; }
  void AddFloat(double v) { Add(Cell::Float, 0).d = v; }
  void AddText(const char* utf8, int size) { AddBytes(Cell::Text, utf8, size); }
  void AddBlob(const char* data, int size) { AddBytes(Cell::Blob, data, size); }
  // A value as the table stores it: null, qint64, double, QString or QByteArray.
  QVariant Value(qsizetype place, int column) const;
  // A value as text (QVariant::toString of Value); empty for null.
  QString Text(qsizetype place, int column) const {
    const Chunk& k = chunks_[size_t(place) / kChunkPlaces];
    const Cell& c = k.cells[size_t(place) % kChunkPlaces * size_t(width_) + size_t(column)];
    if (c.kind == Cell::Text) return QString::fromUtf8(k.bytes.data() + c.at, c.size);
    return c.kind == Cell::Null ? QString() : Value(place, column).toString();
  }
  Row RowAt(qsizetype place) const;
  // The stored values of a record rewritten at its place.
  void Set(qsizetype place, const Row& row);

 private:
  static constexpr size_t kChunkPlaces = 256;
  static constexpr size_t kFirstPlaces = 16;  // the room an appended chunk takes at first
  struct Cell {
    enum Kind : quint8 { Null, Integer, Float, Text, Blob } kind = Null;
    int size = 0;  // of a text or a blob in its chunk's bytes
    union {
      qint64 i = 0;
      double d;
      size_t at;
    };
  };
  // Plain vectors: the reading of a block writes every value once, without copy-on-write checks.
  struct Chunk {
    std::vector<Cell> cells;
    std::vector<char> bytes;
  };
  Cell& Add(Cell::Kind kind, int size) {
    Cell& c = chunk_->cells[next_++];
    c.kind = kind;
    c.size = size;
    return c;
  }
  void AddBytes(Cell::Kind kind, const char* data, int size) {
    std::vector<char>& bytes = chunk_->bytes;
    Add(kind, size).at = bytes.size();
    bytes.insert(bytes.end(), data, data + size);
  }
  // The cell and the chunk holding its bytes.
  const Cell& At(qsizetype place, int column, const char** bytes) const {
    const Chunk& k = chunks_[size_t(place) / kChunkPlaces];
    *bytes = k.bytes.data();
    return k.cells[size_t(place) % kChunkPlaces * size_t(width_) + size_t(column)];
  }

  int width_ = 0;
  std::vector<Chunk> chunks_;
  std::vector<quint8> present_;
  Chunk* chunk_ = nullptr;  // of the record taken last
  size_t next_ = 0;         // the cell the next value goes to
};

}  // namespace database
