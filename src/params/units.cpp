/*
 * Keeps the displayed units in step with the corrector's settings and converts volumes to mass.
 * ParamState carries the shared result: the unit texts, the gas code and the GJ flag. The Set
 * functions write a unit into captions and grid heads, while the query functions read the stored
 * state back. The mass queries depend on the gas code and volume unit that UpdateMassMode stores.
 */
#include "units.h"

#include <initializer_list>
#include <string_view>

#include "correct_record.h"
#include "model_profile.h"
#include "param_state.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "value_lists.h"
#include "value_texts.h"

namespace params {

// VolToMass indexes this table with the gas code, so its order must match lists::Gas.
const float DensityTab[6] = {0.7f, 1.6618f, 1.8393f, 1.33116f, 1.1649f, 1.20445f};

namespace {
// Volume captions that take the unit in brackets, and two grid heads.
constexpr std::u16string_view kVolCaps[] = {
    u"Vстд. ЗАГАЛЬНИЙ ", u"Vстд. ОБЩИЙ ", u"Vstd. TOTAL ",
    u"Vстд. за пот. год.", u"Vстд. за тек. час", u"Vstd. cur. hour",
    u"Vав.ст. за пот. год.", u"Vавр.ст. за т. час", u"Vstd.alr. cur. hour",
    u"Vстд. за пот. добу", u"Vстд. за тек. сут.", u"Vstd. cur. day",
    u"Vзовн.с. за пот. добу", u"Vвн.с. за тек. сут.", u"Vext.st. cur. day",
    u"Vстд. за пот. міс.", u"Vстд. за тек. мес.", u"Vstd. cur. month",
    u"Vзовн.с. за пот. міс.", u"Vвн.с. за тек. мес.", u"Vext.st. cur. month",
    u"Vстд", u"Vстд", u"Vstd",
    u"Vст.авр", u"Vст.авр", u"Vst.alr",
};
const shell::Lang3Table VolCaps{kVolCaps};
// Each value is the number of a three-text row in kVolCaps, so row 3 starts at string 9. A row
// inserted there shifts the values after it.
enum VolCapsRow {
  kVstdTotal = 0,
  kVstdHour = 1,
  kVstdAlrHour = 2,
  kVstdDay = 3,
  kVextDay = 4,
  kVstdMonth = 5,
  kVextMonth = 6,
  kHeadVstd = 7,
  kHeadVstdAlr = 8,
};
// Volume captions that take the unit in brackets.

ParamState& State(shell::AppContext& ctx) { return ctx.Part<ParamState>(); }
bool MassSupport(shell::AppContext& ctx) { return ctx.Part<ModelProfile>().Flag(1); }
}  // namespace

QString UnitCaption(shell::AppContext& ctx, int row) { return shell::UnitCaps3.Text(row, ctx.shell.LangUI); }

// More than a lookup: bit 0x02 also sets VolUnitText, to kg when set and to cubic metres when
// clear. UpdateMassMode and IsMassAccounting rely on this.
QString MassModeByCfg(shell::AppContext& ctx, quint8 cfg) {
  State(ctx).VolUnitText = UnitCaption(ctx, (cfg & 0x02) ? 3 : 2);
  return MassModeText(ctx, cfg);
}

// Without mass support the gas code is 0 and the captions show cubic metres. VolUnitText then
// keeps its old value, which IsMassAccounting does not reach because it tests the support first.
void UpdateMassMode(shell::AppContext& ctx) {
  ParamState& ps = State(ctx);
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  ps.GasCode = 0;
  QString unit = UnitCaption(ctx, 2);
  if (MassSupport(ctx)) {
    rec.SetText(ComboBox_KgV, MassModeByCfg(ctx, ps.SlotByte(6, 2)));
    rec.SetText(ComboBox_TypeGas, GasTextByCode(ctx, ps.SlotByte(7, 4)));
    // Stored before SetVolUnitCaps runs, because that function picks the visible fields by this
    // code.
    ps.GasCode = ps.SlotByte(7, 4);
    unit = ps.VolUnitText;
  }
  SetVolUnitCaps(ctx, unit);
}

// The unit is compared as text, against the kg caption of the current UI language.
bool IsMassAccounting(shell::AppContext& ctx) {
  const ParamState& ps = State(ctx);
  return MassSupport(ctx) && ps.VolUnitText == UnitCaption(ctx, 3) && ps.GasCode != 0;
}

bool MassModeOn(shell::AppContext& ctx) { return MassSupport(ctx) && State(ctx).GasCode != 0; }

float VolToMass(shell::AppContext& ctx, double value) {
  const quint8 gas = State(ctx).GasCode;
  // For argon, code 1, a value of 10 gives 16.618. Code 0 fails IsMassAccounting and codes from 6
  // up lie past the table, so both return the value unconverted.
  if (IsMassAccounting(ctx) && gas < 6) return float(value) * DensityTab[gas];
  return float(value);
}

void SetVolUnitCaps(shell::AppContext& ctx, const QString& unit) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const int lang = ctx.shell.LangUI;
  auto withUnit = [&](Ctl c, int row) { rec.ShowCaption(c, {VolCaps.Text(row, lang), u"(", unit, u")"}); };
  rec.ShowCaption(LabeledEdit16, {VolCaps.Text(kVstdTotal, lang), u"(", unit, u")  "});
  withUnit(Label21, kVstdHour);
  withUnit(Label2, kVstdAlrHour);
  withUnit(Label24, kVstdDay);
  withUnit(Label43, kVextDay);
  withUnit(Label27, kVstdMonth);
  withUnit(Label44, kVextMonth);
  using enum ArcGrid;
  rec.ShowHeads(CorrectRecord::kVstdHead, {{StringGrid6, 4}, {StringGrid1, 4}, {StringGrid3, 4}},
                {VolCaps.Text(kHeadVstd, lang), u"(", unit, u")"});
  rec.ShowHeads(CorrectRecord::kVstdAlrHead, {{StringGrid6, 6}, {StringGrid1, 6}, {StringGrid3, 6}, {StringGrid4, 6}},
                {VolCaps.Text(kHeadVstdAlr, lang), u"(", unit, u")"});
  // These controls are shown only while the gas code is 0, natural gas.
  const bool natural = State(ctx).GasCode == 0;
  for (Ctl c : {LabeledEdit2, LabeledEdit3, LabeledEdit4, ComboBox1, Label4}) rec.SetVisible(c, natural);
}

