/*
 * Builds classic request frames and verifies replies. Both builders share the three leading bytes
 * and close with the same checksum that the reply check recomputes. A reply has to pass by length,
 * then status byte, then sum before its payload is stored.
 */
#include "frame.h"

#include "classic_link.h"
#include "link_events.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"

namespace devlink {

namespace {

QByteArray Head(quint8 adrCor, quint8 cmd, quint8 arg, quint8 third) {
  QByteArray f;
  f.reserve(8);
  // The address is shifted one bit up into the command byte: address 1 sets 0x02.
  f.append(char(quint8(cmd | quint8(adrCor * 2))));
  f.append(char(arg));
  f.append(char(third));
  return f;
}

}  // namespace

void CloseFrame(QByteArray& frame) { frame.append(char(shell::CheckSumNot(frame))); }

bool FrameSumOk(const QByteArray& frame) {
  if (frame.isEmpty()) return false;
  const QByteArray body = QByteArray::fromRawData(frame.constData(), frame.size() - 1);
  return shell::CheckSumNot(body) == quint8(frame.back());
}

QByteArray FrameCor(quint8 adrCor, quint8 cmd, quint8 arg, quint8 count) {
  QByteArray f = Head(adrCor, cmd, arg, count);
  CloseFrame(f);
  return f;
}

QByteArray FrameCorWr(quint8 adrCor, quint8 cmd, quint8 arg, const QByteArray& data) {
  QByteArray f = Head(adrCor, cmd, arg, quint8(data.size()));
  f.append(data);
  CloseFrame(f);
  return f;
}

bool CheckReply(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  const QByteArray& rx = L.RxBufRS;
  if (rx.size() > L.RxLenRS) {
    LogEvent(ctx, 3);
    return false;
  }
  if (rx.isEmpty() || rx[0] != 0) {
    LogEvent(ctx, 4);
    return false;
  }
  if (!FrameSumOk(rx)) {
    LogEvent(ctx, 6);
    return false;
  }
  // A lone zero byte has already failed the sum, the NOT of an empty sum being 0xFF, so at least
  // two bytes are here.
  L.RxPayload = rx.mid(1, rx.size() - 2);
  return true;
}

}  // namespace devlink
