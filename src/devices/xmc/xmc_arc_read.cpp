/*
 * Runs the archive and alarm-page reads of the controller, from the record range to the checked
 * reply. A start routine puts the range into XmcState and blocks in XmcEngine::Run; the engine
 * then calls the send routines for the current record and the reply checks when bytes arrive. The
 * state must be complete before Run, because the first request is built from it.
 */
#include "xmc_arc_read.h"

#include <algorithm>

#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/new_link.h"
#include "shell/app_context.h"
#include "xmc_arc_decode.h"
#include "xmc_arc_file.h"
#include "xmc_engine.h"
#include "xmc_exchange.h"
#include "xmc_frames.h"
#include "xmc_state.h"

namespace devices {
namespace {

constexpr int kAlarmRecords = 128;

// The count must be at least 1, which is why StartArcRead_XMC leaves early on 0. With 128 records,
// 200 becomes 127 and -3 becomes 0.
quint16 Held(int n, int count) { return quint16(std::clamp(n, 0, count - 1)); }

}  // namespace

void StartArcRead_XMC(shell::AppContext& ctx, int kind, int sub, int first, int last) {
  auto& st = ctx.Part<XmcState>();
  const int count = XmcArcSlots(kind);
  if (count == 0) return;
  PrepareXmcRun(ctx, kXmcArc);
  st.XmcArcStepCnt = 0;
  st.XmcArcKind = quint8(kind);
  st.XmcArcSub = quint8(sub);
  // The two ends are held separately and not ordered: first 5 with last 3 reads record 5 alone,
  // since the engine steps on only while the number is below the last.
  st.XmcArcFirst = Held(first, count);
  st.XmcArcLast = Held(last, count);
  st.XmcArcRecNo = st.XmcArcFirst;
  ctx.Part<XmcEngine>().Run();
}

void StartPageRead_XMC(shell::AppContext& ctx, int first, int last) {
  auto& st = ctx.Part<XmcState>();
  PrepareXmcRun(ctx, kXmcPages);
  st.XmcPageFirst = Held(first, kAlarmRecords);
  st.XmcPageLast = Held(last, kAlarmRecords);
  st.XmcPageNo = st.XmcPageFirst;
  ctx.Part<XmcEngine>().Run();
}

bool SendArcReq_XMC(shell::AppContext& ctx, quint8 kind, quint8 sub, quint16 record) {
  ctx.Part<XmcState>().XmcArcReplyOk = 0;
  return SendFrame_XMC(ctx, true, XmcArcRequest(kind, sub, record));
}

bool SendPageReq_XMC(shell::AppContext& ctx) {
  auto& st = ctx.Part<XmcState>();
  auto& nl = ctx.Part<devlink::NewLink>();
  // PageStepTick polls this flag, so a 1 left from the previous page would make it step on before
  // the new answer is in.
  st.XmcReplyOk = 0;
  nl.ShortAnsNewP = 0;
  nl.EmptyPageNewP = 0;
  return SendFrame_XMC(ctx, true, XmcPageRequest(st.XmcPageNo));
}

bool ChkArcReplyXMC(shell::AppContext& ctx) {
  auto& st = ctx.Part<XmcState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  const QByteArray& rx = L.RxBufRS;
  if (rx.size() != XmcArcReplyLength(st.XmcArcKind) || quint8(rx[0]) != kXmcSlave || !devlink::EndsWithCrc16(rx))
    return false;
  ctx.Part<XmcEngine>().tOutRS_TavoM.Stop();
  // Four leading bytes and two CRC bytes are cut off: a 70-byte reply of kind 0 leaves 64 bytes, a
  // 38-byte reply of kind 1 leaves 32.
  L.RxPayload = rx.mid(4, rx.size() - 6);
  if (st.XmcArcKind == 0) DecodeCurArcRec(ctx, false);
  if (st.XmcArcKind == 1) DecodeChgArcRec(ctx, false);
  return true;
}

bool ChkPageReplyXMC(shell::AppContext& ctx) {
  auto& nl = ctx.Part<devlink::NewLink>();
  // The block check works on the buffer of NewLink, so the bytes received by the classic link are
  // copied there first.
  nl.RxBufNewP = ctx.Part<devlink::ClassicLink>().RxBufRS;
  if (!devlink::CheckAnswerBlock(nl)) return false;
  nl.RxBufNewP.clear();
  ctx.Part<XmcEngine>().tOutRS_TavoM.Stop();
  DecodeAlarmPage(ctx, false);
  return true;
}

}  // namespace devices
