#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// What the group selection window TfSelectBD does, on its record SelectBDRecord and the
// selection state. The window calls these and shows what the record says.

// On show: SelAbort := 0 and the panel heights from Current\tr_gr.000.
void SelectBDShow(shell::AppContext& ctx);
// tInit: the layout by mode and archive, the grid titles, the preparation, the period texts.
void SelectBDInit(shell::AppContext& ctx);
// The preparation: caption, CurGroup, the group's correctors and the time slots; starts
// tStepSelG unless the group is unknown.
void PrepareSelGroup(shell::AppContext& ctx);
// StepSelGroup: one step of the collection by SelStep; false when it stops.
bool StepSelGroup(shell::AppContext& ctx);
// tStepSelG: the whole collection in one tick, window messages handled before each corrector;
// a second entry while it runs is refused. Closes the window after "ОТМЕНА".
void SelCollectTick(shell::AppContext& ctx);

// "общая таблица" (allTable) or "разбивка по корректорам" chosen: the other one unchecked,
// "итоги за сутки" shown only with the first.
void SelFormClick(shell::AppContext& ctx, bool allTable);
// "ОТМЕНА" (SpeedButton1).
void SelCancelClick(shell::AppContext& ctx);
// "ПРОДОЛЖИТЬ" (sbNext).
void SelNextClick(shell::AppContext& ctx);

}  // namespace dbreports
