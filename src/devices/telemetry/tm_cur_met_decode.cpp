/*
 * Decodes telemetry replies, taken as little-endian 32-bit slots, into the parameters window. Both
 * entry points check the length before reading a slot and leave the shown values alone when the
 * data is too short. ShowCurMet also stores the two state words in TmCurMetState, where the sensor
 * state window finds them.
 */
#include "tm_cur_met_decode.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "tm_cur_met_state.h"

namespace devices {
namespace {

constexpr const char* kVolumeEdits[] = {"leVh_1", "leVh_2", "leVd_1", "leVd_2", "leVsum_1", "leVsum_2"};

struct FloatRow {
  int slot;
  const char* name;
};
constexpr FloatRow kFloatRows[] = {{10, "Напряжение батареи"},
                                   {11, "Напряжение индикатора"},
                                   {12, "Температура процессора"},
                                   {13, "Напряжение внешнего источника"},
                                   {16, "Ресурс батареи (остаток емкости)"}};
constexpr int kSlotStateCur = 32;
constexpr int kSlotStatePrev = 35;
constexpr int kSensorSlots = 9;

// Does no bounds check: the caller must hold at least 4 * slot + 4 bytes. Bytes 10 27 00 00 in
// slot 0 give 10000.
quint32 Slot32(const QByteArray& data, int slot) {
  return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(data.constData()) + 4 * slot);
}

QString SlotFloatText(const QByteArray& data, int slot) {
  const quint32 bits = Slot32(data, slot);
  float v;
  // Copying the bits reinterprets them as a float without breaking the aliasing rules; a cast of
  // the value would convert the integer instead.
  std::memcpy(&v, &bits, sizeof v);
  // NaN and infinity are shown as zero.
  if (!std::isfinite(v)) v = 0.0f;
  return shell::FloatToTextTrim(10, 4, v);
}

QString Hex8(quint32 v) { return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

void ShowVolumeBlock(shell::AppContext& ctx, int block, const QByteArray& data) {
  if (block < 1 || block > 6 || data.size() < 4) return;
  ctx.Part<params::CorrectRecord>().SetText(QString::fromLatin1(kVolumeEdits[block - 1]),
                                            QString::number(Slot32(data, 0)));
}

void ShowCurMet(shell::AppContext& ctx, const QByteArray& data) {
  // 144 bytes are 36 slots, and the highest slot read, 35, ends exactly at byte 143.
  if (data.size() < 144) return;
  auto& rec = ctx.Part<params::CorrectRecord>();
  shell::GridModel& sens = rec.Grid(QStringLiteral("sgMetSens_TM"));
  for (int s = 0; s < kSensorSlots; ++s) sens.SetCell(2, s + 1, SlotFloatText(data, s));
  shell::GridModel& par = rec.Grid(QStringLiteral("sgParMetTM"));
  // The five supply values take rows 1..5, which is why the registers below start at the fixed row
  // 6.
  int row = 1;
  for (const FloatRow& f : kFloatRows) {
    par.SetCell(1, row, QString::fromUtf8(f.name));
    par.SetCell(2, row, SlotFloatText(data, f.slot));
    ++row;
  }
  auto& tm = ctx.Part<TmCurMetState>();
  tm.TmStateCur = Slot32(data, kSlotStateCur);
  tm.TmStatePrev = Slot32(data, kSlotStatePrev);
  par.SetCell(1, 6, QStringLiteral("Регистр текущего состояния"));
  par.SetCell(2, 6, Hex8(tm.TmStateCur));
  par.SetCell(1, 7, QStringLiteral("Регистр предыдущего состояния"));
  par.SetCell(2, 7, Hex8(tm.TmStatePrev));
}

}  // namespace devices
