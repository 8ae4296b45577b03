/*
 * Works out the look of the report window's database panel from its checks, using tables of
 * conditions in place of nested branches. SetPrintKuBdView walks the rules in order and applies
 * the effects of each one that holds; effects may set checks, so a later rule tests the state that
 * earlier rules left. The last two rules pass the period controls to a second table, where the
 * first match wins. Results go into the shared PrintKuRecord, and the two recomputing entry points
 * emit GeometryChanged after their last change.
 */
#include "print_ku_view.h"

#include <QList>

#include "reports/print_ku_record.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

// When a rule applies: every control of `all` checked, none of `none`, at least one of `any`
// (an empty `any` asks nothing), and a registry filter on when `filter` is set.
struct When {
  QList<R::Id> all;
  QList<R::Id> none;
  QList<R::Id> any;
  // Used by the poll and device list rules that show Panel_CorBD. They stand after the rules that
  // hide this panel, so an active filter brings it back.
  bool filter = false;
};

// Show and Hide change visibility alone, while EnableShow and DisableHide change the enabled state
// with it. The four View operations ignore the identifiers of their effect.
enum class Op { Show, Hide, Check, EnableShow, DisableHide, Caption, SingleView, HideSingleView, PeriodView, DateView };

struct Effect {
  Op op;
  QList<R::Id> ids;
  // Read by Op::Caption only; the default lets the other table entries leave it out.
  QString caption = {};
};

// These strings are initialised in the order they are written, so kModemBd has to stay above the
// two captions built from it.
const QString kModemBd = QStringLiteral("\"модем БД\"");
// The dated connection caption begins with a Latin C.
const QString kConnDated = QLatin1Char('C') + QStringLiteral("оед.") + kModemBd + QStringLiteral(" за время...");
const QString kConnLast = QStringLiteral("Последнее соед.") + kModemBd;

struct Rule {
  When when;
  QList<Effect> effects;
};

// Tests the record as it stands at the moment of the call. A condition with three empty lists and
// no filter holds every time, which is how the defaults rule runs on each pass.
bool Applies(shell::AppContext& ctx, const When& w) {
  const R& rec = ctx.Part<R>();
  for (R::Id id : w.all)
    if (!rec.Checked(id)) return false;
  for (R::Id id : w.none)
    if (rec.Checked(id)) return false;
  // An empty list starts as true, so the loop has nothing to prove. For {RadioButton_Oper,
  // RadioButton_Meas, RadioButton_Spec} with only RadioButton_Meas checked, the value goes false,
  // false, true, true.
  bool any = w.any.isEmpty();
  for (R::Id id : w.any) any = any || rec.Checked(id);
  return any && (!w.filter || AnyBdFilterOn(ctx));
}

// SetRepPeriodView without telling the window.
void ApplyRepPeriodView(shell::AppContext& ctx, bool period);

// Carries out one effect on the record without emitting GeometryChanged, so the caller can run
// many effects and announce them together.
void Apply(shell::AppContext& ctx, const Effect& e) {
  R& rec = ctx.Part<R>();
  switch (e.op) {
    case Op::Show:
    case Op::Hide:
      for (R::Id id : e.ids) rec.SetVisible(id, e.op == Op::Show);
      return;
    case Op::EnableShow:
    case Op::DisableHide:
      for (R::Id id : e.ids) {
        rec.SetEnabled(id, e.op == Op::EnableShow);
        rec.SetVisible(id, e.op == Op::EnableShow);
      }
      return;
    case Op::Caption:
      for (R::Id id : e.ids) rec.SetCaption(id, e.caption);
      return;
    case Op::Check:
      for (R::Id id : e.ids) {
        // Membership in one of PrintKuRadioGroups picks the setter: a radio button goes through
        // SetRadio, any other control through SetChecked. No operation clears a check directly.
        bool radio = false;
        for (const auto& group : reports::PrintKuRadioGroups()) radio = radio || group.contains(id);
        if (radio)
          rec.SetRadio(id);
        else
          rec.SetChecked(id, true);
      }
      return;
    case Op::SingleView: SetPrintKuSingleView(ctx, true); return;
    case Op::HideSingleView: SetPrintKuSingleView(ctx, false); return;
    // The period operations use the quiet ApplyRepPeriodView; SetRepPeriodView would emit
    // GeometryChanged in the middle of a pass.
    case Op::PeriodView: ApplyRepPeriodView(ctx, true); return;
    case Op::DateView: ApplyRepPeriodView(ctx, false); return;
  }
}

