/*
 * Turns raw 256-byte archive blocks into grid rows, with one decoder for each record layout. A
 * decoder gives its record size and count to BlockLoop, which cuts the block, compares checksums
 * and hands over one record at a time; the decoder then fills value slots or writes cells
 * directly. The record number, the tries left and the end flag stay in ArcRdState between calls,
 * so a caller repeats the block after result 0 and goes on after 1. Blocks must come in order,
 * because the record number also sets the grid row.
 */
#include "arc_decoders.h"

#include <charconv>

#include "memory_map.h"
#include "shell/byte_conv.h"
#include "shell/device_stamps.h"
#include "shell/grid_model.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "status_text.h"

namespace archives {

namespace {

constexpr double kMPaDiv = 10.19716;
constexpr double kGJPerGcal = 4.1868;

QString F(int width, int places, double v) { return shell::FloatToTextTrim(quint8(width), quint8(places), v); }

// Per block: the record loop shared by every archive. `decode` handles one fitting record
// (index k in the block) and writes its row.
class BlockLoop {
 public:
  BlockLoop(ArcDecodeEnv env, const QByteArray& block, int recSize, int perBlock)
      : env_(env), block_(block), size_(recSize), count_(perBlock) {}

  template <class Decode>
  int Run(Decode decode, bool servLimit = false) {
    ArcRdState& st = env_.st;
    // Kept so that a refused block can return to its first number; the repeated block then writes
    // over the same rows.
    st.ArcBlockRecNo = st.ArcRecNo;
    st.ArcEnd = 0;
    int empties = 0;
    for (int k = 0; k < count_; ++k) {
      st.ArcRecDate.clear();
      // Skipped records do not raise ArcRecNo, so once the limit is passed the rest of the block
      // is skipped too. With servLimit 500, record 500 is still decoded and 501 is not.
      if (servLimit && st.ArcRecNo > env_.cfg.servLimit) continue;
      if (st.ArcEnd) continue;
      QByteArray rec = block_.mid(k * size_, size_);
      // A short block is filled up with zeros, so the checksum byte and the field offsets can be
      // read without leaving the record.
      if (rec.size() < size_) rec.append(QByteArray(size_ - rec.size(), '\0'));
      // Counts records that begin with three zero bytes anywhere in this block; they need not be
      // adjacent, and the count starts anew with each block. The third one is still decoded and
      // numbered, and ArcEnd skips those after it.
      if (env_.cfg.readToEmpty && rec.startsWith(QByteArrayView("\0\0\0", 3)) && ++empties == 3) st.ArcEnd = 1;
      // The last byte of a record is its stored checksum, so the sum covers the bytes before it.
      st.ArcChkCalc = quint8(shell::CheckSumNot(QByteArrayView(rec).first(size_ - 1)) + 1);
      st.ArcChkStored = quint8(rec[size_ - 1]);
      if (st.ArcChkCalc != st.ArcChkStored) {
        if (st.ArcAcceptBad) {
          rec = MakeFillRecord(size_);
        } else {
          // Starting from 3, the first two failures leave 2 and 1, and the third leaves 0 and sets
          // ArcAcceptBad. That third read is still refused; the fourth is taken, with fill records
          // in place of the bad ones.
          if (--st.ArcTriesLeft == 0) st.ArcAcceptBad = 1;
          st.ArcRecNo = st.ArcBlockRecNo;
          return 0;
        }
      }
      decode(rec, k);
      // Counts even when the decoder returned early without a row, so numbers keep in step with
      // the record positions in the archive.
      ++st.ArcRecNo;
    }
    // Acceptance of bad records lasts for one block; the next one has its full three tries again.
    st.ArcAcceptBad = 0;
    st.ArcTriesLeft = 3;
    return 1;
  }

