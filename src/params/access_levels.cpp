/*
 * Turns password roles into access levels and locks the parameter controls to match a level.
 * ApplyAccessLevel stores the level in ParamState and then sets each control's lock from the
 * access table, tightened by what the model profile demands. IdLocked answers for a single id from
 * the same stored level, so it reflects the last level written there.
 */
#include "access_levels.h"

#include "correct_record.h"
#include "dictionary.h"
#include "link/classic_link.h"
#include "model_profile.h"
#include "param_state.h"
#include "params_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace params {

namespace {

struct LockRow {
  Ctl control;
  int row;
};

// Controls without model overrides, with their access-table rows.
constexpr LockRow kPlainRows[] = {
    {LabeledEdit1, 1},    {LabeledEdit2, 2},    {LabeledEdit3, 3},      {LabeledEdit4, 4},
    {LabeledEdit30, 6},   {ComboBox1, 5},       {ComboBox_TypeGas, 7},  {ComboBox_KgV, 8},
    {ComboBox9, 15},      {ComboBox13, 65},     {MaskEdit1, 16},        {MaskEdit2, 17},
    {SpinEdit1, 18},      {LabeledEdit13, 19},  {MaskEdit3, 20},        {LabeledEdit17, 21},
    {ComboBox3, 22},      {ComboBox4, 23},      {LabeledEdit14, 24},    {LabeledEdit18, 25},
    {ComboBox6, 26},      {ComboBox_RS2, 63},   {SpinEdit2, 27},        {ComboBox7, 28},
    {ComboBox_Term2, 64}, {ComboBox_Lang, 66},  {ComboBox10, 29},       {LabeledEdit20, 30},
    {LabeledEdit21, 31},  {LabeledEdit23, 32},  {LabeledEdit22, 33},    {LabeledEdit26, 34},
    {LabeledEdit27, 35},  {LabeledEdit11, 36},  {Edit_IzmAlarm, 37},    {ComboBox5, 38},
    {LabeledEdit24, 39},  {LabeledEdit25, 40},  {ComboBox8, 41},        {LabeledEdit15, 42},
    {LabeledEdit19, 43},  {LabeledEdit28, 44},  {LabeledEdit29, 45},    {leEIC, 82},
    {LabeledEdit12, 47},  {LabeledEdit_HvGc, 68}, {LabeledEdit_EsAl, 69}, {ComboBox_dHvGs, 70},
};

}  // namespace

int RoleLevel(int role) {
  // Indexed by role: role 4 gives level 2 and role 6 gives level 4. A role outside 0..6 gives 0,
  // the level at which ApplyAccessLevel clears the password flags.
  static constexpr int kLevels[kRoles] = {1, 1, 1, 2, 2, 3, 4};
  return role >= 0 && role < kRoles ? kLevels[role] : 0;
}

void ClearPassFlags(shell::AppContext& ctx) { ctx.Part<PassState>().PassFlags.fill(0); }

bool IdLocked(shell::AppContext& ctx, int id) { return AccessLocked(id, ctx.Part<ParamState>().CorAccessLevel); }

void ApplyAccessLevel(shell::AppContext& ctx, int level) {
  ctx.Part<devlink::ClassicLink>().OneParBusy = 0;
  ParamState& ps = ctx.Part<ParamState>();
  // Stored before any locking, because the loop over kPlainRows reads the level back from here.
  ps.CorAccessLevel = quint8(level);
  const Hooks& hooks = ctx.Part<Hooks>();
  if (level == 0) {
    ClearPassFlags(ctx);
    shell::Call(hooks.ClearPassLevels);
  }
  const ModelProfile& prof = ctx.Part<ModelProfile>();
  if (prof.NewCorFlag == 1 && ctx.shell.ProgEdition == 3) shell::Call(hooks.ApplyAccessLevelPLH, level);
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  for (const LockRow& r : kPlainRows) rec.LockControl(r.control, AccessLocked(r.row, ps.CorAccessLevel));
  const bool w = prof.Flag(7), jlr = prof.IsJlr(), top = level == 4;
  // Forcing can only add a lock; with forced false the access table still decides.
  auto lock = [&](Ctl c, int row, bool forced) { rec.LockControl(c, forced || AccessLocked(row, level)); };
  // With IsJlr true and Flag(7) false, level 3 locks this control outright, while level 4 leaves
  // it to table row 9.
  lock(LabeledEdit5, 9, w || (jlr && !top));
  for (auto [c, row] : {std::pair{LabeledEdit6, 10}, {LabeledEdit8, 12}, {LabeledEdit9, 13}}) lock(c, row, w || jlr);
  lock(LabeledEdit7, 11, jlr);
  lock(LabeledEdit10, 14, jlr && !top);
  lock(ComboBox_TypeR, 65, jlr && !top);
  if (prof.NewCorFlag == 0) lock(LabeledEdit16, 62, false);
  if (jlr) lock(Edit_ImpRot, 67, false);
  lock(ComboBox2, 46, w || jlr);
  rec.ApplyAccessConstGroup();
  rec.ApplyAccessDpGroup();
}

}  // namespace params