// The rules in order; a later rule overrides an earlier one.
const QList<Rule>& BdViewRules() {
  // Moving a rule can change the result. Take RadioButton_StatD, RadioButton_Cor and RadioButton8
  // checked, with none of RadioButton_Oper, RadioButton_Meas and RadioButton_Spec: one rule checks
  // RadioButton2, the next hides RadioButton8, and the period rules at the end find RadioButton2
  // set and choose DateView. Those two period rules have opposite conditions, so exactly one of
  // them runs in a pass.
  static const QList<Rule> rules = {
      // Defaults.
      {{}, {{Op::SingleView, {}},
            {Op::Hide, {R::CheckBox_PrVstd, R::putStat, R::fExcel_csv, R::Panel_Full, R::Panel_Quest,
                        R::ComboBox_Group, R::pTablCor, R::cbSpecTab}},
            {Op::Show, {R::Panel3, R::Panel_CorBD, R::Panel_DateTime, R::Panel_SelBD, R::RadioButton8,
                        R::RadioButton_Group, R::RadioButton2, R::RadioButton1, R::CheckBox_ShortAl}}}},
      {{{R::RadioButton_Report}}, {{Op::Show, {R::CheckBox_PrVstd, R::CheckBox_Es, R::dimen_Es}},
                                   {Op::Check, {R::RadioButton_Cor}}}},
      {{{}, {R::RadioButton_Report}}, {{Op::Hide, {R::CheckBox_Es, R::dimen_Es}}}},
      // Group.
      {{{R::RadioButton_Group}}, {{Op::Show, {R::cbSpecTab}},
                                  {Op::Hide, {R::RadioButton_Oper, R::RadioButton_Spec, R::RadioButton_Meas,
                                              R::RadioButton2, R::RadioButton1}},
                                  {Op::Check, {R::RadioButton6}}}},
      {{{R::RadioButton_Group, R::RadioButton_Alar}}, {{Op::Show, {R::pTablCor}}}},
      {{{}, {R::RadioButton_Group}}, {{Op::Show, {R::RadioButton_Oper, R::RadioButton_Spec, R::RadioButton_Meas}}}},
      // Poll records.
      {{{R::RadioButton_Quest}}, {{Op::Hide, {R::Panel3}},
                                  {Op::HideSingleView, {}},
                                  {Op::Show, {R::Panel_Quest, R::Panel_Index, R::CheckBox_TypeQuest,
                                              R::ComboBox_TypeQuest}},
                                  {Op::DisableHide, {R::RadioButton_Gas}},
                                  {Op::Hide, {R::Panel_StatD}}}},
      {{{R::RadioButton_Quest, R::CheckBox_DataQuest}},
       {{Op::Caption, {R::RadioButton_TimeQuest}, QStringLiteral("Опрос за время...")},
        {Op::Caption, {R::RadioButton_TimeMod}, kConnDated}}},
      {{{R::RadioButton_Quest}, {R::CheckBox_DataQuest}},
       {{Op::Hide, {R::Panel_DateTime}},
        {Op::Caption, {R::RadioButton_TimeQuest}, QStringLiteral("Последний опрос")},
        {Op::Caption, {R::RadioButton_TimeMod}, kConnLast}}},
      {{{R::RadioButton_Quest, R::RadioButton_TimeMod}}, {{Op::Hide, {R::CheckBox_TypeQuest, R::ComboBox_TypeQuest}}}},
      {{{R::RadioButton_Quest, R::RadioButton_Group}}, {{Op::Hide, {R::Panel_SelBD, R::Panel_CorBD}},
                                                        {Op::Show, {R::ComboBox_Group}}}},
      {{{R::RadioButton_Quest}, {}, {}, true}, {{Op::Show, {R::Panel_CorBD}}}},
      // Corrector report.
      {{{R::RadioButton_Report}}, {{Op::Hide, {R::Panel_Index, R::Panel_StatD}}, {Op::Show, {R::Panel_SelBD}}}},
      // Statistics.
      {{{R::RadioButton_StatD}, {R::RadioButton_Spec, R::RadioButton_Alar}}, {{Op::Show, {R::fExcel_csv}}}},
      {{{R::RadioButton_StatD}, {R::RadioButton_Spec, R::RadioButton_Alar, R::RadioButton_Oper, R::RadioButton_Meas}},
       {{Op::Show, {R::putStat}}}},
      {{{R::RadioButton_StatD, R::RadioButton8}}, {{Op::Check, {R::RadioButton2}}}},
      {{{R::RadioButton_StatD}}, {{Op::HideSingleView, {}},
                                  {Op::Hide, {R::RadioButton8}},
                                  {Op::Show, {R::Panel_Index, R::Panel_StatD}}}},
      {{{R::RadioButton_StatD, R::RadioButton_Cor}}, {{Op::Show, {R::Panel_SelBD}}, {Op::Hide, {R::ComboBox_Group}}}},
      {{{R::RadioButton_StatD, R::RadioButton_Group}}, {{Op::Hide, {R::Panel_CorBD, R::Panel_SelBD}},
                                                        {Op::Show, {R::ComboBox_Group}}}},
      {{{R::RadioButton_StatD, R::RadioButton_Alar}}, {{Op::Show, {R::CheckBox_ShortAl}}, {Op::Hide, {R::Panel_Full}}}},
      {{{R::RadioButton_StatD}, {}, {R::RadioButton_Oper, R::RadioButton_Meas, R::RadioButton_Spec}},
       {{Op::Hide, {R::Panel_Full, R::RadioButton_Group, R::Panel3}},
        {Op::Check, {R::RadioButton6, R::RadioButton_Cor}},
        {Op::HideSingleView, {}}}},
      {{{R::RadioButton_StatD}}, {{Op::DisableHide, {R::RadioButton_Gas}}}},
      // Device list.
      {{{R::RadioButton_Index}}, {{Op::Hide, {R::Panel3}},
                                  {Op::HideSingleView, {}},
                                  {Op::Hide, {R::Panel_DateTime, R::Panel_StatD, R::ComboBox_Group, R::Panel_SelBD}},
                                  {Op::Show, {R::Panel_Index, R::Panel_Full}}}},
      {{{R::RadioButton_Index, R::RadioButton_Cor}}, {{Op::Show, {R::Panel_SelBD}}}},
      {{{R::RadioButton_Index, R::RadioButton_Group}}, {{Op::Hide, {R::Panel_CorBD}}, {Op::Show, {R::ComboBox_Group}}}},
      {{{R::RadioButton_Index}}, {{Op::EnableShow, {R::RadioButton_Gas}}}},
      {{{R::RadioButton_Index, R::RadioButton_Gas}}, {{Op::Hide, {R::Panel_Full, R::Panel_CorBD}}}},
      {{{R::RadioButton_Index}, {}, {}, true}, {{Op::Show, {R::Panel_CorBD}}}},
      // Group alarms.
      {{{R::RadioButton_Alar, R::RadioButton_Group}}, {{Op::Hide, {R::CheckBox_ShortAl}}, {Op::Check, {R::CheckBox_ShortAl}}}},
      // Period.
      {{{}, {}, {R::RadioButton1, R::RadioButton2}}, {{Op::DateView, {}}}},
      {{{}, {R::RadioButton1, R::RadioButton2}}, {{Op::PeriodView, {}}}},
  };
  return rules;
}

