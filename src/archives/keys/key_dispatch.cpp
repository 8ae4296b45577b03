/*
 * Passes a key's archive image block by block to the link's archive decoders and runs the parallel
 * key's reading. KeyBlockNo selects the archive area, and with it the decoder; ArcRecNo and ArcEnd
 * follow the place within that area. The parallel key and the DRN zone loader share
 * DispatchKeyBlock, but only the former reads from LptChip and LptAddr, which have to move in step
 * with KeyBlockNo. ZagLptRun reads parameters first and then loops until KeyStop, and ZagLptClose
 * decides whether the database write follows.
 */
#include "key_dispatch.h"

#include <array>
#include <optional>

#include "archives/classic/archive_state.h"
#include "archives/common/archives_hooks.h"
#include "key_params.h"
#include "key_state.h"
#include "lpt_error_text.h"
#include "archives/common/lang_text.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/delay_ms.h"
#include "shell/settings_record.h"

namespace archives {

namespace {

// Key image order of the areas.
constexpr quint8 kKeyKinds[] = {kKindAlarm, kKindHour, kKindOper, kKindInterv, kKindDay, kKindMonth, kKindServ};

// Day and month share the default decoder, so the kind itself has to be passed separately;
// DispatchKeyBlock puts it in ReqKind before the call.
const devlink::Handlers::Decoder& DecoderOf(const devlink::Handlers& h, quint8 kind) {
  switch (kind) {
    case kKindAlarm: return h.DecodeArcAlarm;
    case kKindHour: return h.DecodeArcHour;
    case kKindOper: return h.DecodeArcOper;
    case kKindInterv: return h.DecodeArcInterv;
    case kKindServ: return h.DecodeArcServ;
    default: return h.DecodeArcDayMon;
  }
}

// The payload's own buffer takes the bytes: no allocation once it has held a block.
void SetPayload(QByteArray& payload, QByteArrayView bytes) {
  if (bytes.isEmpty())
    payload.clear();
  else
    shell::AssignBytes(payload, bytes);
}

bool DebugOn(shell::AppContext& ctx) {
  return ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::chB_Deb);
}

}  // namespace

const ArcArea* KeyArcAreaOf(int block) {
  // The area of each block of the image (the first in key image order), made once.
  static const auto areas = [] {
    // Areas are cut to 0..511 and a block claimed twice stays with the kind listed first in
    // kKeyKinds. Blocks in no area stay empty and give null. The table is static, so the pointers
    // returned remain valid between calls.
    std::array<std::optional<ArcArea>, kKeyImageBlocks> of;
    for (quint8 kind : kKeyKinds)
      if (const auto a = ArcAreaOf(kind))
        for (int b = qMax(a->firstBlock, 0); b < qMin(a->firstBlock + a->blockCount, kKeyImageBlocks); ++b)
          if (!of[b]) of[b] = a;
    return of;
  }();
  return block >= 0 && block < kKeyImageBlocks && areas[block] ? &*areas[block] : nullptr;
}

QString KeyArcName(quint8 kind) {
  switch (kind) {
    case kKindAlarm: return QStringLiteral(u"аварийный");
    case kKindHour: return QStringLiteral(u"часовой");
    case kKindOper: return QStringLiteral(u"оперативный");
    case kKindInterv: return QStringLiteral(u"вмешательств");
    case kKindDay: return QStringLiteral(u"суточный");
    case kKindMonth: return QStringLiteral(u"месячный");
    case kKindServ: return QStringLiteral(u"служебный");
    default: return QString();
  }
}

KeyBlockTarget::KeyBlockTarget(shell::AppContext& ctx)
    : k(ctx.Part<KeyState>()), arc(ctx.Part<ArchiveState>().arc), L(ctx.Part<devlink::ClassicLink>()) {}

bool DispatchKeyBlock(shell::AppContext& ctx, QByteArrayView block) { return DispatchKeyBlock(KeyBlockTarget(ctx), block); }

