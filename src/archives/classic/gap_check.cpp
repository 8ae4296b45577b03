/*
 * Looks for gaps in the archive grids and writes them to a text file. ArcGridsOf collects the
 * grids in a fixed order, ArcGapLines walks each one with a small state machine, and CheckArcGaps
 * writes the result and reports a failure. The position in the grid array also picks the archive
 * name, so both name arrays must keep the same order.
 */
#include "gap_check.h"

#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/control_record.h"
#include "shell/grid_model.h"
#include "shell/text_lines.h"

namespace archives {

const std::array<QString, 7> ArcKindNames = {
    QStringLiteral("Часовой"),      QStringLiteral("Суточный"),    QStringLiteral("Месячный"),
    QStringLiteral("Аварийный"),    QStringLiteral("Вмешательств"), QStringLiteral("Оперативный"),
    QStringLiteral("Резервный")};

namespace {

constexpr int kAlarmGrid = 4;  // its last column has no data

QString WriteErrorText(int lang, const QString& path) {
  switch (lang) {
    case 1: return QStringLiteral("Помилка запису файлу ") + path;
    case 3: return QStringLiteral("Cannot write the file ") + path;
    default: return QStringLiteral("Ошибка записи файла ") + path;
  }
}

}  // namespace

ArcGridSet ArcGridsOf(const shell::ControlRecord& correct) {
  ArcGridSet grids{};
  for (int i = 0; i < int(grids.size()); ++i) grids[i] = &correct.Grid(kGapGridNames[i]);
  return grids;
}

QString GetArcGridCell(const ArcGridSet& grids, int g, int col, int row) {
  // A null grid pointer reads as empty too, so a set may be filled in part.
  if (g < 1 || g > int(grids.size()) || !grids[g - 1]) return {};
  return grids[g - 1]->Cell(col, row);
}

QStringList ArcGapLines(const ArcGridSet& grids) {
  QStringList lines;
  for (int g = 1; g <= int(grids.size()); ++g) {
    if (!grids[g - 1]) continue;
    const int rows = grids[g - 1]->RowCount();
    // The last column index is ColCount - 1. The alarm grid stops one column earlier, because its
    // column without data would make every row look like a gap.
    const int cols = grids[g - 1]->ColCount() - (g == kAlarmGrid ? 2 : 1);
    // State 0 waits for a filled cell, 1 waits for an empty one, and 2 is inside a gap that starts
    // at row `first`.
    int state = 0;
    int first = 0;
    // Row `rows` lies one beyond the grid and reads as empty; column 0 (the number) is skipped.
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        const bool empty = GetArcGridCell(grids, g, c, r).isEmpty();
        if (state == 0 && !empty) {
          state = 1;
        } else if (state == 1 && empty) {
          first = r;
          state = 2;
        } else if (state == 2 && !empty) {
          state = 0;
          // Lines are written only when a filled cell closes the gap, so the empty tail of a grid
          // is not reported. With rows 1 to 3 full, 4 and 5 empty and 6 filled, first is 4 and r
          // is 6, which gives record numbers 3 and 4.
          for (int i = first; i < r; ++i)
            lines << ArcKindNames[g - 1] + QStringLiteral(" ном.зап.") + QString::number(i - 1);
        } else {
          continue;
        }
        break;  // at most one change of state a row
      }
    }
  }
  return lines;
}

bool CheckArcGaps(shell::AppContext& ctx, const shell::ControlRecord& correct) {
  const QString path = ctx.Path(QStringLiteral("Current\\ErrGr.000"));
  if (shell::WriteTextLines(path, ArcGapLines(ArcGridsOf(correct)))) return true;
  ctx.ui().Message(WriteErrorText(ctx.shell.LangUI, path), shell::UiPort::Icon::Error);
  return false;
}

bool CheckArcGaps(shell::AppContext& ctx) { return CheckArcGaps(ctx, ctx.Part<params::CorrectRecord>()); }

}  // namespace archives
