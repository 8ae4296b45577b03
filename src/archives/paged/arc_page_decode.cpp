/*
 * Turns one raw archive page into grid rows. DecodeArcPageByEdition picks a decoder flavour by
 * edition and area, and PageDecoder cuts the page into records, checks each CRC and walks the
 * fields through FieldText, which returns the cell text. Some fields also leave values in
 * ArcRecState, from which ShowIntervRow, ShowServWords and the alarm functions build their cells
 * once the fields are done. Output goes to the grid's current row, so the row has to be moved on
 * after each record or alarm entry.
 */
#include "arc_page_decode.h"

#include <QVarLengthArray>

#include "arc_area_tab.h"
#include "arc_texts.h"
#include "field_size_tab.h"
#include "archives/common/last_poll_state.h"
#include "layout_sel.h"
#include "link/crc16.h"
#include "page528.h"
#include "page_hooks.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "params/reg_map.h"
#include "read_pointers.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"

namespace archives {

namespace {

// Vol serves kinds 0 to 2 of editions 4, 5 and 6, Telemetry kinds 0 to 3 of edition 8, and General
// the rest.
enum class Flavour { General, Vol, Telemetry };

// Decimal places of the archive fields 0..29 for type-3 values of the general decoder;
// -1 stands for the volume places.
constexpr int kArcFieldDecimals[30] = {0, 0, 3, -1, -1, -1, -1, 0, 2, 3, 5, 5, 5, 3, 3,
                                       -1, -1, -1, -1, 3, 0, 0, 4, 4, 4, 6, 0, 0, 0, 0};

ArcRecState& Rs(shell::AppContext& ctx) { return ctx.Part<ArcRecState>(); }

// Upper-case hexadecimal digits of the bytes, two a byte, made in one text.
QString HexPacked(const QByteArray& b) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  QString text(b.size() * 2, Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : b) {
    *out++ = QLatin1Char(kHex[quint8(c) >> 4]);
    *out++ = QLatin1Char(kHex[quint8(c) & 0xF]);
  }
  return text;
}
quint8 At(const QByteArray& b, int i) { return i < b.size() ? quint8(b[i]) : 0; }
QString Hex8(quint32 v) { return QString::number(v, 16).toUpper().rightJustified(8, '0'); }

bool IsMpa(shell::AppContext& ctx) {
  // The unit text is compared in the UI language, so it must have been set in that same language
  // for the pressure conversion to take effect.
  return ctx.Part<params::ParamState>().PressUnitText == QStringView(ctx.shell.LangUI == 3 ? u"MPa" : u"МПа");
}

// A record that starts with the CRC-16 of the rest, low byte first.
bool HasLeadingCrc(const QByteArray& rec) {
  if (rec.size() < 2) return false;
  // The raw view avoids a copy and is valid only while rec lives. A CRC of 0x1234 is stored as the
  // bytes 34 12.
  const quint16 crc = devlink::CalcCrc16(QByteArray::fromRawData(rec.constData() + 2, rec.size() - 2));
  return quint8(rec[0]) == (crc & 0xFF) && quint8(rec[1]) == (crc >> 8);
}

QString Trim(double v, int width, int places) { return shell::FloatToTextTrim(quint8(width), quint8(places), v); }

// One page with one decoder flavour.
class PageDecoder {
 public:
  // The kind must be 0 to 7, which the entry functions check first. The layout selector, the grid
  // and the log flag are looked up once for the page.
  PageDecoder(shell::AppContext& ctx, int kind, Flavour flavour)
      : ctx_(ctx),
        kind_(kind),
        flavour_(flavour),
        sel_(CurrentLayoutSel(ctx)),
        grid_(ArcGrid(ctx, kind)),
        logged_(DebugLogOn(ctx.Part<RsNewCRecord>())) {}

