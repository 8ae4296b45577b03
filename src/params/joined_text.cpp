/*
 * Matches a text against pieces in order without allocating the joined string, or builds that
 * string with one reservation.
 */
#include "joined_text.h"

namespace params {

bool IsJoined(QStringView text, std::initializer_list<QStringView> pieces) {
  for (QStringView piece : pieces) {
    if (!text.startsWith(piece)) return false;
    text = text.sliced(piece.size());
  }
  // Leftover characters mean no match; empty text matches no pieces.
  return text.isEmpty();
}

QString Joined(std::initializer_list<QStringView> pieces) {
  qsizetype size = 0;
  for (QStringView piece : pieces) size += piece.size();
  QString out;
  out.reserve(size);
  for (QStringView piece : pieces) out += piece;
  return out;
}

}  // namespace params
