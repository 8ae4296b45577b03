#include "units.h"

#include "correct_record.h"
#include "model_profile.h"
#include "param_state.h"
#include "shell/app_context.h"
#include "shell_bridge.h"
#include "value_lists.h"
#include "value_texts.h"

namespace params {

const float DensityTab[6] = {0.7f, 1.6618f, 1.8393f, 1.33116f, 1.1649f, 1.20445f};

namespace {
// Volume captions that take the unit in brackets.
const Tri kVstdTotal{"Vстд. ЗАГАЛЬНИЙ ", "Vстд. ОБЩИЙ ", "Vstd. TOTAL "};
const Tri kVstdHour{"Vстд. за пот. год.", "Vстд. за тек. час", "Vstd. cur. hour"};
const Tri kVstdAlrHour{"Vав.ст. за пот. год.", "Vавр.ст. за т. час", "Vstd.alr. cur. hour"};
const Tri kVstdDay{"Vстд. за пот. добу", "Vстд. за тек. сут.", "Vstd. cur. day"};
const Tri kVextDay{"Vзовн.с. за пот. добу", "Vвн.с. за тек. сут.", "Vext.st. cur. day"};
const Tri kVstdMonth{"Vстд. за пот. міс.", "Vстд. за тек. мес.", "Vstd. cur. month"};
const Tri kVextMonth{"Vзовн.с. за пот. міс.", "Vвн.с. за тек. мес.", "Vext.st. cur. month"};
const Tri kHeadVstd{"Vстд", "Vстд", "Vstd"};
const Tri kHeadVstdAlr{"Vст.авр", "Vст.авр", "Vst.alr"};

ParamState& State(shell::AppContext& ctx) { return ctx.Part<ParamState>(); }
bool MassSupport(shell::AppContext& ctx) { return ctx.Part<ModelProfile>().Flag(1); }
}  // namespace

QString MassModeByCfg(shell::AppContext& ctx, quint8 cfg) {
  State(ctx).VolUnitText = bridge::UnitCaption(ctx, (cfg & 0x02) ? 3 : 2);
  return MassModeText(ctx, cfg);
}

void UpdateMassMode(shell::AppContext& ctx) {
  ParamState& ps = State(ctx);
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  ps.GasCode = 0;
  QString unit = bridge::UnitCaption(ctx, 2);
  if (MassSupport(ctx)) {
    rec.SetText(ComboBox_KgV, MassModeByCfg(ctx, ps.SlotByte(6, 2)));
    rec.SetText(ComboBox_TypeGas, GasTextByCode(ctx, ps.SlotByte(7, 4)));
    ps.GasCode = ps.SlotByte(7, 4);
    unit = ps.VolUnitText;
  }
  SetVolUnitCaps(ctx, unit);
}

bool IsMassAccounting(shell::AppContext& ctx) {
  const ParamState& ps = State(ctx);
  return MassSupport(ctx) && ps.VolUnitText == bridge::UnitCaption(ctx, 3) && ps.GasCode != 0;
}

bool MassModeOn(shell::AppContext& ctx) { return MassSupport(ctx) && State(ctx).GasCode != 0; }

float VolToMass(shell::AppContext& ctx, double value) {
  const quint8 gas = State(ctx).GasCode;
  if (IsMassAccounting(ctx) && gas < 6) return float(value) * DensityTab[gas];
  return float(value);
}

void SetVolUnitCaps(shell::AppContext& ctx, const QString& unit) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const int lang = ctx.shell.LangUI;
  const QString u = "(" + unit + ")";
  rec.SetCaption(LabeledEdit16, kVstdTotal.In(lang) + u + "  ");
  rec.SetCaption(Label21, kVstdHour.In(lang) + u);
  rec.SetCaption(Label2, kVstdAlrHour.In(lang) + u);
  rec.SetCaption(Label24, kVstdDay.In(lang) + u);
  rec.SetCaption(Label43, kVextDay.In(lang) + u);
  rec.SetCaption(Label27, kVstdMonth.In(lang) + u);
  rec.SetCaption(Label44, kVextMonth.In(lang) + u);
  for (const char* g : {"StringGrid6", "StringGrid1", "StringGrid3"}) {
    rec.Grid(g).SetCell(4, 0, kHeadVstd.In(lang) + u);
    rec.Grid(g).SetCell(6, 0, kHeadVstdAlr.In(lang) + u);
  }
  rec.Grid("StringGrid4").SetCell(6, 0, kHeadVstdAlr.In(lang) + u);
  const bool natural = State(ctx).GasCode == 0;
  for (Ctl c : {LabeledEdit2, LabeledEdit3, LabeledEdit4, ComboBox1, Label4}) rec.SetVisible(c, natural);
}

void SetPressUnit(shell::AppContext& ctx, const QString& unit) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  State(ctx).PressUnitText = unit;
  for (Ctl c : {Label15, Label39, Label62, Label16, Label18, Label31}) rec.SetCaption(c, unit);
  for (const char* g : {"StringGrid6", "StringGrid1", "StringGrid3"}) rec.Grid(g).SetCell(7, 0, "P(" + unit + ")");
  rec.Grid("StringGrid5").SetCell(3, 0, "P(" + unit + ")");
}

QString EnergyUnitGJ(shell::AppContext& ctx) {
  State(ctx).EnergyGJFlag = 1;
  return ListText(lists::HeatUnit(), 1, ctx.shell.LangUI);
}

void SetEnergyUnitGJ(shell::AppContext& ctx) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const QString text = EnergyUnitGJ(ctx);
  State(ctx).EnergyUnitText = text;
  rec.SetText(ComboBox_dHvGs, text);
  for (const char* g : {"StringGrid1", "StringGrid3"}) {
    shell::GridModel& grid = rec.Grid(g);
    grid.SetColCount(16);
    grid.SetColWidth(14, 100);
    grid.SetCell(14, 0, "E (" + text + ")");
  }
}

QString EsUnitCaption(shell::AppContext& ctx) {
  return "(" + ListText(lists::HeatUnit(), State(ctx).EnergyGJFlag == 1 ? 1 : 0, ctx.shell.LangUI) + ")";
}

}  // namespace params
