#pragma once
#include <QString>
#include <array>

#include "dbreports/statistics/stat_columns.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// The statistics table in progress: its width in characters, set by PrStatColHeader and read
// by every later line of the table (also by the group report tables).
struct StatTable {
  quint16 StatTabWidth = 0;
};

// The cells of one table row, one text a column; the columns that are not printed are ignored.
using StatCells = std::array<QString, kStatColCount>;

// The printed columns of the report window's choice and the rule line of StatTabWidth, taken
// once for a table.
class StatLayout {
 public:
  explicit StatLayout(shell::AppContext& ctx);
  // "|" then each printed cell padded on the right to its column width (never cut) and "|".
  QString Row(const StatCells& cells) const;
  // A table row: the line to the report, to the open CSV file (a totals row only when the CSV
  // window takes totals), then the rule line.
  void WrRow(const QString& line, bool totals) const;
  const QString& Rule() const { return rule_; }

 private:
  shell::AppContext& ctx_;
  std::array<bool, kStatColCount> on_{};
  QString rule_;
};

// The flag bits 0..3 as "-|-", "*|-", "-|*", "*|*"; any other value "-|-".
QString IvFlagsText(quint8 bits);

// StatTabWidth := 1 + the widths of the printed columns and one bar each; a rule, the titles,
// their CSV line, a rule. A table starts a run of the statistics: its first empty number field
// may show the conversion message again.
void PrStatColHeader(shell::AppContext& ctx);
// "Підсумок:" or "Итог:" by the report language (no line for English), then a rule.
void PrStatTotalCaption(shell::AppContext& ctx);
// "-- нет данных --" and a rule (an empty line while no header set the width).
void PrNoDataLine(shell::AppContext& ctx);

}  // namespace dbreports
