/*
 * Turns archive records and pages into rows of the record's grids. The input is not passed as an
 * argument: it lies in RxPayload or RxBlock, with its number in XmcArcRecNo or XmcPageNo, and both
 * must be set before a decoder is called. The same decoders serve the link and the archive file;
 * fromFile only decides whether the data is also stored and whether the link's answer flags count.
 * The alarm archive works in two steps, as DecodeAlarmPage leaves the sensor records as hex text
 * in the grid and DecodeAlarmSensors expands the selected row from that text.
 */
#include "xmc_arc_decode.h"

#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/new_link.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "tavo_tmc_record.h"
#include "xmc_arc_file.h"
#include "xmc_frames.h"
#include "xmc_grid_setup.h"
#include "xmc_state.h"
#include "xmc_texts.h"

namespace devices {
namespace {

using R = TavoTMCRecord;

// Six leading columns and one for each sensor record: columns 6 to 36 hold 31 records.
constexpr int kAlarmCols = 37;
constexpr int kSensRecBytes = 16;

// The division drops the odd seconds: 119 seconds are shown as minute 1.
QString SecText(shell::AppContext& ctx, quint32 seconds) {
  return shell::MinBytesToDateTimeText(ctx.shell, shell::DWordToStr4(seconds / 60));
}

// An index outside the array reads as 0, so a value shorter than expected is still rendered.
quint8 ByteAt(const QByteArray& b, int i) { return i >= 0 && i < b.size() ? quint8(b[i]) : 0; }

QString Hex8(quint32 v) { return shell::IntToHexText(v, 8); }

QString Float9(const QByteArray& b, int at) { return shell::FloatToTextTrim(9, 4, shell::Str4ToSingle(b, at)); }

// Matches six addresses in steps of 0x10: 0x0610 is one of them, 0x0618 is not.
bool IsPasswordRegister(quint16 address) { return address >= 0x0600 && address <= 0x0650 && address % 0x10 == 0; }

// The grid row of the record in RxPayload (XmcArcRecNo + 1); -1 unless it is a whole record of
// the kind with a sound inner CRC. A record from the controller is stored first.
int RecordRow(shell::AppContext& ctx, int kind, const shell::GridModel& g, bool fromFile) {
  const QByteArray& p = ctx.Part<devlink::ClassicLink>().RxPayload;
  const int n = ctx.Part<XmcState>().XmcArcRecNo;
  // Row 0 is never a target, so record n needs n + 2 rows in the grid. The inner CRC covers the
  // whole payload, which means trailing extra bytes make it fail.
  if (n + 1 >= g.RowCount() || p.size() < XmcArcPayload(kind) || !XmcInnerCrcOk(p)) return -1;
  if (!fromFile) StoreArcSlot(ctx, kind, n, p);
  return n + 1;
}

}  // namespace

bool XmcInnerCrcOk(const QByteArray& record) {
  // Cuts off the two CRC bytes, lets InsCrc16 put a computed pair in front of the rest, and
  // compares the whole. The size test refuses a record with nothing behind its CRC.
  return record.size() > 2 && devlink::InsCrc16(record.mid(2)) == record;
}

QString XmcChgValueText(shell::AppContext& ctx, quint16 address, const QByteArray& value) {
  const int lang = ctx.shell.LangUI;
  if (!XmcRegisterKnown(address)) return {};
  // Stands before any decoding so that the value of a password register does not reach the grid in
  // any form.
  if (IsPasswordRegister(address)) return QString(16, u'*');
  const quint8 first = ByteAt(value, 0);
  switch (address) {
    case 0x0020: {
      QStringList bytes;
      for (int i = 0; i < 8; ++i) bytes << QString::number(ByteAt(value, i));
      return bytes.join(u':');
    }
    case 0x0200: return SecText(ctx, shell::Str4ToDWord(value));
    // The byte is read as signed: 0xFF is shown as -1.
    case 0x0210: return QString::number(qint8(first));
    // The table is in reverse order to the value: any non-zero byte takes text 0, and zero takes
    // text 1.
    case 0x0220: return XmcChgOnOff.Text(first ? 0 : 1, lang);
    case 0x0230:
    case 0x0240:
    case 0x0250:
    case 0x0260: return XmcIntervalTexts.Text(first, lang);
    case 0x0270: return XmcSpeedText(shell::Str4ToDWord(value));
    default:
      return QString::number(quint64(shell::Str8ToInt64(value)), 16).toUpper().rightJustified(16, u'0');
  }
}

bool DecodeCurArcRec(shell::AppContext& ctx, bool fromFile) {
  const QByteArray& p = ctx.Part<devlink::ClassicLink>().RxPayload;
  shell::GridModel& g = ctx.Part<R>().sgCurArc();
  const int row = RecordRow(ctx, 0, g, fromFile);
  if (row < 0) return false;
  g.SetCell(0, row, QString::number(shell::Str2ToWord(p, 2)));
  g.SetCell(1, row, SecText(ctx, shell::Str4ToDWord(p, 4)));
  g.SetCell(2, row, QString::number(quint8(p[8])));
  g.SetCell(3, row, shell::IntToHexText(quint8(p[9]), 2));
  g.SetCell(4, row, QString::number(shell::Str2ToWord(p, 10)));
  // Eight floats of four bytes from offset 12 fill columns 5 to 12; the last starts at byte 40, so
  // the next field begins at 44.
  for (int i = 0; i < 8; ++i) g.SetCell(5 + i, row, Float9(p, 12 + 4 * i));
  g.SetCell(13, row, Hex8(shell::Str4ToDWord(p, 44)));
  g.SetCell(14, row, Hex8(shell::Str4ToDWord(p, 48)));
  return true;
}

bool DecodeChgArcRec(shell::AppContext& ctx, bool fromFile) {
  const QByteArray& p = ctx.Part<devlink::ClassicLink>().RxPayload;
  shell::GridModel& g = ctx.Part<R>().sgChgArc();
  const int row = RecordRow(ctx, 1, g, fromFile);
  if (row < 0) return false;
  const quint16 address = shell::Str2ToWord(p, 8);
  // Only the low byte of the word is shown: 261 appears as 5.
  g.SetCell(0, row, QString::number(shell::Str2ToWord(p, 2) & 0xFF));
  g.SetCell(1, row, SecText(ctx, shell::Str4ToDWord(p, 4)));
  g.SetCell(2, row, shell::IntToHexText(address, 4));
  g.SetCell(3, row, QString::number(quint8(p[10])));
  g.SetCell(4, row, QString::number(quint8(p[11])));
  g.SetCell(5, row, XmcRegisterName(address, ctx.shell.LangUI));
  g.SetCell(6, row, XmcChgValueText(ctx, address, p.mid(16, 8)));
  g.SetCell(7, row, XmcChgValueText(ctx, address, p.mid(24, 8)));
  return true;
}

void DecodeAlarmPage(shell::AppContext& ctx, bool fromFile) {
  auto& st = ctx.Part<XmcState>();
  auto& nl = ctx.Part<devlink::NewLink>();
  shell::GridModel& g = ctx.Part<R>().sgAlArc();
  const int n = st.XmcPageNo;
  const int row = n + 1;
  if (row >= g.RowCount()) return;
  // The flags describe the link's last answer, so they mean nothing for a page read from the file
  // and are ignored then.
  if (!fromFile && (nl.ShortAnsNewP || nl.EmptyPageNewP)) {
    for (int c = 0; c < kAlarmCols; ++c) g.SetCell(c, row, XmcDitto());
    return;
  }
  const QByteArray& page = nl.RxBlock;
  if (page.size() != devlink::kPageSize || !devlink::EndsWithCrc16Inv(page)) return;
  // Stored before the day block is checked, so a page with a good outer CRC is kept even when the
  // inner one fails.
  if (!fromFile) StoreArcSlot(ctx, 3, n, page);
  g.SetCell(0, row, QString::number(n));
  g.SetCell(1, row, SecText(ctx, shell::Str4ToDWord(page, 4)));
  g.SetCell(2, row, QString::number(shell::Str2ToWord(page, 524)));
  // The block takes bytes 12 to 523, ending right before the word at 524 shown in column 2.
  const QByteArray field = page.mid(12, 512);
  if (!XmcInnerCrcOk(field)) {
    // Clears what an earlier page may have left in the row; the first three columns stay, as they
    // come from outside the day block.
    for (int c = 3; c < kAlarmCols; ++c) g.SetCell(c, row, QString());
    return;
  }
  st.XmcAlarmDay = field.mid(2);
  // The offsets from here on count from behind the block's two CRC bytes. The result stays in
  // XmcState after the call.
  st.XmcAlarmSens = st.XmcAlarmDay.mid(6, kXmcSensorRecords * kSensRecBytes);
  g.SetCell(3, row, SecText(ctx, shell::Str4ToDWord(st.XmcAlarmDay, 2)));
  g.SetCell(4, row, Hex8(shell::Str4ToDWord(st.XmcAlarmDay, 502)));
  // The word holds half of the value shown: 300 appears as 600.
  g.SetCell(5, row, QString::number(2 * shell::Str2ToWord(st.XmcAlarmDay, 506)));
  for (int s = 0; s < kXmcSensorRecords; ++s)
    g.SetCell(6 + s, row, shell::BinToHexSpaced(st.XmcAlarmSens.mid(kSensRecBytes * s, kSensRecBytes)));
}

void DecodeAlarmSensors(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  shell::GridModel& al = rec.sgAlArc();
  shell::GridModel& sens = rec.sgAlSensArc();
  const int sel = al.Row();
  if (sel < 1 || al.Cell(2, sel) != rec.Text(R::eSerNum)) return;
  for (int s = 1; s <= kXmcSensorRecords; ++s) {
    // The loop counts from 1, so record 1 is read from column 6, where DecodeAlarmPage put its
    // first. An empty cell comes from a day block that failed its CRC, and blanks the detail row
    // except for column 0.
    const QString hex = shell::RemoveSpaces(al.Cell(5 + s, sel));
    if (hex.isEmpty()) {
      for (int c = 1; c < sens.ColCount(); ++c) sens.SetCell(c, s, QString());
      continue;
    }
    const QByteArray b = shell::HexToBin(hex);
    sens.SetCell(1, s, QString::number(2 * shell::Str2ToWord(b, 0)));
    sens.SetCell(2, s, QString::number(2 * shell::Str2ToWord(b, 2)));
    sens.SetCell(3, s, QString::number(2 * shell::Str2ToWord(b, 4)));
    sens.SetCell(4, s, QString::number(shell::Str2ToWord(b, 6)));
    sens.SetCell(5, s, QString::number(ByteAt(b, 8)));
    sens.SetCell(6, s, QString::number(ByteAt(b, 9)));
    sens.SetCell(7, s, QString::number(shell::Str2ToWord(b, 10)));
  }
}

}  // namespace devices