// Both layouts start from ShowPeriodWithTime. BeginWithTime then hides Label2 and the two end
// pickers, which leaves one date with its time.
enum class PeriodLayout { WithTime, BeginWithTime };

struct PeriodCase {
  When when;
  PeriodLayout layout;
};

// The first case that applies decides the period controls.
const QList<PeriodCase>& PeriodCases() {
  // With CheckBox_PrintBD, RadioButton_StatD, RadioButton_SumHour and RadioButton6 checked, the
  // search runs to the last case and gives WithTime. With RadioButton2 in place of RadioButton6 it
  // stops at the fourth case and gives BeginWithTime.
  static const QList<PeriodCase> cases = {
      {{{R::CheckBox_PrintBD, R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_Alar, R::rbGrAl_Tab}},
       PeriodLayout::WithTime},
      {{{R::CheckBox_PrintBD, R::RadioButton_StatD, R::RadioButton_SumHour, R::RadioButton1}, {R::RadioButton_Cor}},
       PeriodLayout::BeginWithTime},
      {{{R::RadioButton_Quest, R::CheckBox_DataQuest}}, PeriodLayout::BeginWithTime},
      {{{R::CheckBox_PrintBD, R::RadioButton_StatD, R::RadioButton_SumHour, R::RadioButton2}},
       PeriodLayout::BeginWithTime},
      {{{R::RadioButton_StatD}, {}, {R::RadioButton_Oper, R::RadioButton_Spec, R::RadioButton_Meas}},
       PeriodLayout::WithTime},
      {{{R::CheckBox_PrintBD, R::RadioButton_StatD, R::RadioButton_SumHour, R::RadioButton6}},
       PeriodLayout::WithTime},
  };
  return cases;
}

// The wider value also holds for BeginWithTime, since ShowPeriodWithTime sets it before the end
// controls are hidden.
constexpr int kDateWidth = 152, kDateTimeWidth = 230;
constexpr int kLeftNextToPanel3 = 10, kLeftAlone = 14;

}  // namespace

