#pragma once
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// Reads a fuzz input front to back; past its end a byte reads 0 and bytes read empty.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size)
      : bytes_(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))) {}

  bool AtEnd() const { return at_ >= bytes_.size(); }
  quint8 Byte() { return AtEnd() ? 0 : quint8(bytes_.at(at_++)); }
  quint16 Word() { return quint16(Byte() | (Byte() << 8)); }
  // A copy of the next n bytes (fewer at the end; all that is left for a negative n).
  QByteArray Take(qsizetype n) {
    const qsizetype left = bytes_.size() - at_;
    if (n < 0 || n > left) n = left;
    QByteArray out(bytes_.constData() + at_, n);
    at_ += n;
    return out;
  }
  QByteArray Rest() { return Take(bytes_.size() - at_); }

 private:
  QByteArray bytes_;
  qsizetype at_ = 0;
};

// The chunk stream of the receive harnesses: a length byte and that many bytes per chunk;
// length 0 stands for the reply time-out firing instead of a chunk.
inline QByteArray EncodeChunks(const QList<QByteArray>& chunks) {
  QByteArray out;
  for (const QByteArray& c : chunks) {
    for (qsizetype at = 0; at < c.size(); at += 255) {
      const QByteArray piece = c.mid(at, 255);
      out.append(char(piece.size()));
      out.append(piece);
    }
    if (c.isEmpty()) out.append('\0');
  }
  return out;
}

}  // namespace fuzzsupport