  void Run(const QByteArray& page) {
    ArcRecState& rs = Rs(ctx_);
    // ArcRecState outlives the page, so values of an earlier page are dropped here.
    rs.intervValue[1].clear();
    rs.intervValue[2].clear();
    const int len = ArcAreaCell(kind_ + 1, kAreaRecLen);
    const int perPage = ArcAreaCell(kind_ + 1, kAreaPerPage);
    int lastField = ArcLastFieldNewC(kind_, sel_);
    if (flavour_ == Flavour::Telemetry && kind_ == 3) lastField = 15;
    for (int r = 0; r < perPage; ++r) {
      record_ = r;
      const QByteArray rec = PageBytes(page, ArcRecordStart(kind_, r), len);  // in place
      // A record cut short or with a wrong CRC is not decoded, yet for kinds 0 to 5 the row still
      // moves on. Kinds 6 and 7 instead move down one row per alarm entry, in AlarmBlockToGrid.
      if (rec.size() == len && HasLeadingCrc(rec)) DecodeRecord(rec, lastField);
      if (kind_ <= 5) ArcGridNextRow(grid_);
    }
  }

 private:
  void Cell(int col, const QString& text) { ArcGridSetCell(grid_, col, text); }

  void DecodeRecord(const QByteArray& rec, int lastField) {
    // The layout of the fields, the same for every record of the page: looked up for the first.
    if (fields_.size() != qMax(lastField + 1, 0)) {
      // lastField does not change within a page, so this fills the table once; a lastField of -1
      // gives an empty table and no fields.
      fields_.resize(qMax(lastField + 1, 0));
      for (int f = 0; f <= lastField; ++f)
        fields_[f] = {ArcFieldTypeNewC(kind_, f, sel_), ArcFieldOffsetNewC(kind_, f, sel_), ArcFieldColNewC(kind_, f, sel_)};
    }
    ArcRecState& rs = Rs(ctx_);
    debug_.clear();
    block_.clear();
    // The value arrays of ArcRecState are used from index 1, so the counters start there for each
    // record.
    byteNo_ = valueNo_ = endNo_ = servNo_ = 1;
    if (kind_ <= 2) Cell(24, HexPacked(rec));
    const QString dump = flavour_ == Flavour::Telemetry ? shell::BinToHexSpaced(rec) : QString();
    for (int f = 0; f <= lastField; ++f) {
      // Written before each field, so column 15 ends with the dump unless the last field goes to
      // that column itself.
      if (flavour_ == Flavour::Telemetry) Cell(15, dump);
      const FieldAt& at = fields_[f];
      const int t = at.type;
      const QByteArray b = PageBytes(rec, at.offset, FieldSize(t));  // in place
      const QString text = FieldText(f, t, b);
      if (logged_ && t != 10) debug_ += u'/' + text;  // the log line, made only for an open log
      // A time field, type 9 or 29, sets date_ and time_, so it must be field 0 or 1 for the row
      // to show its own record's time.
      if (f == 1 && kind_ != 6 && kind_ != 7) {
        Cell(1, date_);
        Cell(2, time_);
      }
      const int col = at.col;
      if (col >= 0 && kind_ != 6 && kind_ != 7) Cell(col, text);
    }
    // The alarm rows use the record number, time and end words that other fields set, so they are
    // built only after the field loop.
    if ((kind_ == 6 || kind_ == 7) && !block_.isEmpty()) AlarmBlockToGrid(ctx_, kind_, block_);
    if (logged_) DebugLogLine(ctx_.Part<RsNewCRecord>(), 0, debug_);
    if (kind_ == 4) ShowIntervRow(ctx_);
    if (kind_ == 5) ShowServWords(ctx_);
    Q_UNUSED(rs);
  }

