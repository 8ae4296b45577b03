/*
 * Keeps the request in flight in ClassicLink and sends it as a frame. Both senders first store it
 * through one helper, then set the expected reply length, then hand the frame to SendFrameCor; a
 * resend rebuilds the call from the stored fields.
 */
#include "request.h"

#include "classic_link.h"
#include "frame.h"
#include "sender.h"
#include "shell/app_context.h"

namespace devlink {

namespace {

ClassicLink& Store(shell::AppContext& ctx, quint8 wr, quint8 cmd, quint8 arg, int tries, quint16 blocks) {
  auto& L = ctx.Part<ClassicLink>();
  L.WrModeRS = wr;
  L.RepeatLeftRS = tries;
  L.ReqCmdRS = cmd;
  L.ReqArgRS = arg;
  L.ReqBlocksRS = blocks;
  L.RxBufRS.clear();
  // The new serial lets a deferred failure of an earlier request see that it is no longer the
  // current one. A resend passes here too and so counts as a new request.
  ++L.ReqSerial;
  return L;
}

}  // namespace

void SendRdReq(shell::AppContext& ctx, quint8 cmd, quint8 arg, quint8 count, int tries, quint16 blocks) {
  auto& L = Store(ctx, 0, cmd, arg, tries, blocks);
  L.ReqCountRS = count;
  L.RxLenRS = ReadReplyLength(count);
  SendFrameCor(ctx, FrameCor(L.AdrCor, cmd, arg, count));
}

void SendWrReq(shell::AppContext& ctx, quint8 cmd, quint8 arg, const QByteArray& data, int tries, quint16 blocks) {
  auto& L = Store(ctx, 1, cmd, arg, tries, blocks);
  L.ReqDataRS = data.left(255);
  L.RxLenRS = kWriteReplyLength;
  SendFrameCor(ctx, FrameCorWr(L.AdrCor, cmd, arg, L.ReqDataRS));
}

void ResendRequest(shell::AppContext& ctx, int tries) {
  auto& L = ctx.Part<ClassicLink>();
  if (L.WrModeRS)
    SendWrReq(ctx, L.ReqCmdRS, L.ReqArgRS, L.ReqDataRS, tries, L.ReqBlocksRS);
  else
    SendRdReq(ctx, L.ReqCmdRS, L.ReqArgRS, L.ReqCountRS, tries, L.ReqBlocksRS);
}

}  // namespace devlink
