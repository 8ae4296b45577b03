#include "row_block.h"

namespace database {

void RowBlock::Start(int width, qsizetype places) {
  width_ = width;
  cells_.clear();
  cells_.resize(places * width);
  // The texts of a block of the same size take about as much room as the last one's did.
  const qsizetype room = bytes_.capacity();
  bytes_.resize(0);
  bytes_.reserve(qMax(room, places * width * 8));
  present_.fill(false, places);
  next_ = 0;
}

QVariant RowBlock::Value(qsizetype place, int column) const {
  const Cell& c = At(place, column);
  switch (c.kind) {
    case Cell::Integer: return QVariant(c.i);
    case Cell::Float: return QVariant(c.d);
    case Cell::Text: return QVariant(QString::fromUtf8(bytes_.constData() + c.at, c.size));
    case Cell::Blob: return QVariant(bytes_.mid(c.at, c.size));
    case Cell::Null: break;
  }
  return {};
}

QString RowBlock::Text(qsizetype place, int column) const {
  const Cell& c = At(place, column);
  if (c.kind == Cell::Text) return QString::fromUtf8(bytes_.constData() + c.at, c.size);
  return c.kind == Cell::Null ? QString() : Value(place, column).toString();
}

Row RowBlock::RowAt(qsizetype place) const {
  Row row;
  row.reserve(width_);
  for (int c = 0; c < width_; ++c) row << Value(place, c);
  return row;
}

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
