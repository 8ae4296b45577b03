/*
 * Reads a range of 256-byte blocks from the parallel key and writes them to the receive log
 * without decoding them. Chip, address, block number and KeyStop are the same KeyState fields the
 * archive reading uses, so the start position is set anew at each run.
 */
#include "key_dump.h"

#include "key_state.h"
#include "lpt_error_text.h"
#include "archives/common/lang_text.h"
#include "link/debug_dump.h"
#include "link/debug_log.h"
#include "params/param_state.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"

namespace archives {
namespace {

using D = devlink::DebugLog;

constexpr int kBlockSize = 256;
constexpr int kBlocksPerChip = kLptChipSize / kBlockSize;
constexpr int kLastChip = 3;
// Four chips of 128 blocks: the last block is 511.
constexpr int kLastBlock = (kLastChip + 1) * kBlocksPerChip - 1;

void Refuse(shell::AppContext& ctx, const char* ua, const char* ru, const char* en) {
  ctx.ui().Message(LangText(ctx.shell.LangUI, ua, ru, en), shell::UiPort::Icon::Error);
}

}  // namespace

void KeyDump(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  // The delay in the loop handles window messages, so a second start can arrive while this call is
  // still running.
  shell::ReentryGuard guard(k.KeyDumpBusy);
  if (!guard) return;
  const D& log = ctx.Part<D>();
  const int first = log.EditNumber(D::Edit1, -1);
  // Text that is no number reads as -1 and is refused. Edit2 has no upper check, since the end of
  // the key stops the loop anyway.
  if (first < 0 || first > kLastBlock || log.EditNumber(D::Edit2, -1) < 0)
    return Refuse(ctx, "Невірний номер блоку (0..511)", "Неверный номер блока (0..511)",
                  "Wrong block number (0..511)");

  LptLink& L = k.lpt;
  if (!LptPortReady(ctx, "Помилка обміну LPT")) return;
  ctx.Part<params::ParamState>().KeyReadMode = 1;
  LptPowerCycle(L);
  // Block 130 becomes chip 1, address 2 * 256 = 512.
  L.LptChip = quint8(first / kBlocksPerChip);
  L.LptAddr = quint16((first % kBlocksPerChip) * kBlockSize);
  k.KeyBlockNo = quint16(first);
  k.KeyStop = 0;
  while (k.KeyStop == 0) {
    shell::DelayMs(1);
    if (k.KeyStop) return;
    const QByteArray block = LptRdBlockRetry(L, L.LptChip, L.LptAddr);
    if (L.LptAck == 0) {
      k.KeyStop = 1;
      return ctx.ui().Message(LptErrorText(ctx, "Помилка обміну LPT"), shell::UiPort::Icon::Error);
    }
    L.LptAddr = quint16(L.LptAddr + kBlockSize);
    devlink::LogRxSumRS(ctx, k.KeyBlockNo, block);
    // Edit2 is read at every block; a text that is no number meanwhile runs to the key's end.
    if (log.EditNumber(D::Edit2, kLastBlock) <= k.KeyBlockNo) k.KeyStop = 1;
    // The end test above comes after the logging, so an Edit2 below Edit1 still gives one block.
    ++k.KeyBlockNo;
    if (L.LptAddr >= kLptChipSize) {
      L.LptAddr = 0;
      if (++L.LptChip > kLastChip) k.KeyStop = 1;
    }
  }
}

// Only sets the flag; the loop sees it after its delay, and a block already being read is still
// logged.
void KeyDumpStop(shell::AppContext& ctx) { ctx.Part<KeyState>().KeyStop = 1; }

}  // namespace archives