  // Decodes one field by its type code. Some types only store a value for a later field or for
  // ArcRecState, so the fields must be taken in ascending order.
  QString FieldText(int f, int t, const QByteArray& b) {
    ArcRecState& rs = Rs(ctx_);
    switch (t) {
      case 1: {
        double v = shell::Str4ToSingle(b);
        const bool pressure = (kind_ <= 2 && f == 9) || (kind_ == 3 && f == 3);
        // Only pressure fields are rescaled, and only for MPa: 101.9716 becomes 10.
        if (flavour_ == Flavour::General && pressure && IsMpa(ctx_)) v /= 10.19716;
        return Trim(v, 10, ArcFieldDecNewC(kind_, f, sel_));
      }
      case 3:
        return Unsigned32(f, shell::Str4ToDWord(b));
      case 5: {
        quint16 w = shell::Str2ToWord(b);
        if (flavour_ == Flavour::Telemetry) {
          if (kind_ == 3) w &= 0xFFF;
          return QString::number(w);
        }
        if (f == 0) {
          // The record number is in the low 11 bits: 0x8805 gives 5. The 1536 records of the
          // largest areas fit in this range of 2048.
          w &= 0x7FF;
          rs.recNo = w;
          if (flavour_ == Flavour::General && (kind_ <= 2 || kind_ == 4)) CheckArcRowGap(ctx_, grid_, w);
        } else if (kind_ == 6 || kind_ == 7) {
          if (endNo_ <= 2) rs.endWord[endNo_++] = w;
        } else if (kind_ == 5) {
          if (servNo_ <= 2) rs.servWord[servNo_++] = w;
        }
        return QString::number(w);
      }
      case 6: {
        const quint8 v = quint8(At(b, 0));
        if (kind_ == 4 && byteNo_ <= 4) rs.intervByte[byteNo_++] = v;
        return QString::number(v);
      }
      case 9: {
        const quint32 s = shell::Str4ToDWord(b);
        rs.recTime = s;
        MinuteDateTime(ctx_.shell, s / 60, date_, time_);
        return date_ + " / " + time_;
      }
      case 29: {
        if (flavour_ != Flavour::Telemetry) return {};
        const quint32 s = shell::Str4ToDWord(b);
        rs.recTime = s;
        MinuteDateTime(ctx_.shell, s / 60, date_, time_);
        // 125 seconds give minute 2 and the suffix :05; an empty time gets no suffix.
        if (!time_.isEmpty()) time_ += ":" + shell::TwoDigits(int(s % 60));
        return date_ + " / " + time_;
      }
      case 10:
        // Type 10 is the low half of a 64-bit value and gives no text; the type 11 field after it
        // adds the high half, so low 5 and high 1 make 4294967301.
        low_ = shell::Str4ToDWord(b);
        return {};
      case 11: {
        const qint64 v = qint64((quint64(shell::Str4ToDWord(b)) << 32) | low_);
        if (flavour_ == Flavour::General && f == 19) return shell::MilliToTextPlus1(ctx_, v);
        return shell::MilliToText(ctx_, v);
      }
      case 12:
        return flavour_ == Flavour::Vol ? QString() : shell::BinToHexSpaced(b);
      case 25:
        return flavour_ == Flavour::Telemetry ? shell::BinToHexSpaced(b) : QString();
      case 13:
        return StatusText(f, b);
      case 23:
        // Copied, because b points into the page buffer while ArcRecState keeps the value beyond
        // this call.
        if (flavour_ == Flavour::General && valueNo_ <= 2) rs.intervValue[valueNo_++] = QByteArray(b.constData(), b.size());
        return {};
      case 24:
        // Only General keeps the alarm block, so the other flavours add no alarm rows.
        if (flavour_ == Flavour::General) block_ = QByteArray(b.constData(), b.size());
        return {};
      default:
        return {};
    }
  }

  QString Unsigned32(int f, quint32 v) {
    if (flavour_ == Flavour::Telemetry) {
      if (kind_ <= 1 && (f == 30 || f == 31)) return Hex8(v);
      return QString::number(v);
    }
    if (flavour_ == Flavour::Vol) {
      if (ArcFieldDecNewC(kind_, f, sel_) != 0) return shell::MilliToText(ctx_, v);
      if (f == 30) {
        // Held for field 31, which shows both: 0x1F and 2 give 0000001FS=00000002.
        hex30_ = Hex8(v);
        return {};
      }
      if (f == 31) return hex30_ + "S=" + Hex8(v);
      return QString::number(v);
    }
    const int places = f >= 0 && f < 30 ? kArcFieldDecimals[f] : 0;
    // The table only decides between whole and scaled here: a 2 and a 5 both lead to MilliToText,
    // and a volume field is whole when VolDecimals is 0.
    if (places == 0 || (places < 0 && ctx_.shell.VolDecimals == 0)) return QString::number(v);
    return f == 6 ? shell::MilliToTextPlus1(ctx_, v) : shell::MilliToText(ctx_, v);
  }

