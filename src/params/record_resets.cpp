/*
 * Brings the corrector window into line with the device's configuration byte or back to its
 * starting state. ShowConfigFlags spreads the bits of one stored byte over the combo boxes and the
 * pressure unit. The classic-line reset does its own steps first and then runs the common reset.
 */
#include "correct_record.h"
#include "model_profile.h"
#include "param_state.h"
#include "param_table.h"
#include "params_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "units.h"
#include "value_texts.h"

namespace params {

void CorrectRecord::ShowConfigFlags() {
  const quint8 b = ctx_.Part<ParamState>().SlotByte(2, 1);
  SetText(ComboBox3, OnOffText(ctx_, b, 0x01));
  SetText(ComboBox7, OnOffText(ctx_, b, 0x04));
  if (ctx_.Part<ModelProfile>().Flag(4)) SetText(ComboBox_Term2, OnOffText(ctx_, b, 0x10));
  SetText(ComboBox8, OnOffText(ctx_, b, 0x08));
  // Bit 0x02 selects caption 0, the MPa one; when it is clear, caption 1 is used.
  const QString unit = UnitCaption(ctx_, (b & 0x02) ? 0 : 1);
  SetPressUnit(ctx_, unit);
  SetText(ComboBox5, unit);
  const bool energy = ctx_.Part<ModelProfile>().Flag(2);
  // Column 14 is narrowed to 1 and not removed, so the numbers of the other columns stay the same.
  for (ArcGrid g : {ArcGrid::StringGrid1, ArcGrid::StringGrid3}) Grid(g).SetColWidth(14, energy ? 100 : 1);
  if (energy) SetEnergyUnitGJ(ctx_);
}

void CorrectRecord::ResetCorForm() {
  Hooks& hooks = ctx_.Part<Hooks>();
  shell::Call(ctx_.Part<shell::Hooks>().ApplyAccessLevel, 0);
  if (hooks.LayoutNewCPanels) hooks.LayoutNewCPanels(0);
  ClearParamTable(ctx_);
  if (hooks.SetLinkState) hooks.SetLinkState(1);
  if (hooks.ResetRdKinds) hooks.ResetRdKinds();
  if (hooks.ClearParCor) hooks.ClearParCor();
  // Shows each grid again except strGr_AlHour, which is hidden.
  for (const QString& g : GridNames()) SetGridVisible(g, g != "strGr_AlHour");
}

void CorrectRecord::ResetCorFormOld() {
  Hooks& hooks = ctx_.Part<Hooks>();
  // Cleared first, so a hook below that reads the flag already finds the classic line.
  ctx_.Part<ModelProfile>().NewCorFlag = 0;
  shell::Call(ctx_.Part<shell::Hooks>().SetArcGridHeads);
  if (hooks.SetPrtFileMode) hooks.SetPrtFileMode(1);
  if (hooks.SetArcGridCols) hooks.SetArcGridCols();
  ResetCorForm();
}

}  // namespace params
