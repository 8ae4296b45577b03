/*
 * Keeps the state of the group selection window's controls and grids, apart from any real widget.
 * The constructor passes the control and grid names to ControlRecord and then calls Reset, which
 * puts captions, visibility, options, grids and sums into their starting state. Page maps a page
 * number to its grid.
 */
#include "select_record.h"

namespace dbreports {
namespace {

using R = SelectBDRecord;

// Expands the same list as the enum Id, so the position of a name equals its Id; a control added
// to the list reaches both at once.
QStringList ControlNames() {
#define TAVO_SELECT_BD_NAME(name) QStringLiteral(#name),
  return {TAVO_SELECT_BD_CONTROLS(TAVO_SELECT_BD_NAME)};
#undef TAVO_SELECT_BD_NAME
}

QString PageName(int page) { return QStringLiteral("sgSelArc_%1").arg(page); }

// Reset walks this list too, so a grid named here is both created and cleared.
QStringList AllGridNames() {
  QStringList names = {QStringLiteral("sgSelCor"), QStringLiteral("sgSlimArc"), QStringLiteral("sgSelArc")};
  for (int page = 1; page <= kSpecPages; ++page) names << PageName(page);
  return names;
}

}  // namespace

SelectBDRecord::SelectBDRecord() : ControlRecord(ControlNames(), AllGridNames()) { Reset(); }

void SelectBDRecord::Reset() {
  const std::pair<Id, const char16_t*> captions[] = {{SpeedButton1, u"ОТМЕНА"},
                                                     {sbNext, u"ПРОДОЛЖИТЬ"},
                                                     {rdAllTabl, u"общая таблица"},
                                                     {rdCorr, u"разбивка по корректорам"},
                                                     {chSumDay, u"итоги за сутки"},
                                                     {leBeg, u"Начало"},
                                                     {leEnd, u"Конец"}};
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf16(caption));
  for (Id hidden : {sbNext, pReport, TN_SpecTab, sp_Spec}) SetVisible(hidden, false);
  for (Id shown : {rdAllTabl, rdCorr, chSumDay, stepGauge}) SetVisible(shown, true);
  SetChecked(rdAllTabl, true);
  SetChecked(rdCorr, false);
  SetChecked(chSumDay, false);
  for (Id edit : {leBeg, leEnd}) {
    SetReadOnly(edit, true);
    SetText(edit, {});
  }
  SetValue(stepGauge, 0);
  SetEnabled(tInit, true);
  SetEnabled(tStepSelG, false);
  for (const QString& name : AllGridNames()) {
    shell::GridModel& g = Grid(name);
    g.ClearCells();
    // Leaves the title row and one blank row until the preparation sets the real count.
    g.SetRowCount(2);
  }
  SlotSums.clear();
  CorSums.clear();
  GaugeMax = 0;
}

// Falling back to sgSelArc means a wrong number still yields a grid; GetSpecCell relies on this
// for page 0.
shell::GridModel& SelectBDRecord::Page(int page) {
  return page >= 1 && page <= kSpecPages ? Grid(PageName(page)) : sgSelArc();
}

}  // namespace dbreports
