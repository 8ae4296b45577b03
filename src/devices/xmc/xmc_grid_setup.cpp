/*
 * Sets up four archive grids of the record in place: head texts from the three-language tables,
 * column widths, and column 0 filled with record numbers or sensor names.
 */
#include "xmc_grid_setup.h"

#include <initializer_list>

#include "tavo_tmc_record.h"
#include "xmc_texts.h"

namespace devices {
namespace {

void SetHeads(shell::GridModel& g, const shell::Lang3Table& heads, int lang) {
  // The smaller of table and grid ends the loop, so surplus heads or columns are passed over.
  for (int c = 0; c < heads.Rows() && c < g.ColCount(); ++c) g.SetCell(c, 0, heads.Text(c, lang));
}

void SetWidths(shell::GridModel& g, std::initializer_list<int> widths) {
  int c = 0;
  for (int w : widths) g.SetColWidth(c++, w);
}

void NumberRows(shell::GridModel& g) {
  // Row 0 is the head, so row 1 gets number 0 and row 5 gets 4.
  for (int r = 1; r < g.RowCount(); ++r) g.SetCell(0, r, QString::number(r - 1));
}

}  // namespace

QString XmcSensorName(int n) { return QStringLiteral("S") + QString::number(n).rightJustified(2, u'0'); }

void SetupXmcArcGrids(TavoTMCRecord& rec, int lang) {
  shell::GridModel& cur = rec.sgCurArc();
  SetHeads(cur, XmcCurArcHeads, lang);
  SetWidths(cur, {60, 120, 50, 100, 70, 80, 80, 80, 80, 80, 90, 80, 110, 130, 130});
  NumberRows(cur);

  shell::GridModel& chg = rec.sgChgArc();
  SetHeads(chg, XmcChgArcHeads, lang);
  SetWidths(chg, {70, 120, 120, 1, 110, 200, 150, 150});
  NumberRows(chg);

  shell::GridModel& al = rec.sgAlArc();
  SetHeads(al, XmcAlArcHeads, lang);
  SetWidths(al, {60, 120, 70, 1, 100, 100});
  for (int n = 1; n <= kXmcSensorRecords; ++n) {
    // Six heads fill columns 0..5, so S01 lands in column 6 and S31 in column 36.
    al.SetCell(5 + n, 0, XmcSensorName(n));
    al.SetColWidth(5 + n, 1);
  }
  NumberRows(al);

  shell::GridModel& sens = rec.sgAlSensArc();
  SetHeads(sens, XmcAlSensHeads, lang);
  SetWidths(sens, {70, 120, 120, 120, 120, 130, 150, 150});
  for (int n = 1; n <= kXmcSensorRecords; ++n) sens.SetCell(0, n, XmcSensorName(n));
}

}  // namespace devices
