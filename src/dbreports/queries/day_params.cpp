/*
 * Takes the parameters for a report header from the block stored in the daily record of the day
 * before the period. LdParFromDayBD sets the period, steps back one day and selects that day's
 * rows; LoadParamBlock then decodes the block and overwrites entries of the shared ParamTable. The
 * period texts are left on the earlier day, so code that needs the period's own texts must set the
 * period again.
 */
#include "day_params.h"

#include <QRegularExpression>

#include "archive_builders.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/walk_rows.h"
#include "params/param_state.h"
#include "report_period.h"
#include "reports/cor_report_state.h"
#include "reports/param_save.h"
#include "reports/print_ku_record.h"
#include "reports/report_stamp.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

constexpr int kDaySlot = 3;
constexpr int kDayDate = 7;
constexpr int kParamBlock = 19;

// Byte pos (from 1) of a parameter slot, the slot filled with zero bytes up to it.
void PutSlotByte(QByteArray& slot, int pos, char byte) {
  // A slot of one byte with pos 4 grows by three zero bytes; a slot already long enough keeps its
  // other bytes.
  if (slot.size() < pos) slot.append(QByteArray(pos - slot.size(), '\0'));
  slot[pos - 1] = byte;
}

// Digits 1-8, 9-16 and 17-24 hold the floats for entries 51, 52 and 53, digits 25-30 three single
// bytes; digits 31-32 are not used.
void LoadParamBlock(shell::AppContext& ctx, const QString& block) {
  static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{32}$"));
  // The whole block is checked before the first write, so a damaged one cannot leave the table
  // half changed.
  if (!digits.match(block).hasMatch()) return;
  auto& table = ctx.Part<params::ParamState>().ParamTable;
  for (int k = 0; k < 3; ++k) {
    const float value = shell::BytesToSingleSafe(HexBlockToBytes(block, k).constData());
    table[51 + k] = shell::RemoveSpaces(shell::FloatToText95(value)).toLatin1();
  }
  const QByteArray bytes = HexBlockToBytes(block, 3);
  // Digit pairs 25-26 and 27-28, the same ones ContractOfBlock reads as contract hour and day.
  PutSlotByte(table[1], 3, bytes[0]);
  PutSlotByte(table[1], 4, bytes[1]);
  PutSlotByte(table[2], 3, bytes[2]);
}

}  // namespace

QByteArray HexBlockToBytes(const QString& text, int k) {
  // Group 3 needs 8 * 3 + 8 = 32 characters.
  if (k < 0 || k > 3 || text.size() < 8 * k + 8) return {};
  return reports::HexGroupToBytes(text, k);
}

void LdParFromDayBD(shell::AppContext& ctx) {
  if (reports::ChosenPeriod(ctx) == reports::PeriodKind::Other || !SetBdReportPeriod(ctx)) return;
  const QDateTime before = ctx.shell.PeriodStart.addDays(-1);
  auto& s = ctx.Part<reports::CorReportState>();
  s.RepPeriodBegText = s.RepPeriodEndText = shell::DateTimeToTextHM(before);
  const QString day = shell::DateToText(ctx.shell, before.date());
  const QString ident = ctx.Part<reports::PrintKuRecord>().Text(reports::PrintKuRecord::DBText_IdCor);
  if (!SelDayOfDateBD(ctx, ident, day)) return;
  database::WalkRows(ctx, database::kind::nDay, [&] {
    const QString date = database::GetFieldBD(ctx, kDaySlot, kDayDate);
    const QString block = shell::TrimSpaces(database::GetFieldBD(ctx, kDaySlot, kParamBlock));
    if (shell::CheckDateText(ctx.shell, date) && date == day && !TotalsFromHours(ctx) && !block.isEmpty())
      LoadParamBlock(ctx, block);
    // The walk goes on after a match, so if several rows carry the date, the last usable block
    // stays in the table.
    return false;
  });
}

}  // namespace dbreports
