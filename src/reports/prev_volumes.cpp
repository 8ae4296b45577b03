/*
 * Prints the volumes of the day or month before the report start and the meter reading at that
 * start, and leaves the starting values in CorReportState for later parts of the report. The start
 * date and the report kind come from the report window; the row is looked up in the daily or
 * monthly grid and copied into PrevCells before anything is printed. The total standard volume
 * goes through hooks that depend on the corrector type. With the database box ticked, another hook
 * does the whole job.
 */
#include "prev_volumes.h"

#include "bd_report_hooks.h"
#include "cor_report_state.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/dates.h"
#include "shell/energy_units.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"
#include "table_cells.h"

namespace reports {
namespace {

using R = PrintKuRecord;

// The grid cells the lines take: A..D the four volumes, E the meter, F the total standard.
struct PrevCells {
  // Without a matching row the lines show zeros. The total stays empty instead, which later sends
  // it to the calculating hook.
  QString a = QStringLiteral("0"), b = a, c = a, d = a, e = a, f;
};

// The first row of the grid whose date passes `match`; 0 when there is none.
template <class Match>
int FindRow(shell::AppContext& ctx, const shell::GridModel& grid, Match match) {
  // Data begins at row 1, which leaves 0 free to mean that no row was found.
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QDate date = shell::TextToDate(ctx.shell, grid.Cell(1, row));
    if (date.isValid() && match(date)) return row;
  }
  return 0;
}

void TakeCells(shell::AppContext& ctx, const shell::GridModel& grid, int row, PrevCells& c) {
  auto& s = ctx.Part<CorReportState>();
  // Both texts are reset before the row test, so a missing row cannot leave the values of an
  // earlier report behind.
  s.VstdStartText = s.EnergyStartText = QStringLiteral("0");
  if (row == 0) return;
  auto cell = [&grid, row](int col) { return grid.Cell(col, row); };
  // Edition 5 keeps its volumes and meter in other columns and fills neither b, d nor f; they keep
  // their defaults.
  if (ctx.shell.ProgEdition == 5) {
    c.a = cell(3);
    c.c = cell(4);
    c.e = cell(12);
  } else {
    c.a = cell(3);
    c.b = cell(4);
    c.c = cell(5);
    c.d = cell(6);
    c.e = cell(11);
    c.f = cell(15);
  }
  // For these correctors the starting totals are kept as text, the energy converted to the chosen
  // unit.
  if (ctx.Part<params::ModelProfile>().NewCorFlag == 1) {
    s.VstdStartText = cell(13);
    s.EnergyStartText = shell::GJTextToEnergyText(ctx, cell(15));
  }
}

}  // namespace

