/*
 * Reads a memory key over LPT in 256-byte blocks and hands each one to the decoder of the archive
 * its block number falls in. ZagLptRun reads the parameters first and then loops over
 * ReadKeyBlockStep until KeyStop is set. The chip, address and block number live in KeyState, so a
 * rejected block can be read again. ZagLptClose then starts the database write.
 */
#include "key_dispatch.h"

#include "key_hooks.h"
#include "key_params.h"
#include "key_state.h"
#include "lang_text.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/settings_record.h"

namespace archives {

namespace {

// The ranges cover blocks 0 to 511 without gaps. Kind 0 means that the range leaves ReqKind
// unchanged.
constexpr KeyArcRange kRanges[] = {
    {0, 51, 0, 16, "аварийный", "StringGrid4"},
    {52, 255, 3, 8, "часовой", "StringGrid6"},
    {256, 383, 0, 16, "оперативный", "StringGrid5"},
    {384, 447, 0, 16, "вмешательств", "StringGrid2"},
    {448, 479, 4, 4, "суточный", "StringGrid1"},
    {480, 487, 5, 4, "месячный", "StringGrid3"},
    {488, 511, 10, 32, "служебный", "StringGrid_Rez"},
};

// Archive kind of a range for ArcPresentCor (the alarm, operational and interventions
// ranges carry their own kinds there).
quint8 PresentKind(const KeyArcRange& r) {
  if (r.first == 0) return 6;
  if (r.first == 256) return 9;
  if (r.first == 384) return 7;
  // The remaining ranges have kinds 3, 4, 5 and 10, so the index kind - 1 used by the caller never
  // falls below zero.
  return r.kind;
}

const devlink::Handlers::Decoder& DecoderOf(const devlink::Handlers& h, const KeyArcRange& r) {
  switch (r.first) {
    case 0: return h.DecodeArcAlarm;
    case 52: return h.DecodeArcHour;
    case 256: return h.DecodeArcOper;
    case 384: return h.DecodeArcInterv;
    case 488: return h.DecodeArcServ;
    // The daily and monthly ranges share this decoder; ReqKind is already 4 or 5 when it is
    // called.
    default: return h.DecodeArcDayMon;
  }
}

bool DebugOn(shell::AppContext& ctx) {
  return ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::chB_Deb);
}


}  // namespace

const KeyArcRange* KeyArcRangeOf(int block) {
  for (const KeyArcRange& r : kRanges)
    if (block >= r.first && block <= r.last) return &r;
  return nullptr;
}

// True lets the caller move on to the next block, also when the block lies outside the ranges or
// its archive has ended. False means the decoder refused it.
bool DispatchKeyBlock(shell::AppContext& ctx, const QByteArray& block) {
  KeyState& k = ctx.Part<KeyState>();
  KeyHooks& hooks = ctx.Part<KeyHooks>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  const KeyArcRange* r = KeyArcRangeOf(k.KeyBlockNo);
  if (!r) return true;
  if (k.KeyBlockNo == r->first) {
    devlink::Call(hooks.ArcAreaStart);
    L.ArcPresentCor[PresentKind(*r) - 1] = 1;
  }
  if (r->kind) L.ReqKind = r->kind;
  if (hooks.ArcEnded && hooks.ArcEnded()) return true;
  L.RxPayload = block;
  if (devlink::Accepts(DecoderOf(L.h, *r))) return true;
  // Takes back the step ReadKeyBlockStep has just made. The block number has not moved either, so
  // the next step reads the same block.
  k.lpt.LptAddr = quint16(k.lpt.LptAddr - 256);
  return false;
}

QString SkipArcBlock(shell::AppContext& ctx) {
  const KeyArcRange* r = KeyArcRangeOf(ctx.Part<KeyState>().KeyBlockNo);
  if (!r) return QString();
  devlink::Call(ctx.Part<KeyHooks>().SkipArcRecs, r->recordsPerBlock, r->grid);
  return QString::fromUtf8(r->name);
}

// False covers both a stop and a refused block; the caller tells them apart by KeyStop.
bool ReadKeyBlockStep(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  LptLink& lpt = k.lpt;
  if (DebugOn(ctx)) devlink::Call(ctx.Part<KeyHooks>().UncheckReadToEmpty);
  const QByteArray block = LptRdBlockRetry(lpt, lpt.LptChip, lpt.LptAddr);
  if (lpt.LptAck == 0) {
    ctx.ui().Message(LangText(ctx.shell.LangUI, "Помилка обміну LPT", "Ошибка обмена по LPT", "LPT exchange error"),
                     shell::UiPort::Icon::Error);
    k.KeyStop = 1;
    return false;
  }
  // Must come before the dispatch, which subtracts the same 256 on a refusal.
  lpt.LptAddr = quint16(lpt.LptAddr + 256);
  if (!DispatchKeyBlock(ctx, block)) return false;
  ++k.KeyBlockNo;
  ++k.KeyCycleCount;
  if (lpt.LptAddr >= kLptChipSize) {
    lpt.LptAddr = 0;
    // Chip 3 is the last one; passing it ends the reading.
    if (++lpt.LptChip > 3) {
      k.KeyStop = 1;
      return false;
    }
  }
  // The key's power is cycled after every 20 accepted blocks.
  if (k.KeyCycleCount >= 20) {
    k.KeyCycleCount = 0;
    LptPowerCycle(lpt);
  }
  return true;
}

void ZagLptRun(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  k.KeyStop = 0;
  if (RdKeyPar(ctx)) {
    while (!k.KeyStop) {
      shell::DelayMs(1);
      // Checked again so that a stop set during the wait takes effect before another block is
      // read.
      if (k.KeyStop) break;
      if (!ReadKeyBlockStep(ctx)) LptPowerCycle(k.lpt);
    }
    return;
  }
  // The older parameter layout is tried only when the data was bad; a failed exchange ends here
  // without a further message.
  if (!k.KeyDataBad) return;
  if (RdKeyParOld(ctx))
    ctx.ui().Message(QStringLiteral(u"Читайте ДРН-1 программой MeskR"), shell::UiPort::Icon::Error);
  else if (k.lpt.LptAck == 1)
    ctx.ui().Message(QStringLiteral(u"Ошибка контрольной суммы!!!"), shell::UiPort::Icon::Error);
}

void ZagLptClose(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  // Writes only after an acknowledged last exchange with good data.
  if (k.lpt.LptAck == 1 && !k.KeyDataBad) devlink::Call(ctx.Part<KeyHooks>().StartWrBD, 3);
}

}  // namespace archives
