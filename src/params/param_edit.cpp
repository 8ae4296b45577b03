/*
 * Handles the keys of the parameter window's controls. A key-down finds the control's row in one
 * table, turns the shown text into the form the common routine takes, and lets that routine turn
 * the page, write the value or read it back. Key-up only colours numeric edits and fills blank
 * date and time masks. ParamKeyDown alone starts an exchange, and the model profile decides
 * whether it goes by the newer or the older path.
 */
#include "param_edit.h"

#include <algorithm>

#include "access_levels.h"
#include "dictionary.h"
#include "modbus_par.h"
#include "model_profile.h"
#include "param_state.h"
#include "param_table.h"
#include "param_write.h"
#include "range_check.h"
#include "lang_text.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/settings_record.h"
#include "shell/str_routines.h"
#include "shell/time_texts.h"
#include "units.h"
#include "value_texts.h"
#include "version_profile.h"

namespace params {

namespace {

// A parameter control, its id and the label its caption comes from (kCtlCount: its own
// edit label).
struct EditRow {
  Ctl control;
  int id;
  Ctl label;
};

constexpr Ctl kOwn = kCtlCount;

// RowOf takes the first match, so a control may stand here once, while an id may repeat: the date
// and time masks share 16 because they form one value, and 65 has one combo box per device family.
// No row may use id 0, which EditIdOf returns for a control without a row.
constexpr EditRow kEdits[] = {
    {LabeledEdit1, 1, kOwn},       {LabeledEdit2, 2, kOwn},          {LabeledEdit3, 3, kOwn},
    {LabeledEdit4, 4, kOwn},       {ComboBox1, 5, Label4},           {LabeledEdit30, 6, kOwn},
    {ComboBox_TypeGas, 7, Label_TypeGas}, {ComboBox_KgV, 8, Label_KgV}, {LabeledEdit5, 9, kOwn},
    {LabeledEdit6, 10, kOwn},      {LabeledEdit7, 11, kOwn},         {LabeledEdit8, 12, kOwn},
    {LabeledEdit9, 13, kOwn},      {LabeledEdit10, 14, kOwn},        {ComboBox9, 15, Label3},
    {MaskEdit1, 16, Label40},      {MaskEdit2, 16, Label41},         {SpinEdit1, 18, Label9},
    {LabeledEdit13, 19, kOwn},     {MaskEdit3, 20, Label42},         {LabeledEdit17, 21, kOwn},
    {ComboBox3, 22, Label10},      {ComboBox4, 23, Label11},         {LabeledEdit14, 24, kOwn},
    {LabeledEdit18, 25, kOwn},     {ComboBox6, 26, Label13},         {SpinEdit2, 27, Label38},
    {ComboBox7, 28, Label14},      {ComboBox10, 29, lSens},          {LabeledEdit20, 30, kOwn},
    {LabeledEdit21, 31, kOwn},     {LabeledEdit23, 32, kOwn},        {LabeledEdit22, 33, kOwn},
    {LabeledEdit26, 34, kOwn},     {LabeledEdit27, 35, kOwn},        {LabeledEdit11, 36, kOwn},
    {Edit_IzmAlarm, 37, Label_IzmAlarm}, {ComboBox5, 38, Label17},   {LabeledEdit24, 39, kOwn},
    {LabeledEdit25, 40, kOwn},     {ComboBox8, 41, Label19},         {LabeledEdit15, 42, kOwn},
    {LabeledEdit19, 43, kOwn},     {LabeledEdit28, 44, kOwn},        {LabeledEdit29, 45, kOwn},
    {ComboBox2, 46, Label6},       {LabeledEdit12, 47, kOwn},        {LabeledEdit16, 62, kOwn},
    {ComboBox_RS2, 63, Label_RS2}, {ComboBox_Term2, 64, Label_Term2}, {ComboBox13, 65, Label55},
    {ComboBox_TypeR, 65, Label_TypeR}, {Edit_ImpRot, 67, Label3},    {LabeledEdit_HvGc, 68, kOwn},
    {LabeledEdit_EsAl, 69, kOwn},  {ComboBox_dHvGs, 70, Label_dHvGs}, {Fl_Pconst, 71, lFl_Pconst},
    {Fl_Tconst, 72, lFl_Tconst},   {Fl_Qconst, 73, lFl_Qconst},      {Fl_dPconst, 74, lFl_dPconst},
    {eQconst, 75, kOwn},           {e_dPmin, 76, kOwn},              {e_dPmax, 77, kOwn},
    {leDlt_dP, 79, kOwn},          {cbTypeM, 80, lTypeM},            {cbTypeUser, 81, lTypeUser},
    {leEIC, 82, kOwn},
};

// Numeric edits coloured by the integer check; the other coloured edits use the real one.
constexpr Ctl kIntColoured[] = {LabeledEdit10, LabeledEdit13};
// An edit missing from both lists keeps its colour on key-up. LabeledEdit_HvGc is one of these.
constexpr Ctl kRealColoured[] = {
    LabeledEdit1,  LabeledEdit2,  LabeledEdit3,  LabeledEdit4,  LabeledEdit5,    LabeledEdit6,  LabeledEdit7,
    LabeledEdit8,  LabeledEdit9,  LabeledEdit14, LabeledEdit18, LabeledEdit20,   LabeledEdit21, LabeledEdit23,
    LabeledEdit22, LabeledEdit26, LabeledEdit27, LabeledEdit11, LabeledEdit24,   LabeledEdit25, LabeledEdit15,
    LabeledEdit16, Edit_ImpRot,   LabeledEdit_EsAl, eQconst,    e_dPmin,         e_dPmax,       leDlt_dP};

const EditRow* RowOf(Ctl control) {
  for (const EditRow& r : kEdits)
    if (r.control == control) return &r;
  return nullptr;
}

// While this box is ticked ParamKeyDown returns at once, so neither Enter nor F5 has an effect and
// LastKey keeps its old value.
bool RsProhibited(shell::AppContext& ctx) {
  return ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::CheckBox_EraseCOM);
}

bool CycleParamTab(shell::AppContext& ctx, int key) {
  // Stored before the key is tested, so LastKey also holds keys that lead to nothing.
  ctx.Part<EditState>().LastKey = key;
  if (key != kKeyF5) return false;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  // The remainder wraps the last page to the first: with 9 pages, index 8 goes to 0.
  rec.SetItemIndex(TabbedNotebook1, (rec.ItemIndex(TabbedNotebook1) + 1) % kParamPages);
  return true;
}

// The text a control hands to the common routine; empty with `ok` false when its own
// check refused it (and showed why).
QString TextPassed(shell::AppContext& ctx, const EditRow& r, bool& ok) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const ModelProfile& prof = ctx.Part<ModelProfile>();
  const QString text = rec.Text(r.control);
  ok = true;
  switch (r.id) {
    case 7: return QString::number(GasCodeOfText(ctx, text));
    case 18: return SignedCorValue(ctx, qint32(rec.Value(SpinEdit1)));
    // Older models hold the number one lower than the spin box shows it: a shown 1 is passed as 0.
    // ShowOneParam adds the 1 back.
    case 27: return QString::number(qint64(rec.Value(SpinEdit2)) - (prof.NewCorFlag ? 0 : 1));
    // The four text parameters are passed unchanged, but a failed length check stops the key
    // handling through `ok`.
    case 44: case 45: case 46: case 47:
      ok = shell::CheckLen32(ctx, text);
      return text;
    case 62:
      if (!IsMassAccounting(ctx)) return text;
      // With mass accounting the edit shows mass, so dividing by the gas density gives the volume.
      // The remainder keeps the index within 0..5 for any gas code.
      return shell::FloatToText95(shell::TextToRealSafe(ctx, text) / DensityTab[ctx.Part<ParamState>().GasCode % 6]);
    // The edit shows a thousand times the value kept in the slot: 8500 is passed as 8.5.
    case 68: return shell::FloatToTextTrim(9, 6, shell::TextToRealSafe(ctx, text) / 1000.0);
    case 82: {
      // Blanks go before the count, so they don't use up the 16 characters allowed.
      const QString t = shell::RemoveSpaces(text);
      if (t.size() >= 17) {
        ctx.ui().Message(QStringLiteral("Ошибка!!! В строке больше 16 символов"), shell::UiPort::Icon::Error);
        ok = false;
      }
      return t;
    }
    default: return text;
  }
}

}  // namespace

