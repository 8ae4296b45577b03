#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace devlink {

// The classic corrector frame: command OR (address x 2), argument, count or data length,
// the data of a write, then the NOT-sum of all bytes before it.
QByteArray FrameCor(quint8 adrCor, quint8 cmd, quint8 arg, quint8 count);
QByteArray FrameCorWr(quint8 adrCor, quint8 cmd, quint8 arg, const QByteArray& data);

// Appends the frame checksum (the NOT of the 8-bit sum of all bytes).
void CloseFrame(QByteArray& frame);
// True when the last byte is the checksum of the bytes before it.
bool FrameSumOk(const QByteArray& frame);

// Expected reply length to a read of `count` bytes (0 meaning 256).
inline quint16 ReadReplyLength(quint8 count) { return count == 0 ? 258 : quint16(count + 2); }
inline constexpr quint16 kWriteReplyLength = 2;

// Checks RxBufRS against the request in flight; on success RxPayload := the reply without
// its status byte and checksum. Failures go to the link debugger as events 3, 4, 6.
bool CheckReply(shell::AppContext& ctx);

}  // namespace devlink