void SetPressUnit(shell::AppContext& ctx, const QString& unit) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  State(ctx).PressUnitText = unit;
  for (Ctl c : {Label15, Label39, Label62, Label16, Label18, Label31}) rec.SetCaption(c, unit);
  using enum ArcGrid;
  rec.ShowHeads(CorrectRecord::kPressHead, {{StringGrid6, 7}, {StringGrid1, 7}, {StringGrid3, 7}, {StringGrid5, 3}},
                {u"P(", unit, u")"});
}

QString EnergyUnitGJ(shell::AppContext& ctx) {
  // Asking for the text also switches HeatUnitText and EsUnitCaption to GJ, since both depend on
  // this flag.
  State(ctx).EnergyGJFlag = 1;
  return lists::HeatUnit.Text(1, ctx.shell.LangUI);
}

void SetEnergyUnitGJ(shell::AppContext& ctx) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const QString text = EnergyUnitGJ(ctx);
  State(ctx).EnergyUnitText = text;
  rec.SetText(ComboBox_dHvGs, text);
  using enum ArcGrid;
  for (ArcGrid g : {StringGrid1, StringGrid3}) {
    shell::GridModel& grid = rec.Grid(g);
    // The column count is set first, so that column 14 is there for its width and its head.
    grid.SetColCount(16);
    grid.SetColWidth(14, 100);
  }
  rec.ShowHeads(CorrectRecord::kEnergyHead, {{StringGrid1, 14}, {StringGrid3, 14}}, {u"E (", text, u")"});
}

QString HeatUnitText(shell::AppContext& ctx) {
  return lists::HeatUnit.Text(State(ctx).EnergyGJFlag == 1 ? 1 : 0, ctx.shell.LangUI);
}

QString EsUnitCaption(shell::AppContext& ctx) { return "(" + HeatUnitText(ctx) + ")"; }

}  // namespace params