 private:
  ArcDecodeEnv env_;
  const QByteArray& block_;
  int size_;
  int count_;
};

// Date and time of a record into the state; false (and an empty date) without a valid stamp.
bool TakeStamp(ArcDecodeEnv env, const QByteArray& rec) {
  QString packed = shell::MinBytesToDateTimePacked(env.shell, rec);
  if (!env.shell.DateValid) return false;
  // The packed text is ten characters of date followed by the time, so the time has to be taken
  // before truncate cuts it off.
  env.st.ArcRecTime = packed.mid(10);
  packed.truncate(10);
  env.st.ArcRecDate = std::move(packed);
  return !env.st.ArcRecDate.isEmpty();
}

void SetSlot(ArcRdState& st, int i, const QString& text) {
  st.ArcRecVal[i] = text;
  st.ArcRecValBlank[i] = false;
}
// The flag tells a value that cannot be computed, such as one lacking its divisor, from one that
// was not decoded. AnyValSlotEmpty reports only the second kind.
void SetBlankSlot(ArcRdState& st, int i) {
  st.ArcRecVal[i].clear();
  st.ArcRecValBlank[i] = true;
}
QString SlotCell(const ArcRdState& st, int i) { return st.ArcRecValBlank[i] ? QString() : st.ArcRecVal[i]; }

float Mass(const ArcDecodeCfg& cfg, float v) { return cfg.volToMass ? cfg.volToMass(v) : v; }

// Pressure word in thousandths of kgf/cm2 as shown; the correction factor's divisor follows
// the pressure before any MPa division.
QString PressureText(const ArcDecodeCfg& cfg, quint16 raw) {
  double p = raw / 1000.0;
  // The raw word 5000 is 5 kgf/cm2, or about 0.490 MPa.
  if (cfg.pressMPa) p /= kMPaDiv;
  return F(2, 3, p);
}
QString CorrText(quint16 pressRaw, quint16 raw) { return F(2, 4, raw / (pressRaw / 1000.0 >= 6.0 ? 1000.0 : 10000.0)); }

// Record number of column 0: ArcRecNo, or under selective reading the memory position.
QString RecNoText(ArcDecodeEnv env, quint8 kind, int k) {
  int no = env.st.ArcRecNo;
  if (env.cfg.selRdRun) {
    // The area is dereferenced unchecked, so kind must be one that ArcAreaOf knows. With 8 records
    // per block, a cursor two past firstArg() and k = 3 give 2 * 8 + 3 = 19.
    const ArcArea area = *ArcAreaOf(kind);
    no = (env.cfg.cursor - area.firstArg()) * area.recordsPerBlock() + k;
  }
  char digits[16];
  const int n = int(std::to_chars(digits, digits + sizeof digits, no).ptr - digits);
  QString text(qMax(n, 5), u'0');  // "0" in front up to five characters, never cut
  for (int i = 0; i < n; ++i) text[text.size() - n + i] = QLatin1Char(digits[i]);
  return text;
}

// Sizes the grid for the record in hand and writes its number; the row it goes to.
int StartRow(ArcDecodeEnv env, shell::GridModel& g, quint8 kind, int k) {
  // Leaves one spare row below the record: number 1 goes to row 2 of 4. The row follows ArcRecNo
  // even under selective reading, where the number shown is a memory position.
  g.SetRowCount(env.st.ArcRecNo + 3);
  const int row = env.st.ArcRecNo + 1;
  g.SetCell(0, row, RecNoText(env, kind, k));
  return row;
}

// Hourly, daily and monthly fields up to offset 30 into slots 0..7 and the status text.
void DecodeCommonFields(ArcDecodeEnv env, const QByteArray& rec, int n) {
  ArcRdState& st = env.st;
  const ArcDecodeCfg& cfg = env.cfg;
  SetSlot(st, 0, F(9, n, shell::Str4ToSingle(rec, 3)));
  SetSlot(st, 1, F(9, n, Mass(cfg, shell::Str4ToSingle(rec, 7))));
  SetSlot(st, 2, F(9, n, shell::Str4ToSingle(rec, 11)));
  SetSlot(st, 3, F(9, n, Mass(cfg, shell::Str4ToSingle(rec, 15))));
  const quint16 press = shell::Str2ToWord(rec, 19);
  SetSlot(st, 4, PressureText(cfg, press));
  // Read as a signed word because temperatures can be below zero: -512 is -5.12.
  SetSlot(st, 5, F(2, 2, shell::Str2ToSmallInt(rec, 21) / 100.0));
  SetSlot(st, 6, F(1, 4, shell::Str2ToWord(rec, 23) / 10000.0));
  SetSlot(st, 7, CorrText(press, shell::Str2ToWord(rec, 25)));
  st.ArcRecStatus = ArcStatusText(shell::Str2ToWord(rec, 27), shell::Str2ToWord(rec, 29));
}

void WriteDateTime(const ArcRdState& st, shell::GridModel& g, int row) {
  g.SetCell(1, row, st.ArcRecDate);
  g.SetCell(2, row, st.ArcRecTime);
}

// Row of the hourly, daily or monthly record in hand.
void AddArcGridRow(ArcDecodeEnv env, shell::GridModel& g, quint8 kind, int k) {
  const ArcRdState& st = env.st;
  const int row = StartRow(env, g, kind, k);
  // A record without a valid stamp keeps just its number, since the slots may still hold the
  // values of an earlier record.
  if (st.ArcRecDate.isEmpty()) return;
  WriteDateTime(st, g, row);
  if (kind == kKindHour) {
    for (int i = 0; i < 8; ++i) g.SetCell(3 + i, row, SlotCell(st, i));
    g.SetCell(11, row, st.ArcRecStatus);
    return;
  }
  const int n = env.shell.VolDecimals;
  for (int i = 0; i < 9; ++i) g.SetCell(3 + i, row, SlotCell(st, i));
  g.SetCell(12, row, st.ArcRecStatus.left(3));
  g.SetCell(13, row, st.ArcDayHex);
  const auto& pulse = env.cfg.pulseConst;
  g.SetCell(15, row, pulse ? F(9, n, Mass(env.cfg, float(st.ArcTotalCount / *pulse))) : QString());
  // The column stays untouched on models without energy. In GJ the stored value is multiplied, so
  // 2.5 is shown as 10.467.
  if (env.cfg.energy) g.SetCell(14, row, F(9, n + 1, st.ArcEnergyVal * (env.cfg.energyGJ ? kGJPerGcal : 1.0)));
}

}  // namespace

bool AnyValSlotEmpty(const ArcRdState& st, int n) {
  // n is the last slot to look at, not a count; the second condition keeps a larger n inside the
  // array.
  for (int i = 0; i <= n && i < int(st.ArcRecVal.size()); ++i)
    if (st.ArcRecVal[i].isEmpty() && !st.ArcRecValBlank[i]) return true;
  return false;
}

// The result is n + 1 bytes long. BlockLoop passes the record size, so each field offset within
// the record reads zero and 0xFF lies just behind it.
QByteArray MakeFillRecord(int n) { return QByteArray(n, '\0') + char(0xFF); }

int DecodeArcHour(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid) {
  const int n = env.shell.VolDecimals;
  return BlockLoop(env, block, 32, 8).Run([&](const QByteArray& rec, int k) {
    if (TakeStamp(env, rec)) DecodeCommonFields(env, rec, n);
    // The loop does not clear the slots between records, so after one good record an unstamped one
    // passes this test too and gets a row with its number alone.
    if (!AnyValSlotEmpty(env.st, 7)) AddArcGridRow(env, grid, kKindHour, k);
  });
}

int DecodeArcDayMon(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid, quint8 kind) {
  const int n = env.shell.VolDecimals;
  ArcRdState& st = env.st;
  const auto& pulse = env.cfg.pulseConst;
  return BlockLoop(env, block, 64, 4).Run([&](const QByteArray& rec, int k) {
    if (TakeStamp(env, rec)) {
      DecodeCommonFields(env, rec, n);
      // The count is taken as signed, so 0xFFFFFFFF means -1, while the total at offset 51 is
      // converted without that cast.
      if (pulse)
        SetSlot(st, 8, F(9, n, qint32(shell::Str4ToDWord(rec, 31)) / *pulse));
      else
        SetBlankSlot(st, 8);
      st.ArcDayHex = QString::fromLatin1(rec.mid(35, 16).toHex().toUpper());
      st.ArcTotalCount = shell::Str4ToDWord(rec, 51);
      st.ArcEnergyVal = shell::Str4ToSingle(rec, 55);
    }
    if (!AnyValSlotEmpty(st, 8)) AddArcGridRow(env, grid, kind, k);
  });
}

int DecodeArcAlarm(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid) {
  const int n = env.shell.VolDecimals;
  const int d = env.cfg.jlr ? 3 : n;
  ArcRdState& st = env.st;
  return BlockLoop(env, block, 16, 16).Run([&](const QByteArray& rec, int k) {
    if (TakeStamp(env, rec)) {
      SetSlot(st, 0, shell::IntToHexText(shell::Str2ToWord(rec, 3), 4));
      SetSlot(st, 1, shell::IntToHexText(shell::Str2ToWord(rec, 5), 4));
      SetSlot(st, 2, F(9, d, shell::Str4ToSingle(rec, 7)));
      SetSlot(st, 3, F(9, d, shell::Str4ToSingle(rec, 11)));
    }
    if (AnyValSlotEmpty(st, 3)) return;
    const int row = StartRow(env, grid, kKindAlarm, k);
    if (st.ArcRecDate.isEmpty()) return;
    WriteDateTime(st, grid, row);
    for (int i = 0; i < 3; ++i) grid.SetCell(3 + i, row, st.ArcRecVal[i]);
    // The number is read back from the slot text, so the conversion to mass starts from a value
    // already rounded to d places.
    const float stdAlr = st.ArcRecVal[3].toFloat();  // the slot is a plain number text
    grid.SetCell(6, row, F(9, n, Mass(env.cfg, stdAlr)));
  });
}

int DecodeArcInterv(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid) {
  ArcRdState& st = env.st;
  return BlockLoop(env, block, 16, 16).Run([&](const QByteArray& rec, int k) {
    // The row is started before the stamp is checked, so an unstamped record still appears with
    // its number.
    const int row = StartRow(env, grid, kKindInterv, k);
    if (!TakeStamp(env, rec)) return;
    const QString hex = QString::fromLatin1(rec.mid(5, 10).toHex().toUpper());
    // Without the callback the four text columns stay empty, and the hex column still shows the
    // ten code bytes as 20 digits.
    const IntervTexts t = env.cfg.intervTexts ? env.cfg.intervTexts(hex) : IntervTexts{};
    WriteDateTime(st, grid, row);
    grid.SetCell(3, row, t.who);
    grid.SetCell(4, row, t.name);
    grid.SetCell(5, row, shell::RemoveSpaces(t.oldText));
    grid.SetCell(6, row, shell::RemoveSpaces(t.newText));
    grid.SetCell(7, row, hex);
  });
}

int DecodeArcOper(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid) {
  const int n = env.shell.VolDecimals;
  ArcRdState& st = env.st;
  const ArcDecodeCfg& cfg = env.cfg;
  // Under selective reading the cursor counts blocks of 16 records, so cursor 3 starts at 48. From
  // kOperLastBlockRec on, a block holds only 8 records, and the loop must not read the rest as
  // data.
  const int first = cfg.selRdRun ? cfg.cursor * 16 : st.ArcRecNo;
  return BlockLoop(env, block, 16, first >= kOperLastBlockRec ? 8 : 16).Run([&](const QByteArray& rec, int k) {
    const int row = StartRow(env, grid, kKindOper, k);
    if (!TakeStamp(env, rec)) return;
    const quint16 press = shell::Str2ToWord(rec, 3);
    SetSlot(st, 0, PressureText(cfg, press));
    SetSlot(st, 1, F(2, 2, shell::Str2ToSmallInt(rec, 5) / 100.0));
    SetSlot(st, 2, CorrText(press, shell::Str2ToWord(rec, 7)));
    const quint16 flow = shell::Str2ToWord(rec, 9);
    // flowScaleQmax is 32768 / Qmax: with Qmax 100 a word of 16384 gives 50. In the other branch
    // the word is in tenths, so 500 with a pulse constant of 10 gives 5.
    if (cfg.jlr && cfg.flowScaleQmax)
      SetSlot(st, 3, F(7, 2, flow / *cfg.flowScaleQmax));
    else if (!cfg.jlr && cfg.pulseConst)
      SetSlot(st, 3, F(9, 2, (flow / 10.0) / *cfg.pulseConst));
    else
      SetBlankSlot(st, 3);
    if (cfg.pulseConst)
      SetSlot(st, 4, F(9, n, shell::Str4ToDWord(rec, 11) / *cfg.pulseConst));
    else
      SetBlankSlot(st, 4);
    if (AnyValSlotEmpty(st, 4)) return;
    WriteDateTime(st, grid, row);
    for (int i = 0; i < 5; ++i) grid.SetCell(3 + i, row, SlotCell(st, i));
  });
}

int DecodeArcServ(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid) {
  ArcRdState& st = env.st;
  // The final argument true turns on the servLimit check, which the other decoders leave off.
  return BlockLoop(env, block, 8, 32).Run(
      [&](const QByteArray& rec, int k) {
        const int row = StartRow(env, grid, kKindServ, k);
        if (!TakeStamp(env, rec)) return;
        WriteDateTime(st, grid, row);
        grid.SetCell(3, row, shell::IntToHexText(shell::Str2ToWord(rec, 3), 4));
        grid.SetCell(4, row, shell::IntToHexText(shell::Str2ToWord(rec, 5), 4));
      },
      true);
}

}  // namespace archives
