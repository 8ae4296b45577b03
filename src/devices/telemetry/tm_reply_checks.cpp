/*
 * Decides whether the collected answer belongs to the telemetry request in progress.
 * TelemetryReceive picks the check from the active flags, TakeAnswer validates the frame and hands
 * over its data, and a reply flag then reports the success.
 */
#include "tm_reply_checks.h"

#include "archives/paged/exchange_state.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "params/model_profile.h"
#include "shell/app_context.h"
#include "tm_cur_met_state.h"

namespace devices {
namespace {

// Address and CRC of the collected answer; on success the time-out stops and RxPayload
// takes `count` bytes from the fourth byte.
bool TakeAnswer(shell::AppContext& ctx, int least, int count) {
  const auto& nl = ctx.Part<devlink::NewLink>();
  const QByteArray& b = nl.RxBufNewP;
  // The length is tested first because b[0] is read next. A failed test leaves the time-out
  // running and RxPayload untouched.
  if (b.size() < least) return false;
  if (static_cast<quint8>(b[0]) != nl.AdrMB) return false;
  if (!devlink::EndsWithCrc16(b)) return false;
  ctx.Part<devlink::NewSender>().StopToutC();
  ctx.Part<devlink::ClassicLink>().RxPayload = b.mid(3, count);
  return true;
}

}  // namespace

bool ChkWrCoil_TM(shell::AppContext& ctx) {
  auto& tm = ctx.Part<TmCurMetState>();
  tm.TmExcFlag = 0;
  const QByteArray& b = ctx.Part<devlink::NewLink>().RxBufNewP;
  if (b.size() < 5) return false;
  // An exception sets the high bit of the function code, 0x0F becoming 0x8F. With a good address
  // and CRC it still returns true, so only TmExcFlag tells a refusal from success.
  if (static_cast<quint8>(b[1]) & 0x80) tm.TmExcFlag = 1;
  return TakeAnswer(ctx, 5, 4);
}

bool ChkReply_TM(shell::AppContext& ctx) { return TakeAnswer(ctx, 8, 4); }

// 149 is 3 header bytes, 144 data bytes for 72 registers, and 2 CRC bytes.
bool ChkCurMet_TM(shell::AppContext& ctx) { return TakeAnswer(ctx, 149, 144); }

bool TelemetryReceive(shell::AppContext& ctx) {
  if (ctx.Part<params::ModelProfile>().NewCorFlag != 1) return false;
  auto& tm = ctx.Part<TmCurMetState>();
  // An active coil command takes precedence: if its check fails, the reading checks are not tried.
  if (tm.CoilActive()) {
    if (!ChkWrCoil_TM(ctx)) return false;
    tm.TmCoilReplyOk = 1;
    return true;
  }
  const bool taken = tm.TmCurVActive == 1 ? ChkReply_TM(ctx) : tm.TmCurMetActive == 1 ? ChkCurMet_TM(ctx) : false;
  if (taken) ctx.Part<archives::ExchState>().StepReply = 1;
  return taken;
}

}  // namespace devices
