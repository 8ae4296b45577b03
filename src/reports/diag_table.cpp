/*
 * Prints the diagnostic messages table of the newer correctors and keeps totals per situation
 * code. PrDiagRows lets WalkDiagPeriod choose the records and hands it two steps, one per alarm
 * grid; each step first adds the record to DiagSums and then prints it as two lines and a rule.
 * For a month or period PrDiagTotals then prints the sums. DiagState ties the calls together:
 * PrDiagHead must run before the rows because it sets the width of the rules, and ClearRepTotals
 * must run before a new report because the rows only add to the sums.
 */
#include "diag_table.h"

#include "diag_walk.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/grid_model.h"
#include "shell/number_text.h"
#include "shell/report_pieces.h"
#include "archives/paged/arc_texts.h"

namespace reports {
namespace {

// Columns shared by the daily and the hourly alarm grid; kTimeCol is read for hourly records only.
// kSecsCol has the duration as a number for summing, kDurCol as the text to print.
constexpr int kDateCol = 1, kTimeCol = 2, kStartCol = 5, kEndCol = 7, kSecsCol = 8, kDurCol = 9, kRepeatCol = 10,
              kVolCol = 11, kVolStdCol = 12, kPeakCol = 13, kCodeCol = 16;

// The position is the situation code minus 1, so the order must not change: code 4 is "Qmin", code
// 21 "Magnet". A new name also needs a larger kDiagCodes, which sizes the sums.
const char* const kShortNames[kDiagCodes] = {"Perr",  "Pmin",    "Pmax",      "Qmin",      "Terr",      "Tmin",
                                             "Tmax",  "Qmax",    "Кстис.",    "U<2,85",    "Бат < 10%", "Qerr",
                                             "dPerr", "dPmin",   "dPmax",     "Const",     "ErrCorr",   "20%<Кт.с.",
                                             "50%<Кт.с.", "Qerr Кт.с.", "Magnet"};

const QString kDitto = QStringLiteral("-\"\"-");

bool WithStdVolume(const shell::AppContext& ctx) { return ctx.shell.ProgEdition != 3; }

QString C(const QString& text, int width) { return shell::CellLeft(text, width); }

// The width is 0 until PrDiagHead has set it.
void WrRule(shell::AppContext& ctx) { WrRepLine(ctx, shell::Dashes(ctx.Part<DiagState>().AlarmTabWidth)); }

bool ValidCode(int code) { return code >= 1 && code <= kDiagCodes; }

// Upper and lower lines of a record; the lower date cell is "for day" or the record's time.
void WrRecord(shell::AppContext& ctx, const shell::GridModel& g, int code, int row, const QString& lowerDate) {
  const QString blank;
  // Start and end cells hold date and time in one text: the first 10 characters are the date for
  // the upper line, and the time begins at position 11, after the separator.
  auto time = [&](int col) { return QStringLiteral("  ") + g.Cell(col, row).mid(11, 10); };
  QString upper = C(g.Cell(kDateCol, row), 10) + C(DiagShortName(code), 10) + C(g.Cell(kStartCol, row).left(10), 10) +
                  C(g.Cell(kEndCol, row).left(10), 10) + C(g.Cell(kDurCol, row), 12) + C(g.Cell(kRepeatCol, row), 6) +
                  C(g.Cell(kVolCol, row), 12);
  QString lower = C(lowerDate, 10) + C(blank, 10) + C(time(kStartCol), 10) + C(time(kEndCol), 10) + C(blank, 12) +
                  C(blank, 6) + C(blank, 12);
  // Both lines get the extra cell, or the bars of the lower line would no longer stand under those
  // of the upper one.
  if (WithStdVolume(ctx)) {
    upper += C(g.Cell(kVolStdCol, row), 12);
    lower += C(blank, 12);
  }
  WrRepLine(ctx, upper + C(g.Cell(kPeakCol, row), 11) + QStringLiteral("|"));
  WrRepLine(ctx, lower + C(blank, 11) + QStringLiteral("|"));
  WrRule(ctx);
}

// DiagSitCode and the sums of a record; a code outside 1..21 stays out of the totals.
void AddRecord(shell::AppContext& ctx, const shell::GridModel& g, int row) {
  DiagState& d = ctx.Part<DiagState>();
  const qint64 code = shell::TextToInt64Safe(g.Cell(kCodeCol, row));
  d.DiagSitCode = quint8(ValidCode(int(code)) ? code : 0);
  // Such a record is still printed, because the row printers take the raw code from CodeOf and
  // DiagShortName shows it as a number.
  if (!d.DiagSitCode) return;
  const int i = d.DiagSitCode - 1;
  // A separate mark, since a situation may have occurred with zero repeats, seconds and volume and
  // must still get its total line.
  d.DiagSums.present[i] = 1;
  d.DiagSums.repeats[i] += qint32(shell::TextToInt64Safe(g.Cell(kRepeatCol, row)));
  d.DiagSums.seconds[i] += shell::TextToInt64Safe(g.Cell(kSecsCol, row));
  // Volumes are summed as whole thousandths, so no binary rounding builds up: "1,234" and "0,5"
  // give 1234 + 500 = 1734, that is 1.734.
  d.DiagSums.milliVol[i] += MilliValue(g.Cell(kVolCol, row));
  d.DiagSums.milliVolStd[i] += MilliValue(g.Cell(kVolStdCol, row));
}

int CodeOf(const shell::GridModel& g, int row) { return int(shell::TextToInt64Safe(g.Cell(kCodeCol, row))); }

}  // namespace

QString DiagShortName(int code) {
  // Some names contain Cyrillic letters, hence the UTF-8 conversion.
  return ValidCode(code) ? QString::fromUtf8(kShortNames[code - 1]) : QString::number(code);
}

// Resets the sums only; DiagSitCode and AlarmTabWidth keep their values. PrDiagRows does not call
// this itself, so a second run without it would add to the first run's totals.
void ClearRepTotals(shell::AppContext& ctx) { ctx.Part<DiagState>().DiagSums = DiagState::Sums{}; }

qint64 DiagCellInt(shell::AppContext& ctx, int col, int row) {
  return shell::TextToInt64Safe(DailyAlarmGrid(ctx).Cell(col, row));
}
qint64 DiagHourCellInt(shell::AppContext& ctx, int col, int row) {
  return shell::TextToInt64Safe(HourlyAlarmGrid(ctx).Cell(col, row));
}
qint64 DiagCellMilli(shell::AppContext& ctx, int col, int row) { return MilliValue(DailyAlarmGrid(ctx).Cell(col, row)); }
qint64 DiagHourCellMilli(shell::AppContext& ctx, int col, int row) {
  return MilliValue(HourlyAlarmGrid(ctx).Cell(col, row));
}

void PrDiagHead(shell::AppContext& ctx) {
  const QString cap1 = RepText(ctx,
                               "| Дата     | Ситуаціі | Початок  |Закінчення|Тривалість  |Кіл-ть|V газу      |V газу      "
                               "|Пікове     |",
                               "| Дата     | Ситуации | Начало   | Окончание|Продолжит.  |Кол-во|V газа      |V газа      "
                               "|Пиковое    |",
                               "| Date     |Situations| Start    | Ending   |Length      |Quant.|V gas       |V gas       "
                               "|Peak       |");
  WrRepLine(ctx, QString());
  WrRepLine(ctx, RepText(ctx, "         Діагностичні повідомлення про аварійні ситуації",
                         "         Диагностические сообщения о аварийных ситуациях", "         Diagnostic alarm messages"));
  WrRepLine(ctx, QString());
  // The rules take their length from the caption, 103 characters: nine cells of 93 characters
  // together and 10 bars. The field is a quint8, so a caption must stay below 256 characters.
  ctx.Part<DiagState>().AlarmTabWidth = quint8(cap1.size());
  WrRule(ctx);
  WrRepLine(ctx, cap1);
  WrRepLine(ctx, RepText(ctx,
                         "|          |          |          |          |            |повтор|при авр.    |ст.у.       "
                         "|значення   |",
                         "|          |          |          |          |            |повтор|при авр.    |ст.у.       "
                         "|значение   |",
                         "|          |          |          |          |            |repeat|in alarm    |st.c.       "
                         "|value      |"));
  WrRule(ctx);
}

void PrDiagRow(shell::AppContext& ctx, int code, int row) {
  // A daily record has no time of its own to show, so the lower date cell says that it stands for
  // the whole day.
  WrRecord(ctx, DailyAlarmGrid(ctx), code, row, UiText(ctx, "за добу", "за день", "for day"));
}

void PrDiagHourRow(shell::AppContext& ctx, int code, int row) {
  const shell::GridModel& g = HourlyAlarmGrid(ctx);
  WrRecord(ctx, g, code, row, g.Cell(kTimeCol, row));
}

void PrDiagTotals(shell::AppContext& ctx) {
  const DiagState& d = ctx.Part<DiagState>();
  const QString label = ChosenPeriod(ctx) == PeriodKind::Month ? RepText(ctx, "за місяць", "за месяц", "for month")
                                                               : RepText(ctx, "за період", "за период", "for period");
  // One line per situation that occurred, in code order. Start, end and peak cannot be summed and
  // get ditto marks.
  for (int i = 0; i < kDiagCodes; ++i) {
    if (!d.DiagSums.present[i]) continue;
    // A negative sum is raised to 0 first, because the conversion to unsigned would turn it into a
    // huge duration.
    QString line = C(label, 10) + C(DiagShortName(i + 1), 10) + C(kDitto, 10) + C(kDitto, 10) +
                   C(archives::DurationText(quint64(std::max<qint64>(0, d.DiagSums.seconds[i]))), 12) +
                   C(QString::number(d.DiagSums.repeats[i]), 6) + C(shell::MilliToText(ctx, d.DiagSums.milliVol[i]), 12);
    if (WithStdVolume(ctx)) line += C(shell::MilliToText(ctx, d.DiagSums.milliVolStd[i]), 12);
    WrRepLine(ctx, line + C(kDitto, 11) + QStringLiteral("|"));
    WrRule(ctx);
  }
}

void PrDiagRows(shell::AppContext& ctx) {
  // Hourly and daily records go into the same sums. The hourly step runs only in a day report, for
  // which no totals are printed, so an event present in both grids is not counted twice in a
  // printed total.
  const DiagWalkSteps steps{[&ctx](int row) {
                              AddRecord(ctx, DailyAlarmGrid(ctx), row);
                              PrDiagRow(ctx, CodeOf(DailyAlarmGrid(ctx), row), row);
                            },
                            [&ctx](int row) {
                              AddRecord(ctx, HourlyAlarmGrid(ctx), row);
                              PrDiagHourRow(ctx, CodeOf(HourlyAlarmGrid(ctx), row), row);
                            }};
  const std::optional<bool> anyDaily = WalkDiagPeriod(ctx, steps);
  // The period could not be set: nothing is written, not even the no-entries line.
  if (!anyDaily) return;
  // Only daily records decide this; hourly rows do not change it.
  if (!*anyDaily) {
    WrRepLine(ctx, DiagNoEntries(ctx, true));
    WrRule(ctx);
    return;
  }
  if (ChosenPeriod(ctx) != PeriodKind::Day) PrDiagTotals(ctx);
}

}  // namespace reports