  QString StatusText(int f, const QByteArray& b) {
    const QString hex = shell::BinToHexSpaced(b);
    if (flavour_ == Flavour::Telemetry) return hex;
    const QString bits = StatusBitsText(quint8(At(b, 0)), quint8(At(b, 1)));
    if (flavour_ == Flavour::Vol) {
      LastPollState& lp = ctx_.Part<LastPollState>();
      // The alarm flag of a slot is the fourth character of field 28's bit text; the slot is the
      // record's place in the page.
      if (f == 28 && record_ < int(lp.SlotAlarm.size())) lp.SlotAlarm[record_] = bits[3] == '1' ? 1 : 0;
      return hex;
    }
    // Field 28 is held, since the state text made at field 29 needs both. Kind 0 shows that text
    // whole, the others its first three characters.
    if (f == 28) bits28_ = bits;
    if (f != 29) return hex;
    const QString state = StateText(bits28_, bits);
    return kind_ == 0 ? state : state.left(3);
  }

  struct FieldAt {
    int type, offset, col;
  };

  shell::AppContext& ctx_;
  const int kind_;
  const Flavour flavour_;
  const LayoutSel sel_;
  shell::GridModel& grid_;
  const bool logged_;
  QVarLengthArray<FieldAt, 32> fields_;
  int record_ = 0;
  QString debug_, date_, time_, bits28_, hex30_;
  QByteArray block_;
  quint32 low_ = 0;
  int byteNo_ = 1, valueNo_ = 1, endNo_ = 1, servNo_ = 1;
};

}  // namespace

// The order must stay the same as in ArcGrid, which finds the same grids by id.
QString ArcGridName(int kind) {
  static const QString kGrids[8] = {QStringLiteral("StringGrid6"),    QStringLiteral("StringGrid1"),
                                    QStringLiteral("StringGrid3"),    QStringLiteral("StringGrid5"),
                                    QStringLiteral("StringGrid2"),    QStringLiteral("StringGrid_Rez"),
                                    QStringLiteral("strGr_AlHour"),   QStringLiteral("StringGrid4")};
  return kind >= 0 && kind < 8 ? kGrids[kind] : QString();
}

shell::GridModel& ArcGrid(shell::AppContext& ctx, int kind) {
  using params::ArcGrid;
  static constexpr ArcGrid kGrids[8] = {ArcGrid::StringGrid6, ArcGrid::StringGrid1,    ArcGrid::StringGrid3,
                                        ArcGrid::StringGrid5, ArcGrid::StringGrid2,    ArcGrid::StringGrid_Rez,
                                        ArcGrid::strGr_AlHour, ArcGrid::StringGrid4};
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  return kind >= 0 && kind < 8 ? rec.Grid(kGrids[kind]) : rec.Grid(ArcGridName(kind));
}

void ArcGridSetCell(shell::GridModel& grid, int col, const QString& text) { grid.SetCell(col, grid.Row(), text); }

void ArcGridAddRow(shell::GridModel& grid) { grid.SetRowCount(grid.RowCount() + 1); }

void ArcGridNextRow(shell::GridModel& grid) {
  // Moving first works because SetNewCArcGrids leaves 3 rows with row 1 current; adding one row
  // per move keeps a spare row below the current one.
  grid.SetRow(grid.Row() + 1);
  ArcGridAddRow(grid);
}

void ArcPageToGrid(shell::AppContext& ctx, int kind, const QByteArray& page) {
  if (kind >= 0 && kind < 8) PageDecoder(ctx, kind, Flavour::General).Run(page);
}

void ArcPageToGridW(shell::AppContext& ctx, int kind, const QByteArray& page) {
  if (kind >= 0 && kind <= 2) PageDecoder(ctx, kind, Flavour::Vol).Run(page);
}

void DecodeArchiveRecords(shell::AppContext& ctx, int kind, const QByteArray& page) {
  ArcPageToGridW(ctx, kind, page);
}

void ArcPageToGridTM(shell::AppContext& ctx, int kind, const QByteArray& page) {
  if (kind >= 0 && kind <= 3) PageDecoder(ctx, kind, Flavour::Telemetry).Run(page);
}

