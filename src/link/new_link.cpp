/*
 * Sorts a page reply by its exact length and content, so a partly received answer gives 0 and can
 * be tested again later.
 */
#include "new_link.h"

#include "crc16.h"

namespace devlink {

int CheckAnswerBlock(NewLink& nl) {
  const QByteArray& b = nl.RxBufNewP;
  if (b.size() == kShortAnswerSize && EndsWithCrc16Inv(b)) {
    nl.ShortAnsNewP = 1;
    return 1;
  }
  if (b.size() == kPageSize && b.count('\xFF') == kPageSize) {
    nl.EmptyPageNewP = 1;
    return 1;
  }
  if (b.size() == kPageSize && EndsWithCrc16Inv(b)) {
    nl.RxBlock = b;
    return 1;
  }
  return 0;
}

}  // namespace devlink