// Emits no GeometryChanged, so a direct caller has to announce the new positions itself.
void SetPrintKuSingleView(shell::AppContext& ctx, bool show) {
  R& rec = ctx.Part<R>();
  for (R::Id id : {R::CheckBox_Parameter, R::CheckBox_ShortAl, R::CheckBox1, R::RadioButton4, R::RadioButton5,
                   R::RadioButton3, R::RadioButton7})
    rec.SetVisible(id, show);
  auto& g = rec.Geom;
  // These two positions belong to the view with the options shown. They are set in both cases, so
  // values from an earlier hidden view do not linger.
  g.PrintBDLeft = 578;
  g.ShortAlLeft = 490;
  if (show) return;
  // Panel3 is tested as it stands now, so rules that hide it list that effect before
  // HideSingleView. With Panel3 hidden, PrintBDLeft becomes 14 and ShortAlLeft keeps 490. With it
  // visible and 200 wide, both become 210.
  if (!rec.Visible(R::Panel3)) {
    g.PrintBDLeft = kLeftAlone;
  } else {
    g.PrintBDLeft = g.Panel3Width + kLeftNextToPanel3;
    g.ShortAlLeft = g.Panel3Width + kLeftNextToPanel3;
  }
}

bool AnyBdFilterOn(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  const std::pair<R::Id, R::Id> filters[] = {{R::CheckBox_TypeMesk, R::ComboBox_TypeMesk}, {R::CheckBox_SerNum, R::Edit_SerNum},
                                             {R::CheckBox_Org, R::Edit_Org},             {R::CheckBox_TelOrg, R::Edit_Tel},
                                             {R::CheckBox_Owner, R::Edit_Owner},         {R::CheckBox_TelCor, R::Edit_TelCor}};
  // A ticked box with an empty field does not count, and the search moves on to the next pair.
  for (const auto& [box, edit] : filters)
    if (rec.Checked(box) && !rec.Text(edit).isEmpty()) return true;
  return false;
}

// DatePickerBeg is not touched here and keeps the visibility it had.
void ShowPeriodWithTime(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  rec.SetCaption(R::Label1, QStringLiteral("Начало"));
  for (R::Id id : {R::TimePickerBeg, R::TimePickerEnd, R::Label2, R::DatePickerEnd}) rec.SetVisible(id, true);
  rec.Geom.DateTimeWidth = kDateTimeWidth;
}

namespace {

// The period argument counts only when no entry of PeriodCases applies; a matching entry decides
// the layout from the checks alone.
void ApplyRepPeriodView(shell::AppContext& ctx, bool period) {
  R& rec = ctx.Part<R>();
  // The begin time is hidden and the end controls are shown before the search, so the outcome does
  // not depend on the layout left by the previous call.
  rec.SetVisible(R::TimePickerBeg, false);
  for (R::Id id : {R::Label2, R::DatePickerEnd, R::TimePickerEnd}) rec.SetVisible(id, true);
  for (const PeriodCase& c : PeriodCases()) {
    if (!Applies(ctx, c.when)) continue;
    ShowPeriodWithTime(ctx);
    if (c.layout == PeriodLayout::BeginWithTime)
      for (R::Id id : {R::Label2, R::DatePickerEnd, R::TimePickerEnd}) rec.SetVisible(id, false);
    // Leaving here keeps the date-only width and captions below from overwriting the layout with
    // times.
    return;
  }
  rec.SetVisible(R::DatePickerBeg, true);
  rec.SetVisible(R::DatePickerEnd, true);
  rec.Geom.DateTimeWidth = kDateWidth;
  // A false period gives a single date: the caption reads "Дата", and Label2 and the end date are
  // hidden. A true one gives "Начало" with both shown.
  rec.SetCaption(R::Label1, period ? QStringLiteral("Начало") : QStringLiteral("Дата"));
  rec.SetVisible(R::Label2, period);
  rec.SetVisible(R::DatePickerEnd, period);
}

}  // namespace

void SetRepPeriodView(shell::AppContext& ctx, bool period) {
  ApplyRepPeriodView(ctx, period);
  emit ctx.Part<R>().GeometryChanged();
}

// The first rule has no condition, so each pass begins by resetting the controls it names. What an
// earlier choice showed, such as CheckBox_PrVstd, is hidden again unless a later rule shows it.
void SetPrintKuBdView(shell::AppContext& ctx) {
  for (const Rule& rule : BdViewRules()) {
    // The condition is tested right before its own effects, not for all rules up front; otherwise
    // checks forced by earlier rules would be missed.
    if (!Applies(ctx, rule.when)) continue;
    for (const Effect& e : rule.effects) Apply(ctx, e);
  }
  emit ctx.Part<R>().GeometryChanged();
}

}  // namespace dbreports
