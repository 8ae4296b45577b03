/*
 * Prints the out-of-range records as fixed-width text, line by line through WrRepLine. A head
 * function has to run first, because WrHead leaves the table width in DiagState::AlarmTabWidth and
 * WrRule draws the line under each record from it. PrOutRangeRows then walks the chosen period and
 * hands each grid row to PrOutRangeRow. The head is picked by the caller but the rows look at
 * ProgEdition themselves, so the two must agree or captions, rules and cells no longer line up.
 */
#include "out_range_table.h"

#include "diag_table.h"
#include "diag_walk.h"
#include "page_geom.h"
#include "report_run.h"
#include "shell/app_context.h"
#include "shell/grid_model.h"
#include "shell/report_pieces.h"

namespace reports {
namespace {

constexpr int kDateCol = 1, kSitCol = 3, kStartCol = 5, kEndCol = 7, kDurCol = 9, kRepeatCol = 10, kVolCol = 11,
              kMinCol = 12, kMaxCol = 13;

QString C(const QString& text, int width) { return shell::CellLeft(text, width); }

void WrRule(shell::AppContext& ctx) { WrRepLine(ctx, shell::Dashes(ctx.Part<DiagState>().AlarmTabWidth)); }

// Ukrainian and Russian caption lines; English writes the lines empty and leaves the title
// out. The rule width is that of the caption even in English, so that the rows keep theirs.
void WrHead(shell::AppContext& ctx, const QStringList& ua, const QStringList& ru) {
  const int lang = ctx.Part<PageSetupState>().LangRep;
  // Language 1 takes the Ukrainian set and every other value the Russian one. English also lands
  // here, but uses the captions only for their length.
  const QStringList& caps = lang == 1 ? ua : ru;
  // Stored in a byte, so a caption line may not grow past 255 characters; it is 103 with the
  // volume column and 92 without. Only the first caption is measured, so the second must be
  // equally long.
  ctx.Part<DiagState>().AlarmTabWidth = quint8(caps[0].size());
  const bool english = lang == 3;
  WrRepLine(ctx, QString());
  if (!english)
    WrRepLine(ctx, lang == 1 ? QStringLiteral("         Діагностичні повідомлення про позаштатні ситуаціі")
                             : QStringLiteral("         Диагностические сообщения о внештатных ситуациях"));
  WrRepLine(ctx, QString());
  const QString rule = english ? QString() : shell::Dashes(caps[0].size());
  WrRepLine(ctx, rule);
  for (const QString& cap : caps) WrRepLine(ctx, english ? QString() : cap);
  WrRepLine(ctx, rule);
}

bool WithVolume(const shell::AppContext& ctx) { return ctx.shell.ProgEdition != 6; }

}  // namespace

void PrOutRangeHead(shell::AppContext& ctx) {
  WrHead(ctx,
         {QStringLiteral("| Дата     | Ситуаціі      | Початок  |Закінчення|Тривалість  |Кіл-ть|V         |Min       "
                         "|Max       |"),
          QStringLiteral("|          |               |          |          |            |повтор|при внш.  |значення  "
                         "|значення  |")},
         {QStringLiteral("| Дата     | Ситуации      | Начало   | Окончание|Продолжит.  |Кол-во|V         |Min       "
                         "|Max       |"),
          QStringLiteral("|          |               |          |          |            |повтор|при внш.  |значение  "
                         "|значение  |")});
}

void PrOutRangeHead6(shell::AppContext& ctx) {
  WrHead(ctx,
         {QStringLiteral("| Дата     | Ситуаціі      | Початок  |Закінчення|Тривалість  |Кіл-ть|Min       |Max       |"),
          QStringLiteral("|          |               |          |          |            |повтор|значення  |значення  |")},
         {QStringLiteral("| Дата     | Ситуации      | Начало   | Окончание|Продолжит.  |Кол-во|Min       |Max       |"),
          QStringLiteral("|          |               |          |          |            |повтор|значение  |значение  |")});
}

void PrOutRangeRow(shell::AppContext& ctx, bool fromDaily, int row) {
  const shell::GridModel& g = fromDaily ? DailyAlarmGrid(ctx) : HourlyAlarmGrid(ctx);
  const QString blank;
  // The situation text is split over two lines: a text of 22 characters gives 15 above and 7
  // below, and anything after the 30th is dropped. Start and end are split the same way at 10
  // characters. For a short text mid() returns an empty string, which leaves the lower cell blank.
  const QString sit = g.Cell(kSitCol, row);
  QString upper = C(g.Cell(kDateCol, row), 10) + C(sit.left(15), 15) + C(g.Cell(kStartCol, row).left(10), 10) +
                  C(g.Cell(kEndCol, row).left(10), 10) + C(g.Cell(kDurCol, row), 12) + C(g.Cell(kRepeatCol, row), 6);
  QString lower = C(blank, 10) + C(sit.mid(15, 15), 15) + C(g.Cell(kStartCol, row).mid(10, 10), 10) +
                  C(g.Cell(kEndCol, row).mid(10, 10), 10) + C(blank, 12) + C(blank, 6);
  // Both lines must gain this cell together. The cell texts then add up to 93 characters, with
  // nine bars in front and one at the end 103; without the cell it is 83, eight and one, or 92.
  if (WithVolume(ctx)) {
    upper += C(g.Cell(kVolCol, row), 10);
    lower += C(blank, 10);
  }
  WrRepLine(ctx, upper + C(g.Cell(kMinCol, row), 10) + C(g.Cell(kMaxCol, row), 10) + QStringLiteral("|"));
  WrRepLine(ctx, lower + C(blank, 10) + C(blank, 10) + QStringLiteral("|"));
  WrRule(ctx);
}

void PrOutRangeRows(shell::AppContext& ctx) {
  // The first callback prints from the daily grid, the second from the hourly one. An empty result
  // ends the table silently and true needs no remark; false adds the no-entries line with its own
  // rule.
  const std::optional<bool> anyDaily = WalkDiagPeriod(
      ctx, {[&ctx](int row) { PrOutRangeRow(ctx, true, row); }, [&ctx](int row) { PrOutRangeRow(ctx, false, row); }});
  if (!anyDaily || *anyDaily) return;
  WrRepLine(ctx, DiagNoEntries(ctx, false));
  WrRule(ctx);
}

}  // namespace reports
