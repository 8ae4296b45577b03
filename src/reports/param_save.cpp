/*
 * Keeps a copy of the parameter table around a report run and puts a few parameters back to their
 * state at the start of the report period. SaveParamTable has to run before LoadParamsFromDaily,
 * which overwrites slots in the live table, and RestoreParamTable then returns the copy. The
 * earlier values come as hexadecimal text from the daily row dated one day before the period
 * start.
 */
#include "param_save.h"

#include <cstring>

#include "cor_report_state.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/report_periods.h"

namespace reports {
namespace {

constexpr int kServiceCol = 13;

bool SetReportPeriod(shell::AppContext& ctx) {
  const ReportState& r = ctx.Part<ReportState>();
  switch (ChosenPeriod(ctx)) {
    case PeriodKind::Day:
      return shell::SetGasDayPeriod(ctx, r.RepDateBeg);
    case PeriodKind::Month:
      return shell::SetMonthPeriod(ctx, r.RepDateBeg);
    case PeriodKind::Period:
      return shell::SetDaysPeriod(ctx, r.RepDateBeg, r.RepDateEnd);
    case PeriodKind::Other:
      break;
  }
  return false;
}

// The slot is read as a four-byte float in the machine's byte order, so it must hold at least four
// bytes; HexGroupToBytes gives exactly that.
QByteArray FloatSlotText(const QByteArray& bytes) {
  float value = 0;
  std::memcpy(&value, bytes.constData(), sizeof value);
  return shell::FloatToText95(shell::SafeSingle(value)).remove(QLatin1Char(' ')).toLatin1();
}

// Positions count from 1. A short slot is first filled with zero bytes: with one byte and pos 3 it
// grows to three, and index 2 is set.
void PutChar(QByteArray& slot, int pos, char c) {
  if (slot.size() < pos) slot.append(QByteArray(pos - slot.size(), '\0'));
  slot[pos - 1] = c;
}

}  // namespace

void SaveParamTable(shell::AppContext& ctx) {
  ctx.Part<CorReportState>().ParamSave = ctx.Part<params::ParamState>().ParamTable;
}

void RestoreParamTable(shell::AppContext& ctx) {
  ctx.Part<params::ParamState>().ParamTable = ctx.Part<CorReportState>().ParamSave;
  ctx.Part<params::CorrectRecord>().ShowParams();
}

QByteArray HexGroupToBytes(const QString& text, int k) {
  const QByteArray zero(4, '\0');
  if (k < 0 || text.size() < 8 * k + 8) return zero;
  const QString group = text.mid(8 * k, 8);
  // Blanks are refused separately because fromHex skips them and would return fewer than four
  // bytes.
  if (!shell::IsHexText(group) || group.contains(QLatin1Char(' '))) return zero;
  return QByteArray::fromHex(group.toLatin1());
}

void LoadParamsFromDaily(shell::AppContext& ctx) {
  if (!SetReportPeriod(ctx)) return;
  const QDate before = ctx.shell.PeriodStart.date().addDays(-1);
  const auto& grid = ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid1"));
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QString date = grid.Cell(1, row);
    if (!shell::CheckDateText(ctx.shell, date) || shell::TextToDate(ctx.shell, date) != before) continue;
    const QString service = grid.Cell(kServiceCol, row);
    // An empty service cell ends the search with the table untouched.
    if (service.isEmpty()) return;
    auto& table = ctx.Part<params::ParamState>().ParamTable;
    for (int k = 0; k < 3; ++k) table[51 + k] = FloatSlotText(HexGroupToBytes(service, k));
    const QByteArray flags = HexGroupToBytes(service, 3);
    PutChar(table[1], 3, flags[0]);
    PutChar(table[1], 4, flags[1]);
    PutChar(table[2], 3, flags[2]);
    return;
  }
}

}  // namespace reports
