#pragma once
#include <QByteArray>

#include "qzm_state.h"

namespace devices {

// The uVor's own tag in its identification text.
inline const QByteArray kUvorTag = QByteArrayLiteral("uVo");

// Model and firmware version from characters 6-7 and 9-10 (1-based) of a text of at least
// ten characters; a pair that is not a decimal number gives 0. False, and nothing changed,
// for a shorter text.
bool ParseIdText(QzmState& s, const QByteArray& text);
// The identification check of RxDataQZM: the uVor tag, then the related-kind tags in their
// order (the last one found decides and sets RelKindFlag); then the gates TmRow17On,
// SimWriteOn and PermQueryOn from the model, the version and the first letter of
// VersionTextQZM. True when a known tag was found in a text long enough.
bool CheckIdentQZM(QzmState& s);

}  // namespace devices
