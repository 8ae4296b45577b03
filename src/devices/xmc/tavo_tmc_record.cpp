/*
 * Sets up the record behind the controller's work window: named controls with their start values
 * and seven grids with fixed sizes. Control names, Ids and grid names must agree, since the grids
 * are looked up by name and the controls by Id.
 */
#include "tavo_tmc_record.h"

#include "shell/caption_tables.h"
#include "xmc_frames.h"

namespace devices {
namespace {

// Stringizes the same list that makes the Id enum, so positions match: name 2 is eSerNum, and so
// is Id 2.
QStringList ControlNames() {
#define TAVO_TMC_NAME(name) QStringLiteral(#name),
  return {TAVO_TMC_CONTROLS(TAVO_TMC_NAME)};
#undef TAVO_TMC_NAME
}

QStringList XmcGridNames() {
  return {QStringLiteral("sgArc"),       QStringLiteral("sgCurParam"), QStringLiteral("sgCurArc"),
          QStringLiteral("sgAlArc"),     QStringLiteral("sgAlSensArc"), QStringLiteral("sgChgArc"),
          QStringLiteral("sgSpecArc")};
}

}  // namespace

TavoTMCRecord::TavoTMCRecord(QObject* parent) : ControlRecord(ControlNames(), XmcGridNames(), parent) {
  Q_ASSERT(Names().size() == ControlCount);
  SetText(eSerNum, QStringLiteral("X"));
  SetChecked(cbDT_IBM, true);
  SetItems(cbWinterSummer, {shell::OnOffTexts.Text(0, 2), shell::OnOffTexts.Text(1, 2)});
  SetItems(cbSpeed, XmcSpeedList());
  for (Id hidden : {seCorTime, lCorTime, chDeb_M, pPar, pDeb, N2}) SetVisible(hidden, false);

  const struct {
    const char* grid;
    int cols, rows;
  } kSizes[] = {{"sgArc", 3, 5},          {"sgCurParam", kSensCols, kSensRows}, {"sgCurArc", 15, kCurArcRows},
                {"sgAlArc", 37, kAlArcRows}, {"sgAlSensArc", 8, 33},           {"sgChgArc", 8, kChgArcRows},
                {"sgSpecArc", 15, kChgArcRows}};
  for (const auto& s : kSizes) {
    shell::GridModel& g = Grid(QString::fromLatin1(s.grid));
    g.SetColCount(s.cols);
    g.SetRowCount(s.rows);
  }
  // Goes straight into the list, so no GridVisibilityChanged is emitted during construction.
  hiddenGrids_ << QStringLiteral("sgSpecArc");
}

void TavoTMCRecord::SetGridVisible(const QString& grid, bool visible) {
  // Leaving on no change also keeps a name from entering hiddenGrids_ twice and the signal from
  // firing without a change.
  if (GridVisible(grid) == visible) return;
  if (visible)
    hiddenGrids_.removeAll(grid);
  else
    hiddenGrids_ << grid;
  emit GridVisibilityChanged(grid, visible);
}

bool TavoTMCRecord::SerialUnknown() const { return Text(eSerNum) == QLatin1String("X"); }

}  // namespace devices
