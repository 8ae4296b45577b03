/*
 * Gathers reply chunks and offers the whole buffer, not the chunk, to the telemetry slot and then
 * the router; a true from telemetry ends the call, so the router and AnswerTaken are skipped.
 */
#include "new_receive.h"

#include "classic_link.h"
#include "handlers.h"
#include "new_link.h"
#include "new_link_hooks.h"
#include "shell/app_context.h"

namespace devlink {

void NewProtocolReceive(shell::AppContext& ctx, const QByteArray& chunk) {
  auto& nl = ctx.Part<NewLink>();
  auto& hooks = ctx.Part<NewLinkHooks>();
  Call(ctx.Part<Handlers>().LogRxRS, chunk);
  Call(hooks.LogReceivedChunk, chunk);
  nl.RxBufNewP += chunk;
  if (nl.RxBufNewP.size() > kRxBufCap) nl.RxBufNewP = nl.RxBufNewP.right(kRxBufCap);
  if (hooks.TelemetryReceive && hooks.TelemetryReceive()) return;
  if (hooks.ReplyDispatch && hooks.ReplyDispatch()) Call(hooks.AnswerTaken);
}

}  // namespace devlink
