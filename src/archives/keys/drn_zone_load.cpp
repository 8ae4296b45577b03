/*
 * Loads one stored zone into the parameters window and archive grids, and grades a zone after it
 * has been read. Both paths set DrnZone first, because the file offset is worked out from it, then
 * read the zone's part of block file 3 into zoneParts[3], where the identification, parameters and
 * trailer helpers look. The archive loop adds the parts of files 0..2 and feeds all four, 256
 * bytes at a time, to the key block dispatcher. KeyBlockNo carries the progress: LoadDrnZone takes
 * 512 as a complete load and anything less as an interrupted one.
 */
#include "drn_zone_load.h"

#include "archives/classic/archive_state.h"
#include "archives/common/archives_hooks.h"
#include "drn_files.h"
#include "key_dispatch.h"
#include "key_hooks.h"
#include "key_params.h"
#include "key_state.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/param_table.h"
#include "params/version_profile.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"

namespace archives {

namespace {

using Icon = shell::UiPort::Icon;
DrnState& Drn(shell::AppContext& ctx) { return ctx.Part<KeyState>().drn; }

// Records first..last of the zone's part of block file 3 as read (ReadDrnZonePart3), those
// it holds whole, seen in place.
QByteArrayView Recs3(const DrnState& d, int first, int last) {
  // Both ends are clamped to the bytes present, so a short file gives a shorter or empty view
  // instead of a bad slice. With 64-byte records and a part of 32000 bytes, records 501..504 start
  // at min(32064, 32000) and end there too: empty. The view points into zoneParts[3] and must not
  // be kept across the next ReadDrnZonePart3.
  const QByteArrayView part(d.zoneParts[3]);
  const qsizetype from = qMin(qsizetype(first) * kDrnRec, part.size());
  return part.sliced(from, qMin(qsizetype(last + 1) * kDrnRec, part.size()) - from);
}

// Wraps the view without copying, so the result may be used only while the viewed buffer lives
// unchanged.
QByteArray Bytes(QByteArrayView view) { return QByteArray::fromRawData(view.data(), view.size()); }

// All but the last two bytes summed into 16 bits against those two bytes.
bool TrailerOk(QByteArrayView bytes) {
  // Fewer than two bytes count as a failed sum, so a part cut off before its trailer is treated as
  // damaged.
  return bytes.size() >= 2 && KeyCheckWord(bytes) == KeySum16(bytes.first(bytes.size() - 2));
}

}  // namespace

qint64 DrnZoneBase(shell::AppContext& ctx) {
  // The files begin with zone DrnFilesFirstZone, not zone 0, so both fields must be set before
  // this is called. With first zone 2, zone 5 lies three zone lengths into each file.
  const DrnState& d = Drn(ctx);
  return qint64(d.DrnZone - d.DrnFilesFirstZone) * kDrnZoneBytes;
}

void ReadDrnZonePart3(shell::AppContext& ctx) {
  ReadDrnRecsInto(ctx, 3, DrnZoneBase(ctx), kDrnZoneBytes / kDrnRec, Drn(ctx).zoneParts[3]);
}

void ReadDrnZoneIdent(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  const QString ident = shell::FromCp1251(Bytes(Recs3(d, 500, 500)));
  // Only the state is marked; the identification is still shown and a load in progress goes on.
  if (!CheckVersString(ctx, VersFromIdent(ident))) d.DrnZoneState[d.DrnZone] = 7;
  ctx.Part<params::CorrectRecord>().SetText(params::StaticText2, ident);
  ctx.Part<params::ModelProfile>().Set(8, ident.startsWith('R') || ident.startsWith('r'));
}

bool ReadDrnZonePars(shell::AppContext& ctx) {
  ReadDrnZoneIdent(ctx);
  const DrnState& d = Drn(ctx);
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.ParamNum = 0;
  for (int i = 0; i < 3; ++i) {
    // Records 501..511 are decoded as three replies: 501..504, 505..508 and 509..511. The last has
    // only three records because the zone ends at 511, hence the zero record appended below to
    // bring it to four.
    const QByteArrayView records = Recs3(d, 501 + 4 * i, qMin(511, 504 + 4 * i));
    if (records.isEmpty()) return false;
    // The payload in the link's own buffer, the last one padded with a zero record.
    QByteArray& payload = L.RxPayload;
    shell::AssignBytes(payload, records);
    if (i == 2) payload.append(kDrnRec, '\0');
    params::DecodeParamReply(ctx, payload);
    // Leaves KeyBlockNo at 3 after a full pass; ReadDrnZoneArchives sets it back to 0 before its
    // own count.
    ++ctx.Part<KeyState>().KeyBlockNo;
  }
  const params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  if (prof.Flag(7) || prof.IsJlr()) StoreCoefTables(ctx, Recs3(d, 496, 499));
  ctx.Part<params::CorrectRecord>().ShowParams();
  return true;
}

void ReadDrnZoneTail(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  const QByteArrayView n = Recs3(d, 32448 / kDrnRec, 32448 / kDrnRec);
  // A record that is not wholly present gives number 0, since the word at offset 12 could not be
  // read from an empty view.
  d.DrnZoneNumber = n.size() == kDrnRec ? shell::Str2ToWord(Bytes(n), 12) : 0;
  const QByteArrayView t = Recs3(d, 32512 / kDrnRec, 32512 / kDrnRec);
  // The text is the 20 bytes after the record's first four; a missing record gives an empty view,
  // which must not be sliced.
  d.DrnZoneText = shell::FromCp1251(Bytes(t.isEmpty() ? t : t.sliced(4, 20)));
}

void ExamineDrnZone(shell::AppContext& ctx, int zone) {
  DrnState& d = Drn(ctx);
  d.DrnZone = quint8(zone);
  params::ClearVersionFlags(ctx);
  ReadDrnZonePart3(ctx);
  ReadDrnZoneIdent(ctx);
  // Runs after the identification, so a bad sum replaces state 7 with 6 when both apply.
  if (!TrailerOk(Recs3(d, 501, 511))) d.DrnZoneState[zone] = 6;
  if (ctx.Part<params::ModelProfile>().IsNewerModel() && !TrailerOk(Recs3(d, 496, 499))) d.DrnZoneState[zone] = 6;
  // Only states with 3 in the low three bits go on to number and description; a zone just marked 6
  // or 7 is left out.
  if ((d.DrnZoneState[zone] & 7) == 3) ReadDrnZoneTail(ctx);
}

QByteArrayView ReadDrnArcBlock(KeyState& k, const DrnZoneFiles& zone) {
  DrnState& d = k.drn;
  // Each file holds 128 blocks of the zone, and DrnInBlock counts within the file, starting again
  // at each file change. Block 130 is file 1, DrnInBlock 2, so records 8..11. The caller must
  // advance both counters together.
  const int file = k.KeyBlockNo / 128;
  if (k.KeyBlockNo == 128 || k.KeyBlockNo == 256 || k.KeyBlockNo == 384) d.DrnInBlock = 0;
  if (file > 3) return {};
  const QByteArrayView records(zone[file]);
  const qsizetype at = qMin(qsizetype(4 * d.DrnInBlock) * kDrnRec, records.size());
  return records.sliced(at, qMin(qsizetype(4 * kDrnRec), records.size() - at));
}

void ReadDrnZoneArchives(shell::AppContext& ctx) {
  // On failure KeyBlockNo keeps the value from the parameter replies, below 512, so LoadDrnZone
  // reports an interrupted read.
  if (!OpenDrnFiles(ctx)) {
    CloseDrnFiles(ctx);
    return;
  }
  KeyState& k = ctx.Part<KeyState>();
  DrnState& d = k.drn;
  DrnZoneFiles& zone = d.zoneParts;
  for (int f = 0; f < 3; ++f) ReadDrnRecsInto(ctx, f, DrnZoneBase(ctx), kDrnZoneBytes / kDrnRec, zone[f]);
  CloseDrnFiles(ctx);
  k.KeyStop = 0;
  k.KeyBlockNo = 0;
  d.DrnInBlock = 0;
  d.view.Panel6 = true;
  d.view.Gauge1 = 0;
  d.view.Gauge1Max = 512;
  const KeyBlockTarget to(ctx);
  ArcRdState& arc = to.arc;
  while (!k.KeyStop) {
    shell::DelayMs(1);
    // The stop flag can be set while the delay handles window messages, so it is tested again
    // before the block is used.
    if (k.KeyStop) break;
    const QByteArrayView block = ReadDrnArcBlock(k, zone);
    bool ok = false;
    // A block the file does not hold whole is not decoded but handled like one the decoder
    // refused.
    if (block.size() == 256) {
      arc.ArcAcceptBad = 1;
      ok = DispatchKeyBlock(to, block);
    }
    if (!ok) {
      // Taken before SkipArcBlock, which moves ArcRecNo past the lost block, so the question names
      // the record where the error lies.
      const int n = arc.ArcRecNo;
      const QString name = SkipArcBlock(ctx);
      if (ctx.ui().Confirm(QStringLiteral(u"Ошибка данных в архиве \"") + name + QStringLiteral(u"-№зап.") +
                           QString::number(n) +
                           QStringLiteral(u"\" возможен неверный коммерческий отчет!!! Остановить чтение?")))
        k.KeyStop = 1;
    }
    ++k.KeyBlockNo;
    ++d.DrnInBlock;
    if (k.KeyBlockNo >= 512) k.KeyStop = 1;
    ++d.view.Gauge1;
  }
}

void LoadDrnZone(shell::AppContext& ctx, int zone) {
  DrnState& d = Drn(ctx);
  auto& rec = ctx.Part<params::CorrectRecord>();
  d.DrnZone = quint8(zone);
  params::SetProf101Old(ctx, 0);
  params::ClearVersionFlags(ctx);
  rec.SetVisible(params::Edit_ImpRot, false);
  params::SetProf102(ctx);
  rec.ResetCorForm();
  const auto stored = DrnStoredRange(ctx);
  if (!stored || !stored->Holds(zone)) {
    ctx.ui().Message(QStringLiteral(u"Нет данных !!!"), Icon::Error);
    return;
  }
  // Must precede ReadDrnZonePart3, whose offset is counted from this zone.
  d.DrnFilesFirstZone = stored->first;
  if (!OpenDrnFile(ctx, 3)) {
    ctx.ui().Message(QStringLiteral(u"Ошибка открытия файла!!!"), Icon::Error);
    return;
  }
  ReadDrnZonePart3(ctx);
  ctx.Part<KeyState>().KeyBlockNo = 0;
  if (!ReadDrnZonePars(ctx)) {
    CloseDrnFile(ctx, 3);
    ctx.ui().Message(QStringLiteral(u"Нет данных !!!"), Icon::Error);
    return;
  }
  ReadDrnZoneArchives(ctx);  // file 3 stays open for it
  if (ctx.Part<KeyState>().KeyBlockNo >= 512) {
    shell::Call(ctx.Part<Hooks>().StartWrBD, 3);
    shell::Call(ctx.Part<KeyHooks>().CloseDrnWindow);
    return;
  }
  rec.ResetCorForm();
  d.view.Panel6 = false;
  d.view.Gauge1 = 0;
  ctx.ui().Message(QStringLiteral(u"Чтение данных корректора прервано!!!"), Icon::Info);
}

}  // namespace archives
