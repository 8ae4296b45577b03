/*
 * Prints the operator interventions held in StringGrid2 as a ruled table for the chosen day, month
 * or period. PrIntervRows sets the period, collects the rows whose date and time can be read, then
 * walks the period in steps of one day from the contract hour and writes the entries of each step.
 * The header texts of PrIntervHead and the cell widths of PrIntervRows must be changed together,
 * or the bars no longer meet.
 */
#include "interventions.h"

#include <vector>

#include "day_table.h"
#include "params/correct_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/report_periods.h"
#include "shell/report_pieces.h"

namespace reports {
namespace {

// 1 + 93 + 1 = 95 characters, the length of a full table row.
QString RowRule() { return QStringLiteral("|") + shell::Dashes(93) + QStringLiteral("|"); }

// PeriodStart and PeriodEnd of the chosen kind; RepDateEnd follows a day or a month.
bool SetIntervPeriod(shell::AppContext& ctx) {
  // A single day is taken as a gas day through SetGasDayPeriod; the other kinds share
  // SetTablePeriod.
  if (ChosenPeriod(ctx) != PeriodKind::Day) return SetTablePeriod(ctx);
  ReportState& r = ctx.Part<ReportState>();
  if (!shell::SetGasDayPeriod(ctx, r.RepDateBeg)) return false;
  r.RepDateEnd = shell::DateToText(ctx.shell, ctx.shell.PeriodEnd.date());
  return true;
}

}  // namespace

void PrIntervHead(shell::AppContext& ctx) {
  auto T = [&ctx](const char* ua, const char* ru, const char* en) { return RepText(ctx, ua, ru, en); };
  WrRepLine(ctx, QString());
  WrRepLine(ctx, T("                          Повідомлення про втручання операторів",
                   "                          Сообщения о вмешательстве операторов",
                   "                          Operator intervention messages"));
  WrRepLine(ctx, QString());
  WrRepLine(ctx, shell::Dashes(94));
  WrRepLine(ctx, T("| Дата     |Час  |   Хто    |     Назва параметру,що        |            Значення             |",
                   "| Дата     |Время|   Кто    |     Название измененного      |            Значение             |",
                   "| Date     |Time |   Who    |     Name of the modified      |            Value             |"));
  WrRepLine(ctx,
            QStringLiteral("|          |     |          |                               |---------------------------------|"));
  WrRepLine(ctx, T("|          |     |          |     піддався зміні            |  попереднє     |      нове      |",
                   "|          |     |          |     параметра                 |  предыдущее    |      новое     |",
                   "|          |     |          |     parameter                 |  previous      |      new       |"));
  WrRepLine(ctx, shell::Dashes(94));
}

void PrIntervRows(shell::AppContext& ctx) {
  // If the period cannot be set, nothing is written, not even the line for an empty table.
  if (!SetIntervPeriod(ctx)) return;
  const auto& cor = ctx.Part<params::CorrectRecord>();
  const auto& grid = cor.Grid(QStringLiteral("StringGrid2"));
  struct Entry {
    QDateTime stamp;
    int row;
  };
  // Stamps are parsed once here, since the list is scanned again for each day; row leads back to
  // the grid for the texts.
  std::vector<Entry> entries;
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QDate date = shell::TextToDate(ctx.shell, grid.Cell(1, row));
    const QTime time = shell::TextToTime(ctx.shell, grid.Cell(2, row));
    if (date.isValid() && time.isValid()) entries.push_back({QDateTime(date, time), row});
  }
  const QTime hour = shell::TextToTime(ctx.shell, cor.Text(params::MaskEdit3));
  int written = 0;
  // An unreadable contract hour counts as midnight. With 09:00 and a period from the 1st to 08:59
  // on the 3rd there are two steps, and an entry at 09:00 on the 2nd falls in the second. Entries
  // within a step keep grid order.
  for (QDateTime from(ctx.shell.PeriodStart.date(), hour.isValid() ? hour : QTime(0, 0));
       from <= ctx.shell.PeriodEnd; from = from.addDays(1)) {
    const QDateTime to = from.addDays(1);
    for (const Entry& e : entries) {
      if (e.stamp < from || e.stamp >= to) continue;
      // Pads without cutting: a ten-character date passes the width 9 whole, and a longer text
      // shifts the bars after it.
      auto cell = [&grid, &e](int col, int width) { return grid.Cell(col, e.row).leftJustified(width); };
      WrRepLine(ctx, QStringLiteral("|") + cell(1, 9) + QStringLiteral("|") + cell(2, 5) + QStringLiteral("|") +
                         cell(3, 10) + QStringLiteral("|") + cell(4, 31) + QStringLiteral("|") + cell(5, 16) +
                         QStringLiteral("|") + cell(6, 16) + QStringLiteral("|"));
      WrRepLine(ctx, RowRule());
      ++written;
    }
  }
  if (written) return;
  WrRepLine(ctx, RepText(ctx,
                         "|                                      Записів не було                                        |",
                         "|                                      Записей не было                                        |",
                         "|                                      No entries                                             |"));
  WrRepLine(ctx, RowRule());
}

}  // namespace reports
