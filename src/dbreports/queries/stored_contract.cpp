/*
 * Finds the contract hour and day that applied on a date from the corrector's latest daily row up
 * to it. StoredContractBD selects and orders the rows, moves to the last one and lets
 * ContractOfBlock decode its block. It uses the shared daily query, so a walk over daily rows in
 * progress loses its place.
 */
#include "stored_contract.h"

#include "archive_select.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/table_set.h"
#include "reports/print_ku_record.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/number_text.h"

namespace dbreports {
namespace {

constexpr int kDaySlot = 3, kDayDate = 7, kDayBlock = 19, kDayStamp = 20;
constexpr int kBlockDigits = 32, kHourAt = 24, kDayAt = 26;

}  // namespace

BlockContract ContractOfBlock(const QString& block) {
  if (block.size() != kBlockDigits || !shell::IsHexText(block)) return {};
  const int hour = block.mid(kHourAt, 2).toInt(nullptr, 16);
  // A byte such as "FF" gives 255, which is no hour, so the block counts as recording none.
  if (hour > 23) return {};
  // The cast to a signed byte turns "01" into 1 and "FF" into -1.
  return {hour, int(qint8(block.mid(kDayAt, 2).toInt(nullptr, 16)))};
}

std::pair<QString, QString> StoredContractBD(shell::AppContext& ctx, const QDate& date) {
  using R = reports::PrintKuRecord;
  if (!ctx.Part<reports::ReportState>().BdReportFlag || !date.isValid()) return {};
  const QString ident = ctx.Part<R>().Text(R::DBText_IdCor);
  database::TableSet& ts = database::Tables(ctx);
  const database::Filter latestLast =
      database::Filter{}.OrderedBy(ts.Defs(database::kind::nDay).FieldName(kDayStamp));
  if (!SelArchiveRowsBD(ctx, database::kind::nDay, kDayDate, ident,
                        {{database::Filter::Op::Le, shell::DateToText(ctx.shell, date)}}, {.also = latestLast}))
    return {};
  // The order by time stamp is ascending and the query opens on its first row, so the latest
  // record is at the end.
  ts.NavLast(database::kind::nDay);
  const BlockContract c = ContractOfBlock(database::GetFieldBD(ctx, kDaySlot, kDayBlock));
  if (c.hour < 0) return {};
  return {shell::TwoDigits(c.hour) + ctx.shell.TimeSep + QStringLiteral("00"), QString::number(c.day)};
}

}  // namespace dbreports