bool DispatchKeyBlock(const KeyBlockTarget& to, QByteArrayView block) {
  KeyState& k = to.k;
  ArcRdState& arc = to.arc;
  devlink::ClassicLink& L = to.L;
  const ArcArea* const area = KeyArcAreaOf(k.KeyBlockNo);
  // A block outside the archive areas counts as handled, so the caller simply moves on.
  if (!area) return true;
  // The first block of an area restarts its record count and clears ArcEnd left by the area
  // before, so blocks must come in ascending order from the area's start.
  if (k.KeyBlockNo == area->firstBlock) {
    arc.ArcEnd = 0;
    L.ArcPresentCor[area->kind - 1] = 1;
    arc.ArcRecNo = 0;
  }
  if (area->kind == kKindHour || area->kind == kKindDay || area->kind == kKindMonth || area->kind == kKindServ)
    L.ReqKind = area->kind;
  // Once ArcEnd is set, the rest of the area is accepted without decoding.
  if (arc.ArcEnd) return true;
  SetPayload(L.RxPayload, block);
  if (devlink::Accepts(DecoderOf(L.h, area->kind))) return true;
  // Takes back the advance ReadKeyBlockStep made before dispatching, so its next call reads the
  // same block again: 0x0300 returns to 0x0200. The DRN loop finds its blocks by KeyBlockNo and is
  // not affected.
  k.lpt.LptAddr = quint16(k.lpt.LptAddr - 256);
  return false;
}

QString SkipArcBlock(shell::AppContext& ctx) {
  const ArcArea* const area = KeyArcAreaOf(ctx.Part<KeyState>().KeyBlockNo);
  if (!area) return QString();
  ArcRdState& arc = ctx.Part<ArchiveState>().arc;
  // Moves the count as if the block had been decoded, so the records of later blocks keep their
  // places. With 4 records per block, ArcRecNo 8 becomes 12 and the grid gets 15 rows.
  arc.ArcRecNo = quint16(arc.ArcRecNo + area->recordsPerBlock());
  ctx.Part<params::CorrectRecord>().Grid(QString::fromLatin1(area->grid)).SetRowCount(arc.ArcRecNo + 3);
  return KeyArcName(area->kind);
}

// False covers three cases: no answer from the key, a block the decoder refused, and the end of
// the last chip. The first and last also set KeyStop; after a refusal ZagLptRun power-cycles the
// key and tries the block again.
bool ReadKeyBlockStep(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  LptLink& lpt = k.lpt;
  if (DebugOn(ctx)) ctx.Part<ArchiveState>().rdWr.CheckBox1 = false;
  const QByteArray block = LptRdBlockRetry(lpt, lpt.LptChip, lpt.LptAddr);
  if (lpt.LptAck == 0) {
    ctx.ui().Message(LptErrorText(ctx, "Помилка обміну LPT"), shell::UiPort::Icon::Error);
    k.KeyStop = 1;
    return false;
  }
  lpt.LptAddr = quint16(lpt.LptAddr + 256);
  if (!DispatchKeyBlock(ctx, block)) return false;
  // Counted only after a successful dispatch, so a refused block keeps its number for the repeat.
  ++k.KeyBlockNo;
  ++k.KeyCycleCount;
  // The chip changes only after the dispatch; a refused last block thus steps back from 0x8000 to
  // 0x7F00 in the same chip.
  if (lpt.LptAddr >= kLptChipSize) {
    lpt.LptAddr = 0;
    if (++lpt.LptChip > 3) {
      k.KeyStop = 1;
      return false;
    }
  }
  // The key is also power-cycled after every 20 blocks handled, not only after errors.
  if (k.KeyCycleCount >= 20) {
    k.KeyCycleCount = 0;
    LptPowerCycle(lpt);
  }
  return true;
}

void ZagLptRun(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  k.KeyStop = 0;
  if (!LptPortReady(ctx, "Помилка обміну LPT")) {
    // Keeps ZagLptClose from starting the database write on an answer left from an earlier
    // exchange.
    k.lpt.LptAck = 0;
    return;
  }
  if (RdKeyPar(ctx)) {
    while (!k.KeyStop) {
      shell::DelayMs(1);
      if (k.KeyStop) break;
      if (!ReadKeyBlockStep(ctx)) LptPowerCycle(k.lpt);
    }
    return;
  }
  // Without KeyDataBad there is nothing to add here. With it, the old parameter layout is tried,
  // and only if that fails while the key still answers is a checksum error reported.
  if (!k.KeyDataBad) return;
  if (RdKeyParOld(ctx))
    ctx.ui().Message(QStringLiteral(u"Читайте ДРН-1 программой MeskR"), shell::UiPort::Icon::Error);
  else if (k.lpt.LptAck == 1)
    ctx.ui().Message(QStringLiteral(u"Ошибка контрольной суммы!!!"), shell::UiPort::Icon::Error);
}

void ZagLptClose(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  // A block read that got no answer leaves LptAck at 0, so a run broken off that way does not
  // start the write.
  if (k.lpt.LptAck == 1 && !k.KeyDataBad) shell::Call(ctx.Part<Hooks>().StartWrBD, 3);
}

}  // namespace archives