// Kinds outside a special flavour fall to General: edition 8 decodes kind 3 as telemetry and kind
// 4 as General.
void DecodeArcPageByEdition(shell::AppContext& ctx, int kind, const QByteArray& page) {
  const int ed = ctx.shell.ProgEdition;
  if (kind <= 2 && ed == 5)
    ArcPageToGridW(ctx, kind, page);
  else if (kind <= 3 && ed == 8)
    ArcPageToGridTM(ctx, kind, page);
  else if (kind <= 2 && (ed == 4 || ed == 6))
    DecodeArchiveRecords(ctx, kind, page);
  else
    ArcPageToGrid(ctx, kind, page);
}

void ShowIntervRow(shell::AppContext& ctx) {
  ArcRecState& rs = Rs(ctx);
  const int ed = ctx.shell.ProgEdition;
  shell::GridModel& grid = ArcGrid(ctx, 4);
  const auto set = [&grid](int col, const QString& text) { ArcGridSetCell(grid, col, text); };
  set(3, IntervRoleNewC(rs.intervByte[4], ctx.shell.LangUI));
  // Low byte first: 0x70 and 0x03 give 880, which edition 8 maps to row 137.
  rs.regAddr = quint16(rs.intervByte[1] + rs.intervByte[2] * 256);
  int row = params::RegMapRowOfAddr(rs.regAddr);
  if (ed == 8) {
    static const int kAddrs[7] = {880, 1024, 1040, 1056, 1072, 1088, 1104};
    for (int i = 0; i < 7; ++i)
      if (rs.regAddr == kAddrs[i]) row = 137 + i;
  }
  const QString unit = ctx.Part<params::ParamState>().PressUnitText;
  if (row != 0) set(4, params::ModbusParCaption(row, ed, unit));
  const int type = params::RegMapCell(row, params::kRegType);
  const int count = (type == 3 || type == 5 || type == 15) ? 8 : 4;
  auto& dec = ctx.Part<PageHooks>().DecModbusParValue;
  for (int i = 1; i <= 2; ++i) {
    QString text;
    // Rows 76 to 88 show a fixed mask instead of their values. For other rows an unset hook leaves
    // the cell empty.
    if (row >= 76 && row <= 88)
      text = QStringLiteral("XXXX");
    else if (dec)
      text = dec(row, count, rs.intervValue[i]);
    set(4 + i, text);
  }
  auto hex2 = [](quint8 v) { return QString::number(v, 16).toUpper().rightJustified(2, '0'); };
  set(7, hex2(rs.intervByte[1]) + " " + hex2(rs.intervByte[2]) + " " + hex2(rs.intervByte[3]));
}

// UnpackServRow reads these two cells back as hexadecimal text, so the columns and the format have
// to match there.
void ShowServWords(shell::AppContext& ctx) {
  const ArcRecState& rs = Rs(ctx);
  shell::GridModel& grid = ArcGrid(ctx, 5);
  ArcGridSetCell(grid, 3, shell::IntToHexText(rs.servWord[1], 4));
  ArcGridSetCell(grid, 4, shell::IntToHexText(rs.servWord[2], 4));
}

void AlarmBlockToGrid(shell::AppContext& ctx, int kind, const QByteArray& block) {
  ArcRecState& rs = Rs(ctx);
  const int ed = ctx.shell.ProgEdition;
  // Must list the same editions as newEd in AddAlarmEntryRow: bytes 12 to 15 go to alarmMin or
  // alarmCount[2] here, and column 12 is read from the one chosen there.
  const bool minFloat = ed == 4 || ed == 5 || ed == 6 || ed == 8 || ed == 9;
  shell::GridModel& grid = ArcGrid(ctx, kind);
  // An entry's place, 1 to 21, is its alarm code. All-zero entries are skipped and take no row,
  // while the others keep their own numbers.
  for (int n = 1; n <= 21; ++n) {
    const QByteArray e = PageBytes(block, (n - 1) * 20, 20);  // in place
    if (e.size() < 20 || e.count('\0') == 20) continue;
    for (int i = 0; i < 4; ++i) rs.alarmWord[i + 1] = shell::Str2ToWord(e, i * 2);
    rs.alarmCount[1] = shell::Str4ToDWord(e, 8);
    if (minFloat)
      rs.alarmMin = shell::Str4ToSingle(e, 12);
    else
      rs.alarmCount[2] = shell::Str4ToDWord(e, 12);
    rs.alarmPeak = shell::Str4ToSingle(e, 16);
    AddAlarmEntryRow(ctx, kind, n);
    ArcGridNextRow(grid);
  }
}

