#pragma once
#include <QByteArray>
#include <QString>

#include "qzm_state.h"

namespace devices {

// The flow-computer settings in the payload of a page-192 reply (after its page number).
enum KronPageAt : int { kKronAtAddress = 3, kKronAtCode = 5, kKronAtPassword = 9 };
constexpr int kKronCodeLen = 4;
constexpr int kKronPasswordLen = 12;

// The 175 payload: the address byte, the code padded with blanks to 4 characters (an empty
// code is sent as `defaultCode`), the password padded to 12 (texts longer than their field
// are sent whole).
QByteArray BuildKronCfg(quint8 address, const QString& code, const QString& password, const QString& defaultCode);
// The identification check of mode 9: the uVor tag, then model and version; true for the
// flow-computer models 5 and 52.
bool CheckKronIdent(QzmState& s);

}  // namespace devices
