/*
 * Decides which parameter controls of the newer corrector are visible and which are locked.
 * ApplyAccessNewC sets visibility first and then locks the two groups by the access level in
 * ParamState. Showing also overwrites value texts with "X", so real values have to be filled in
 * afterwards.
 */
#include "correct_record.h"
#include "dictionary.h"
#include "param_state.h"
#include "shell/app_context.h"

namespace params {

namespace {
const Ctl kOlderLineArea[] = {Button1,    Label_IzmAlarm, SpeedButton_ContrFunc, Edit_IzmAlarm,
                              Label_MaskHex, lSens,       ComboBox10,            LabeledEdit11};
const Ctl kConstSwitches[] = {lFl_Pconst, Fl_Pconst, lFl_Tconst, Fl_Tconst, lFl_Qconst, Fl_Qconst, eQconst};
const Ctl kDpGroup[] = {lContr_dP, sContr_dP, lKTS, sKTS, l_dP, s_dP, lFl_dPconst, Fl_dPconst,
                        e_dPmin,   e_dPmax,   e_dP, leDlt_dP};
}  // namespace

// Colour and read-only state change together, so a locked control can be told by its look.
void CorrectRecord::LockControl(Ctl control, bool locked) {
  const shell::ColourRole colour = locked ? shell::ColourRole::Inactive : shell::ColourRole::Normal;
  // A reset locks every control again; one look-up settles the common case of no change.
  const shell::ControlState& now = State(control);
  if (now.colour == colour && now.readOnly == locked) return;
  SetColour(control, colour);
  SetReadOnly(control, locked);
}

void CorrectRecord::LockByRow(Ctl control, int row) {
  LockControl(control, AccessLocked(row, ctx_.Part<ParamState>().CorAccessLevel));
}

void CorrectRecord::ApplyAccessNewC(int view) {
  ShowAccessNewC(view);
  ApplyAccessDpGroup();
  ApplyAccessConstGroup();
}

void CorrectRecord::ShowAccessNewC(int view) {
  ParamState& ps = ctx_.Part<ParamState>();
  // View 0 clears the stored flag, so the group stays hidden in later views until the flag is set
  // again.
  if (view == 0) ps.DpGroupOn = 0;
  ShowDpGroup(ps.DpGroupOn != 0);
  ShowKindGroups(view);
}

// A view other than 0 and 1 hides both groups. The texts are reset whatever the view.
void CorrectRecord::ShowKindGroups(int view) {
  for (Ctl c : kOlderLineArea) SetVisible(c, view == 0);
  for (Ctl c : kConstSwitches) SetVisible(c, view == 1);
  for (Ctl c : {Fl_Pconst, Fl_Tconst, Fl_Qconst, eQconst}) SetText(c, QStringLiteral("X"));
}

void CorrectRecord::ShowDpGroup(bool visible) {
  for (Ctl c : kDpGroup) SetVisible(c, visible);
  for (Ctl c : {sContr_dP, sKTS, s_dP, Fl_dPconst, e_dPmin, e_dPmax, e_dP, leDlt_dP}) SetText(c, QStringLiteral("X"));
}

// Row 74 is not used here: it belongs to Fl_dPconst in the other group.
void CorrectRecord::ApplyAccessConstGroup() {
  LockByRow(Fl_Pconst, 71);
  LockByRow(Fl_Tconst, 72);
  LockByRow(Fl_Qconst, 73);
  LockByRow(eQconst, 75);
}

void CorrectRecord::ApplyAccessDpGroup() {
  LockByRow(Fl_dPconst, 74);
  LockByRow(e_dPmin, 76);
  LockByRow(e_dPmax, 77);
  LockByRow(e_dP, 78);
  LockByRow(leDlt_dP, 79);
}

}  // namespace params
