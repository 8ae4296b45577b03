/*
 * Stores records in chunks of 256 places, each chunk with one flat run of cells and one byte
 * buffer that text and blob cells refer to by offset. Start lays out empty places and Append adds
 * one; Take or Append aims chunk_ and next_ at a record, and the Add calls then fill its cells
 * from left to right. Value and RowAt turn cells back into variants.
 */
#include "row_block.h"

#include <algorithm>

namespace database {

void RowBlock::Start(int width, qsizetype places) {
  width_ = width;
  const size_t n = size_t(places);
  // Chunks used before keep their room: the next block of the same size takes about as much.
  chunks_.resize((n + kChunkPlaces - 1) / kChunkPlaces);
  for (size_t k = 0; k < chunks_.size(); ++k) {
    // For 600 places of width 10 there are (600 + 255) / 256 = 3 chunks, and the last gets 600 -
    // 512 = 88 places, or 880 cells.
    const size_t cells = std::min(kChunkPlaces, n - k * kChunkPlaces) * size_t(width);
    chunks_[k].cells.assign(cells, Cell{});
    chunks_[k].bytes.clear();
    chunks_[k].bytes.reserve(cells * 8);
  }
  present_.assign(n, 0);
  // No record is aimed at yet: Take or Append must come before the first Add.
  chunk_ = nullptr;
  next_ = 0;
}

void RowBlock::Append() {
  const size_t place = present_.size();
  if (place % kChunkPlaces == 0) {
    // Room for a few records at first, doubled as more come: a listing of a few records takes
    // no room for a whole chunk.
    chunks_.emplace_back();
    chunks_.back().cells.reserve(kFirstPlaces * size_t(width_));
    chunks_.back().bytes.reserve(kFirstPlaces * size_t(width_) * 8);
  }
  // Set anew each time, because a growing chunks_ may move its elements.
  chunk_ = &chunks_.back();
  chunk_->cells.resize(chunk_->cells.size() + size_t(width_));
  present_.push_back(1);
  // Place 300 at width 10 is the 44th of its chunk counting from 0, so its cells start at 440.
  next_ = place % kChunkPlaces * size_t(width_);
}

QVariant RowBlock::Value(qsizetype place, int column) const {
  const char* bytes = nullptr;
  const Cell& c = At(place, column, &bytes);
  switch (c.kind) {
    case Cell::Integer: return QVariant(c.i);
    case Cell::Float: return QVariant(c.d);
    case Cell::Text: return QVariant(QString::fromUtf8(bytes + c.at, c.size));
    case Cell::Blob: return QVariant(QByteArray(bytes + c.at, c.size));
    case Cell::Null: break;
  }
  return {};
}

Row RowBlock::RowAt(qsizetype place) const {
  Row row;
  row.reserve(width_);
  for (int c = 0; c < width_; ++c) row << Value(place, c);
  return row;
}

// New texts go to the end of the chunk's bytes; the old ones stay there unused until Start clears
// the buffer. A row shorter than the width is filled up with nulls.
void RowBlock::Set(qsizetype place, const Row& row) {
  Take(place);
  for (int c = 0; c < width_; ++c) {
    const QVariant& v = c < row.size() ? row[c] : QVariant();
    switch (v.typeId()) {
      case QMetaType::LongLong:
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::Bool: AddInteger(v.toLongLong()); break;
      case QMetaType::Double: AddFloat(v.toDouble()); break;
      case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        AddBlob(b.constData(), int(b.size()));
        break;
      }
      default:
        if (v.isNull()) {
          AddNull();
        } else {
          const QByteArray text = v.toString().toUtf8();
          AddText(text.constData(), int(text.size()));
        }
    }
  }
}

}  // namespace database
