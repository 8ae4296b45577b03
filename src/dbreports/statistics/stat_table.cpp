/*
 * Lays out the statistics table and writes it to the report and the CSV file. PrStatColHeader has
 * to run first, because it stores the StatTabWidth from which the later rules are drawn. A
 * StatLayout keeps its own copy of the rule and of the column choice, so later changes of either
 * do not reach it.
 */
#include "stat_table.h"

#include "dbreports/bodies/bd_fields.h"
#include "dbreports/csv/csv_line.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "polling/packs/tuning_file.h"
#include "reports/cor_report_state.h"
#include "reports/report_run.h"
#include "shell/app_context.h"
#include "shell/report_pieces.h"

namespace dbreports {
namespace {

QString TabRule(shell::AppContext& ctx) { return shell::Dashes(ctx.Part<StatTable>().StatTabWidth); }

}  // namespace

StatLayout::StatLayout(shell::AppContext& ctx) : ctx_(ctx), rule_(TabRule(ctx)) {
  for (int k = 0; k < kStatColCount; ++k) on_[k] = IsStatColOn(ctx, k);
}

QString StatLayout::Row(const StatCells& cells) const {
  QString line;
  line.reserve(rule_.size() + 16);
  line += u'|';
  for (int k = 0; k < kStatColCount; ++k) {
    if (!on_[k]) continue;
    line += cells[k];
    // A text of 5 characters in a column of 8 gets 3 spaces; a longer text shifts the bars after
    // it out of line with the rule.
    if (cells[k].size() < kStatColumns[k].width) line.resize(line.size() + kStatColumns[k].width - cells[k].size(), u' ');
    line += u'|';
  }
  return line;
}

QString IvFlagsText(quint8 bits) {
  static const QString texts[] = {QStringLiteral("-|-"), QStringLiteral("*|-"), QStringLiteral("-|*"),
                                  QStringLiteral("*|*")};
  // Bit 0 sets the left star and bit 1 the right one, so 2 gives "-|*".
  return bits < 4 ? texts[bits] : texts[0];
}

void StatLayout::WrRow(const QString& line, bool totals) const {
  reports::WrRepLine(ctx_, line);
  WrCsvRepLine(ctx_, line, totals);
  reports::WrRepLine(ctx_, rule_);
}

void PrStatColHeader(shell::AppContext& ctx) {
  ctx.Part<reports::CorReportState>().BdNumberWarned = false;
  StatCells titles;
  // The 1 is the leading bar: printed columns of 10 and 8 give 1 + 11 + 9 = 21.
  int width = 1;
  for (int k = 0; k < kStatColCount; ++k) {
    titles[k] = StatColTitle(k);
    if (IsStatColOn(ctx, k)) width += kStatColumns[k].width + 1;
  }
  // Must be stored before the layout is built, whose constructor makes the rule from it.
  ctx.Part<StatTable>().StatTabWidth = quint16(width);
  const StatLayout layout(ctx);
  reports::WrRepLine(ctx, layout.Rule());
  layout.WrRow(layout.Row(titles), false);
}

void PrStatTotalCaption(shell::AppContext& ctx) {
  const quint8 lang = BdLangRep(ctx);
  if (lang != 3) reports::WrRepLine(ctx, lang == 1 ? QStringLiteral(u"Підсумок:") : QStringLiteral(u"Итог:"));
  reports::WrRepLine(ctx, TabRule(ctx));
}

void PrNoDataLine(shell::AppContext& ctx) {
  reports::WrRepLine(ctx, QStringLiteral(u"-- нет данных --"));
  reports::WrRepLine(ctx, TabRule(ctx));
}

}  // namespace dbreports
