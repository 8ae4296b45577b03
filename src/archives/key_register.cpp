/*
 * Clears the memory-key flags and connects the key readers to the shell: the hooks filled by
 * RegisterKeys keep references into ctx, so ctx must outlive them.
 */
#include "key_register.h"

#include "drn_reader.h"
#include "key_state.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/hooks.h"

namespace archives {

// Open files, timers and zone states stay as they are.
void ResetKeyStates(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  k.drn.DrnOp = 0;
  k.drn.ZoneCounts.fill(0);
  k.KeyStop = 0;
  k.KeyAbort = 0;
  k.KeyDataBad = 0;
  k.flash.FlashRunning = 0;
}

void RegisterKeys(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  k.lpt.DelayMs = shell::DelayMs;
  shell::Hooks& sh = ctx.Part<shell::Hooks>();
  sh.ResetKeyStates = [&ctx] { ResetKeyStates(ctx); };
  sh.SetLptOptions = [&k](quint16 delay, quint16 base, int device) { k.lpt.SetOptions(delay, base, device); };
  RegisterDrn(ctx);
}

}  // namespace archives