int EditIdOf(Ctl control) {
  const EditRow* r = RowOf(control);
  return r ? r->id : 0;
}

// The order of the tests matters: F5 works without a corrector number, while Enter needs a known
// number, then an accepted value, and only then chooses between reading and writing.
void ParamKeyDown(shell::AppContext& ctx, int key, const QString& text, const QString& caption, int id) {
  if (RsProhibited(ctx)) return;
  if (CycleParamTab(ctx, key) || key != kKeyEnter) return;
  if (!CorNumKnown(ctx)) {
    ctx.ui().Message(LangText(ctx, "Прочитати \"ПАРАМЕТРИ КОРРЕКТОРА\"", "Прочитайте \"ПАРАМЕТРЫ КОРРЕКТОРА\"",
                          "Read \"COLLECTION PARAMETERS\""),
                     shell::UiPort::Icon::Error);
    return;
  }
  QString t = text;
  // Takes back TextPassed's division, so the check, the question and the write all get the number
  // as the edit shows it: 8.5 becomes 8500 again.
  if (id == 68) t = shell::FloatToTextTrim(9, 4, shell::TextToRealSafe(ctx, t) * 1000.0);
  // This comes before the lock test, so even a locked control needs an acceptable text before
  // Enter reads it again.
  if (CheckParamRange(ctx, t, id) != RangeResult::Accepted) {
    ctx.ui().Message(LangText(ctx, "Помилка набору", "Ошибка набора - ", "Dial error -") + caption + ' ' + '"' + t + '"',
                     shell::UiPort::Icon::Error);
    return;
  }
  const bool newer = ctx.Part<ModelProfile>().NewCorFlag != 0;
  // A locked id is never written: Enter fetches its present value instead, and no confirmation is
  // asked. Only the older path takes the text along, as the caption of its exchange.
  if (IdLocked(ctx, id)) {
    if (newer) RdOneParameter(ctx, id);
    else RdOneParOld(ctx, id, t);
    return;
  }
  if (!ctx.ui().Confirm(caption + " \"" + t + LangText(ctx, "\" Записати?", "\" Записать?", "\" Write it down?"))) return;
  if (newer) {
    WriteOneParameter(ctx, id, t);
    return;
  }
  const CorrectRecord& rec = ctx.Part<CorrectRecord>();
  // Both masks go along for every id, but only the date-and-time type uses them. A refused value
  // has already been reported when this returns.
  WrParValue(ctx, {t, rec.Text(MaskEdit1), rec.Text(MaskEdit2)}, id, caption);
}

