/*
 * Takes the control names from the same macro list as the Id enum, so name and Id stay in one
 * order, and sets the controls to their starting state.
 */
#include "wait_pr_record.h"

namespace reports {
namespace {

QStringList ControlNames() {
#define TAVO_WAIT_PR_NAME(name) QStringLiteral(#name),
  return {TAVO_WAIT_PR_CONTROLS(TAVO_WAIT_PR_NAME)};
#undef TAVO_WAIT_PR_NAME
}

}  // namespace

WaitPrRecord::WaitPrRecord() : ControlRecord(ControlNames()) { Reset(); }

void WaitPrRecord::Reset() {
  SetCaption(sbExit, QStringLiteral("Остановить"));
  SetVisible(Label_Stop, true);
  SetVisible(Gauge_StepPrn, false);
  SetValue(Gauge_StepPrn, 0);
  // The gauge has no end until a run sets one.
  GaugeMax = 0;
  SetVisible(sbExit, false);
  SetEnabled(TimerInit, true);
  SetEnabled(TimerClose, false);
  SetEnabled(tAlarmGr, false);
}

}  // namespace reports