void PrPrevVolumes(shell::AppContext& ctx, quint8 decimals) {
  const R& rec = ctx.Part<R>();
  if (rec.Checked(R::CheckBox_PrintBD)) {
    shell::Call(ctx.Part<BdReportHooks>().PrBdPrevVolumes, decimals);
    return;
  }
  const QString typed = rec.Text(R::DatePickerBeg);
  const QString start = shell::ParseDateText(ctx.shell, typed);
  // A bad date stops here after the message, with no line printed and the starting values
  // unchanged.
  if (!ctx.shell.DateValid) {
    ctx.ui().Message(shell::ReportCaps.Text(38, ctx.shell.LangUI) + typed, shell::UiPort::Icon::Error);
    return;
  }
  auto T = [&ctx](const char* ua, const char* ru, const char* en) { return RepText(ctx, ua, ru, en); };
  auto& cor = ctx.Part<params::CorrectRecord>();
  const QDate startDate = shell::TextToDate(ctx.shell, start);
  const bool month = rec.Checked(R::RadioButton2);
  // A report over several days counts as a day report: what matters is the day before its first
  // date.
  const bool day = rec.Checked(R::RadioButton1) || rec.Checked(R::RadioButton6);
  // With neither kind chosen there is no previous volume to show, and the state stays as it was.
  if (!month && !day) return;
  PrevCells c;
  QString label1, label2, label3;
  if (month) {
    const QDate prev = shell::TextToDate(ctx.shell, shell::PrevMonthLastDay(ctx, start));
    const auto& grid = cor.Grid(QStringLiteral("StringGrid3"));
    // The monthly row is matched by month and year, since its day need not be the last of the
    // month.
    TakeCells(ctx, grid, FindRow(ctx, grid, [prev](QDate d) {
                return d.month() == prev.month() && d.year() == prev.year();
              }), c);
    label1 = T("Об’єм за минулий місяць    | Vраб.+Vраб.авр. =", "Объем за прошлый месяц     | Vраб.+Vраб.авр. =",
               "Volume last month          | Vwork+Vwork alr. =");
    label2 = T("(м.куб.)                   | Vст.у+Vст.у.авр.=", "(м.куб.)                   | Vст.у+Vст.у.авр.=",
               "(m.cub.)                   | Vstd+Vst.alr.=");
    label3 = T("Покази лічильника на початок місяца  - ", "Показания счетчика на начало месяца  - ",
               "Meter readings at the beginning of the month  - ");
  } else {
    const QDate prev = startDate.addDays(-1);
    const auto& grid = cor.Grid(QStringLiteral("StringGrid1"));
    TakeCells(ctx, grid, FindRow(ctx, grid, [prev](QDate d) { return d == prev; }), c);
    label1 = T("Об’єм за минулу добу       | Vраб.+Vраб.авр. =", "Объем за прошлый день      | Vраб.+Vраб.авр. =",
               "Volume for the previous day| Vwork+Vwork apr.=");
    label2 = T("(м.куб.)                   | Vст.у+Vст.у.авр.=", "(м.куб.)                   | Vст.у+Vст.у.авр.=",
               "(m.cub.)                   | Vstd+Vstd.alr.=");
    label3 = T("Покази лічильника на початок ", "Показания счетчика на начало ", "Counter readings at the beginning ") +
             start + QStringLiteral(" - ");
  }
  // The two parts are printed as they stand in the grid and only the sum is formatted. Cells 10.5
  // and 2.25 with two places add up to 12.75.
  auto sum = [&ctx, decimals](const QString& x, const QString& y) {
    return shell::FloatToTextTrim(9, decimals, CellValue(ctx, x) + CellValue(ctx, y));
  };
  const quint8 ed = ctx.shell.ProgEdition;
  WrRepLine(ctx, label1 + c.a + QStringLiteral("+") + c.c + QStringLiteral("=") + sum(c.a, c.c));
  // Day reports of editions 3 and 5 leave out the line of standard volumes; month reports always
  // have it.
  if (month || (ed != 3 && ed != 5))
    WrRepLine(ctx, label2 + c.b + QStringLiteral("+") + c.d + QStringLiteral("=") + sum(c.b, c.d));
  WrRepLine(ctx, QString());
  WrRepLine(ctx, label3 + c.e + T("(м.куб)", "(м.куб)", "(m.cub.)"));
  auto& s = ctx.Part<CorReportState>();
  const auto& bd = ctx.Part<BdReportHooks>();
  if (ctx.Part<params::ModelProfile>().NewCorFlag == 1) {
    shell::Call(bd.PrVstdStartText);
  } else {
    // Cleared first so that the calculating hook does not meet the total of an earlier run. That
    // hook is used when the cell is empty or holds two dashes, and also when no row was found.
    s.VstdStartVal = 0;
    if (c.f.isEmpty() || c.f == QStringLiteral("--")) {
      shell::Call(bd.CalcVstdStartTotal);
    } else {
      s.VstdStartVal = CellValue(ctx, c.f);
      shell::Call(bd.PrVstdStartValue);
    }
  }
  // Set at the very end, so the hooks above run before the new meter start is in place.
  s.MeterStartVol = CellValue(ctx, c.e);
}

}  // namespace reports
