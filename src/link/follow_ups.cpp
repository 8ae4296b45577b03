/*
 * Runs the steps that follow an exchange on the classic link, chosen by the id of the written
 * parameter or by the queued code, and resets that code at the end.
 */
#include "follow_ups.h"

#include "classic_link.h"
#include "handlers.h"
#include "request.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace devlink {

void AfterParWrite(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  L.Timer3.Stop();
  const quint8 id = L.WrParId;
  int level = 0;
  // Only 0x30 to 0x36 set a level; ids of 0x37 and above take neither branch below.
  if (id >= 0x30 && id <= 0x32) level = 1;
  else if (id == 0x33 || id == 0x34) level = 2;
  else if (id == 0x35) level = 3;
  else if (id == 0x36) level = 4;
  if (level > 0) {
    Call(ctx.Part<shell::Hooks>().ApplyAccessLevel, level);
    if (level == 1) L.ReplyDone = 1;
    Call(L.h.ShowParams);
  } else if (id < 0x30) {
    // A slot of -1, also used when the hook is not set, means no read back.
    const int slot = L.h.ParamDeviceSlot ? L.h.ParamDeviceSlot(id) : -1;
    if (slot >= 0) {
      L.OneParBusy = 1;
      Call(L.h.SetSpParCloseFlag, false);
      // Ids 44 to 47 are read with a count of 64, the others with 6.
      SendRdReq(ctx, 0x00, quint8(slot), (id >= 44 && id <= 47) ? 64 : 6, ctx.shell.RepeatRS, 0);
    }
  }
  L.RdNext = 0;
}

void RunRdNext(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  switch (L.RdNext) {
    case 5:
      Call(L.h.RestartReading);
      break;
    case 8:
      L.ReqKind = 16;
      SendRdReq(ctx, 0x00, 4, 32, ctx.shell.RepeatRS, 0);
      break;
    case 9:
      L.ReqKind = 15;
      SendRdReq(ctx, 0x00, 3, 46, ctx.shell.RepeatRS, 0);
      break;
    default:
      break;
  }
  L.RdNext = 0;
}

}  // namespace devlink