bool OnParamEditKey(shell::AppContext& ctx, Ctl control, int key) {
  const EditRow* r = RowOf(control);
  if (!r) return false;
  bool ok = true;
  // The text is fetched and checked before the key is looked at, so a refused text ends the
  // handling of any key, F5 included. The result is still true, as the control is a parameter
  // control.
  const QString text = TextPassed(ctx, *r, ok);
  if (!ok) return true;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  ParamKeyDown(ctx, key, text, rec.Caption(r->label == kOwn ? r->control : r->label), r->id);
  return true;
}

void OnParamEditKeyUp(shell::AppContext& ctx, Ctl control) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  // What an untouched mask holds: blanks around the current separators. The comparison is exact,
  // so a mask with one digit typed is left alone.
  const QString empty = QStringLiteral("  ") + ctx.shell.DateSep + "  " + ctx.shell.DateSep + "    ";
  const QString emptyTime = QStringLiteral("  ") + ctx.shell.TimeSep + "  ";
  if (control == MaskEdit1 || control == MaskEdit2) {
    // Either mask fills both, since date and time are written together. The RS prohibition stops
    // this for the date mask only.
    if (control == MaskEdit2 || !RsProhibited(ctx)) {
      if (rec.Text(MaskEdit1) == empty) rec.SetText(MaskEdit1, shell::TodayText(ctx));
      if (rec.Text(MaskEdit2) == emptyTime) rec.SetText(MaskEdit2, shell::NowHHMM2(ctx));
    }
    return;
  }
  if (control == MaskEdit3) {
    if (rec.Text(MaskEdit3) == emptyTime) rec.SetText(MaskEdit3, QStringLiteral("09") + ctx.shell.TimeSep + "00");
    return;
  }
  const int id = EditIdOf(control);
  const bool isInt = std::find(std::begin(kIntColoured), std::end(kIntColoured), control) != std::end(kIntColoured);
  const bool isReal = std::find(std::begin(kRealColoured), std::end(kRealColoured), control) != std::end(kRealColoured);
  // Locked edits are left out because their text can't be written, so its range doesn't matter.
  if (id == 0 || (!isInt && !isReal) || IdLocked(ctx, id)) return;
  const QString text = rec.Text(control);
  const RangeResult r = isInt ? CheckIntRange(ctx, text, id) : CheckParamRange(ctx, text, id);
  rec.SetColour(control, r == RangeResult::Accepted ? shell::ColourRole::Normal : shell::ColourRole::Error);
}

}  // namespace params