void AddAlarmEntryRow(shell::AppContext& ctx, int kind, int entry) {
  const ArcRecState& rs = Rs(ctx);
  const int ed = ctx.shell.ProgEdition;
  const bool newEd = ed == 4 || ed == 5 || ed == 6 || ed == 8 || ed == 9;
  const quint32 t = rs.recTime;
  shell::GridModel& grid = ArcGrid(ctx, kind);
  const auto set = [&grid](int col, const QString& text) { ArcGridSetCell(grid, col, text); };
  QString date, time;
  MinuteDateTime(ctx.shell, t / 60, date, time);
  set(0, QString::number(rs.recNo));
  set(1, date);
  set(2, time);
  if (newEd) {
    auto& caption = ctx.Part<PageHooks>().DiscrSensCaption;
    set(3, caption ? caption(entry) : QString());
  } else {
    set(3, AlarmNameNewC(entry, ctx.shell.LangUI));
  }
  // The words count in steps of two seconds, so 1800 means 3600 seconds; start and end are offsets
  // from the record time.
  const quint32 start = rs.alarmWord[1] * 2u, end = rs.alarmWord[2] * 2u, total = rs.alarmWord[3] * 2u;
  set(4, QString::number(start));
  set(5, SecToDateTimeText(ctx.shell, t + start));
  set(6, QString::number(end));
  set(7, SecToDateTimeText(ctx.shell, t + end));
  set(8, QString::number(total));
  set(9, shell::RemoveSpaces(DurationText(total)));
  set(10, QString::number(rs.alarmWord[4]));
  set(11, Trim(rs.alarmCount[1] / 1000.0, 10, 3));
  set(12, newEd ? Trim(rs.alarmMin, 10, 4) : Trim(rs.alarmCount[2] / 1000.0, 10, 3));
  set(13, Trim(rs.alarmPeak, 10, 4));
  set(14, QString::number(rs.endWord[1] * 2u));
  set(15, QString::number(rs.endWord[2] * 2u));
  set(16, QString::number(entry));
}

void UnpackServRow(shell::AppContext& ctx, shell::GridModel& unpack) {
  const shell::GridModel& rez = ArcGrid(ctx, 5);
  const int row = rez.Row();
  // Text that is not hexadecimal counts as 0 and so gives no bits.
  auto word = [&](int col) {
    const QString s = shell::RemoveSpaces(rez.Cell(col, row));
    return shell::IsHexText(s) ? quint32(shell::HexTextToInt(s)) : 0u;
  };
  const quint32 w1 = word(3), w2 = word(4);
  unpack.SetColCount(qMax(unpack.ColCount(), 3));
  unpack.SetRowCount(2);
  unpack.SetRow(1);
  for (int bit = 0; bit < 16; ++bit) {
    const quint32 m = 1u << bit;
    const int r = unpack.Row();
    for (int c = 0; c < 3; ++c) unpack.SetCell(c, r, QString());
    // A bit clear in both words leaves the row free for the next bit. With 0x0005 and 0x0004 the
    // rows are 0001, named for the first word only, and 0004, named for both; an empty row ends
    // the list.
    if (!((w1 | w2) & m)) continue;
    unpack.SetCell(0, r, shell::IntToHexText(m, 4));
    unpack.SetCell(1, r, QStringLiteral("-\"-"));
    unpack.SetCell(2, r, QStringLiteral("-\"-"));
    if (w1 & m) unpack.SetCell(1, r, ServBitText(bit, ctx.shell.LangUI));
    if (w2 & m) unpack.SetCell(2, r, ServBitText(bit, ctx.shell.LangUI));
    unpack.SetRowCount(unpack.RowCount() + 1);
    unpack.SetRow(r + 1);
  }
}

}  // namespace archives
