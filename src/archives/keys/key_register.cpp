/*
 * Connects the memory keys to the shell, the link debugger and the archive windows by filling
 * callback slots held in the context. The lambdas keep references to the context and its KeyState,
 * so both must outlive the slots.
 */
#include "key_register.h"

#include "archives/common/archives_hooks.h"
#include "drn_reader.h"
#include "key_dump.h"
#include "key_hooks.h"
#include "key_state.h"
#include "link/debug_dump.h"
#include "link/key_dump_hooks.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/hooks.h"

namespace archives {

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
  devlink::KeyDumpHooks& dump = ctx.Part<devlink::KeyDumpHooks>();
  dump.Start = [&ctx] { KeyDump(ctx); };
  dump.Stop = [&ctx] { KeyDumpStop(ctx); };
  dump.SetInvert = [&k](bool on) { k.lpt.InvertData = on; };
  KeyHooks& kh = ctx.Part<KeyHooks>();
  // A handler that is already set stays; the debugger's log is only the default.
  if (!kh.LogRxSumRS)
    kh.LogRxSumRS = [&ctx](const QByteArray& block, int blockNo) { devlink::LogRxSumRS(ctx, quint16(blockNo), block); };
  Hooks& ah = ctx.Part<Hooks>();
  ah.OpenDrnPort = [&ctx] { return OpenDrnPort(ctx); };
  // Timer_StartDRN of the parameters window: the DRN-1-16 window opens after the port set-up.
  ah.StartDrnTimer = [&ctx] {
    // The window opens from a deferred call 50 ms later, so the code that starts this timer
    // returns first.
    ctx.Defer([&ctx] { ctx.ui().OpenWindow(QStringLiteral("TDRN_8_16"), 0); }, 50);
  };
}

}  // namespace archives
