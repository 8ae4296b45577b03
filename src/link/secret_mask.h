#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

namespace devlink {

class RxCrcCheck;

// The bytes of a frame that carry a password value: none (len 0) for other frames.
struct SecretSpan {
  int pos = 0;
  int len = 0;
  bool Covers(int i) const { return i >= pos && i < pos + len; }
};

// Password writes are a classic write (command 0x80, 6 data bytes) of a password entry or
// change slot, whose four value bytes follow the corrector number, and a Modbus write of
// several registers (function 16, CRC sound) to a register that isPasswordRegister names,
// whose value bytes follow the corrector number up to the CRC. The uVor's flow-computer
// password goes out in its 175 request and comes back in the reply to 204 for page 192.
// A receive buffer that is looked at again at every chunk passes the CRC check it keeps
// (trailer), so that only the bytes added since the last look run through the CRC.
SecretSpan PasswordValueSpan(const QByteArray& frame, const std::function<bool(quint16)>& isPasswordRegister,
                             RxCrcCheck* trailer = nullptr);

// Writes the bytes' hexadecimal digits with a blank after each, three characters a byte.
void WriteHex(QChar* out, QByteArrayView bytes);

// Appends the frame's hexadecimal bytes with a blank after each, a password value shown as "**"
// per byte.
void AppendMaskedHex(QString& out, QByteArrayView frame, SecretSpan secret);

}  // namespace devlink
