/*
 * Keeps the controller's archives in one file of fixed layout: four areas of equal-sized slots,
 * each slot a text header and a payload, followed by the trailer slots. A position follows from
 * kind and number alone, so a slot can be rewritten in place. The header's first three letters
 * tell a slot that was read ("yeI") from an empty one ("nRd"). Loading puts each stored payload
 * where the link would leave it and runs the grid decoders on it, one archive per call of
 * LoadArcFileStep.
 */
#include "xmc_arc_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>

#include "archives/paged/page_file.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"
#include "shell/time_texts.h"
#include "shell/ui_port.h"
#include "tavo_tmc_record.h"
#include "xmc_arc_decode.h"
#include "xmc_state.h"
#include "xmc_texts.h"
#include "xmc_trailer.h"

namespace devices {
namespace {

// The tag goes into the slot header, records is the number of slots, and payload is the bytes
// behind each header.
struct Area {
  const char* tag;
  int records;
  int payload;
};
// The index is the kind and also the order of the areas in the file. Changing a count or size
// moves every later area, and existing files would no longer match.
constexpr std::array<Area, kXmcArcKinds> kAreas = {{{"Cu", 16384, 64}, {"Ch", 1024, 32}, {"Re", 1024, 32}, {"Al", 128, 528}}};

constexpr int kMaxSerialDigits = 10;

archives::PageFileState& Pf(shell::AppContext& ctx) { return ctx.Part<archives::PageFileState>(); }

QString SerialText(shell::AppContext& ctx) { return ctx.Part<TavoTMCRecord>().Text(TavoTMCRecord::eSerNum); }

// Runs the decoder on every "yeI" slot of the kind, read in place; a slot the file lacks
// whole is not shown, nor any after it. The search for the state text's first byte skips the
// slots never read at the speed of memchr.
template <class Put>
void LoadArea(shell::AppContext& ctx, int kind, Put put) {
  static constexpr QByteArrayView kRead("yeI");
  archives::PageFileState& pf = Pf(ctx);
  const int size = kXmcSlotHeader + XmcArcPayload(kind);
  const int count = XmcArcSlots(kind);
  const qint64 start = ArcFilePos(kind, 0);
  const qint64 length = qint64(size) * count;
  // The area as far as the file holds it, taken anew after a decoder ran.
  const auto area = [&] { return pf.PageFileOpen ? pf.PageFile->view(start, length) : QByteArrayView(); };
  QByteArrayView bytes = area();
  for (qint64 n = 0; n < count; ++n) {
    // The search may hit the letter inside a payload. With slots of 100 bytes a hit at 250 gives n
    // = 2 and remainder 50: slot 2 did not begin with the letter, so the loop goes on with slot 3.
    const qint64 found = bytes.indexOf(kRead.front(), n * size);
    if (found < 0) return;
    n = found / size;  // no slot before it starts with the text
    if (found % size != 0 || !bytes.sliced(found).startsWith(kRead)) continue;
    if ((n + 1) * size > bytes.size()) return;
    // The payload is handed over as a copy, so it does not depend on the view while the decoder
    // runs.
    put(int(n), bytes.sliced(found + kXmcSlotHeader, size - kXmcSlotHeader).toByteArray());
    bytes = area();
  }
}

// The records of the kind into their grid as RxPayload, each with its number in XmcArcRecNo.
void LoadRecords(shell::AppContext& ctx, int kind, bool (*decode)(shell::AppContext&, bool)) {
  // Overwrites the link's RxPayload and the record number, so it must not run while an answer
  // there is still needed. Passing true keeps the decoder from writing the slot back.
  LoadArea(ctx, kind, [&](int n, const QByteArray& payload) {
    ctx.Part<XmcState>().XmcArcRecNo = quint16(n);
    ctx.Part<devlink::ClassicLink>().RxPayload = payload;
    decode(ctx, true);
  });
}

}  // namespace

int XmcArcSlots(int kind) { return kind >= 0 && kind < kXmcArcKinds ? kAreas[size_t(kind)].records : 0; }
int XmcArcPayload(int kind) { return kind >= 0 && kind < kXmcArcKinds ? kAreas[size_t(kind)].payload : 0; }

qint64 ArcFilePos(int kind, int n) {
  if (n < 0 || n >= XmcArcSlots(kind)) return -1;
  qint64 pos = 0;
  // Adds up the areas before this one. With a header of H bytes, kind 1 and n = 2 give 16384 * (H
  // + 64) + 2 * (H + 32).
  for (int k = 0; k < kind; ++k) pos += qint64(kXmcSlotHeader + kAreas[size_t(k)].payload) * kAreas[size_t(k)].records;
  return pos + qint64(kXmcSlotHeader + XmcArcPayload(kind)) * n;
}

qint64 XmcTrailerPos(int n) { return kXmcTrailerStart + qint64(kXmcTrailerSlot) * n; }

QString ArcFileNameXMC(shell::AppContext& ctx) {
  const QString serial = SerialText(ctx);
  // Only digits may become part of the path. all_of is true for an empty text, hence the separate
  // test below; the serial 1234 gives 001234.xmc.
  const bool digits = std::all_of(serial.begin(), serial.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (!digits || serial.isEmpty() || serial.size() > kMaxSerialDigits) return {};
  return ctx.Path(QStringLiteral("XMC\\") + shell::PadLeft(u'0', serial, 6) + QStringLiteral(".xmc"));
}

// Builds a header such as "yeI/Ch/00007/001234/" followed by the day's date. It is cut or filled
// to exactly kXmcSlotHeader bytes, since any other length would shift the slots. The kind must be
// valid, as it indexes the table unchecked.
QByteArray XmcSlotHeader(shell::AppContext& ctx, const QString& state, int kind, int n) {
  const QString text = state + u'/' + QString::fromLatin1(kAreas[size_t(kind)].tag) + u'/' +
                       shell::PadLeft(u'0', QString::number(n), 5) + u'/' + shell::PadLeft(u'0', SerialText(ctx), 6) + u'/' +
                       shell::TodayText(ctx);
  return text.toLatin1().left(kXmcSlotHeader).leftJustified(kXmcSlotHeader, ' ');
}

// Writes a complete file of empty slots and then opens it as the page file. QSaveFile puts it
// under its name only on commit, so a failed write leaves no half-made archive at the path.
bool CreateArcFileXMC(shell::AppContext& ctx, const QString& path) {
  CloseArcFileXMC(ctx);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  QByteArray image;
  image.reserve(kXmcArcFileSize);
  // The areas must be written in the order that ArcFilePos adds them up.
  for (int kind = 0; kind < kXmcArcKinds; ++kind)
    for (int n = 0; n < XmcArcSlots(kind); ++n)
      image += XmcSlotHeader(ctx, QStringLiteral("nRd"), kind, n) + QByteArray(XmcArcPayload(kind), '\0');
  const QByteArray emptyTrailer = QByteArray("$").leftJustified(kXmcTrailerSlot, '\0');
  for (int n = 0; n < kXmcTrailerSlotsMade; ++n) image += emptyTrailer;
  if (out.write(image) != image.size() || !out.commit()) return false;
  return archives::OpenPageFile(ctx, path);
}

bool OpenOrCreateArcFileXMC(shell::AppContext& ctx, const QString& path) {
  // An empty path, which ArcFileNameXMC returns for an unusable serial number, counts as a failure
  // and leads to the message too.
  const bool open = !path.isEmpty() && (QFileInfo::exists(path) ? archives::OpenPageFile(ctx, path) : CreateArcFileXMC(ctx, path));
  if (!open) ctx.ui().Message(XmcMessages.Text(1, ctx.shell.LangUI) + path, shell::UiPort::Icon::Warning);
  return open;
}

void CloseArcFileXMC(shell::AppContext& ctx) { archives::ClosePageFile(ctx); }

void StoreArcSlot(shell::AppContext& ctx, int kind, int n, const QByteArray& payload) {
  const qint64 pos = ArcFilePos(kind, n);
  if (!Pf(ctx).PageFileOpen || pos < 0 || !Pf(ctx).PageFile->seek(pos)) return;
  const int size = XmcArcPayload(kind);
  // The payload follows straight on the header, with no seek between them. It is cut or
  // zero-filled to the slot's size so that the next slot is not touched.
  if (archives::WritePage(ctx, XmcSlotHeader(ctx, QStringLiteral("yeI"), kind, n)))
    archives::WritePage(ctx, payload.left(size).leftJustified(size, '\0'));
}

// Loads one archive per call and returns true while there is more to do, so the caller can come
// back between steps. The phase must be 0 at the start and runs 0, 1, 3; kind 2 is not loaded
// here. False means either finished or no file open.
bool LoadArcFileStep(shell::AppContext& ctx) {
  auto& st = ctx.Part<XmcState>();
  if (!Pf(ctx).PageFileOpen) return false;
  switch (st.XmcFilePhase) {
    case 0:
      LoadRecords(ctx, 0, DecodeCurArcRec);
      st.XmcFilePhase = 1;
      return true;
    case 1:
      LoadRecords(ctx, 1, DecodeChgArcRec);
      st.XmcFilePhase = 3;
      return true;
    default:
      LoadArea(ctx, 3, [&](int n, const QByteArray& page) {
        st.XmcPageNo = quint16(n);
        ctx.Part<devlink::NewLink>().RxBlock = page;
        DecodeAlarmPage(ctx, true);
      });
      LoadWindowFromFile(ctx);
      // DecodeAlarmSensors works on the selected row, so the first record is selected before it is
      // called.
      ctx.Part<TavoTMCRecord>().sgAlArc().SetRow(1);
      DecodeAlarmSensors(ctx);
      return false;
  }
}

}  // namespace devices
