/*
 * Lets the user pick a corrector from the registry and loads its saved parameter file into the
 * parameters window. The filter controls become a query on the registry table, and the query's
 * current record fills the panel's captions. The hidden identifier caption then names the file
 * that RdParFile reads. Moving the navigator and changing a filter both end in LoadPrParSet, so
 * the window follows the current record.
 */
#include "pr_par_bd.h"

#include "kinds.h"
#include "param_file.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "registry.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"
#include "table_set.h"

namespace database {
namespace {

constexpr int kSerialDigits = 6;

PrParBdRecord& Rec(shell::AppContext& ctx) { return ctx.Part<PrParBdRecord>(); }

// The data texts of the panel show the current list record.
void ShowCurrent(shell::AppContext& ctx) {
  PrParBdRecord& r = Rec(ctx);
  r.SetCaption(PrParBdRecord::DBText_TypeMesk, DBText_Type(ctx));
  r.SetCaption(PrParBdRecord::DBText_SerNum, DBText_SerN(ctx));
  r.SetCaption(PrParBdRecord::DBText_Ident, DBText_kIdentif(ctx));
}

QString FieldName(shell::AppContext& ctx, int pos) { return Tables(ctx).Defs(kind::Mesk).FieldName(pos); }

}  // namespace

PrParBdRecord::PrParBdRecord() : ControlRecord(ControlNames()) {
  SetVisible(Panel_BD, false);
  SetCaption(DBNavigator_Mesk, QStringLiteral(u"Корректоры БД"));
  SetCaption(Label3, QStringLiteral(u" сер.№"));
  SetVisible(DBText_Ident, false);
  SetCaption(CheckBox_TypeMesk, QStringLiteral(u"тип кор."));
  SetCaption(ComboBox_TypeMesk, QStringLiteral(u"тип кор."));
  SetItems(ComboBox_TypeMesk,
           {QStringLiteral(u"МЕСК-1.01"), QStringLiteral(u"МЕСК-1.02Р"), QStringLiteral(u"МЕСК-1.02РВ"),
            QStringLiteral(u"МЕСК-2.01Р"), QStringLiteral(u"ТАВО-1.01"), QStringLiteral(u"ТАВО-1.02"),
            QStringLiteral(u"ТАВО-2.01"), QStringLiteral(u"ТАВО-2.02"), QStringLiteral(u"ЖЛР-1.01"),
            QStringLiteral(u"ЖЛР-1.02"), QStringLiteral(u"Вилт-1.01"), QStringLiteral(u"Вилт-1.02")});
  SetCaption(CheckBox_SerNum, QStringLiteral(u"сер.№"));
  SetCaption(Edit_SerNum, QStringLiteral(u"сер.№"));
}

// The names stand in the order of enum Id, one for one; a control added to one list belongs at the
// same place in the other.
const QStringList& PrParBdRecord::ControlNames() {
  static const QStringList names = {"Panel_BD",      "DBNavigator_Mesk",  "DBText_TypeMesk",   "Label3",
                                    "DBText_SerNum", "DBText_Ident",      "CheckBox_TypeMesk", "ComboBox_TypeMesk",
                                    "CheckBox_SerNum", "Edit_SerNum"};
  return names;
}

void InitPrParBD(shell::AppContext& ctx) {
  PrParBdRecord& r = Rec(ctx);
  r.SetVisible(PrParBdRecord::Panel_BD, ctx.shell.BDEnabled != 0);
  if (!ctx.shell.BDEnabled) return;
  const QString serial = ctx.Part<params::CorrectRecord>().Text(params::StaticText1);
  // A serial shorter than six characters counts as no corrector read, so the list record decides
  // what is loaded and the filters stay untouched.
  if (serial.size() < kSerialDigits) {
    ShowCurrent(ctx);
    const QString ident = r.Caption(PrParBdRecord::DBText_Ident);
    if (!ident.isEmpty()) RdParFile(ctx, ident);
    return;
  }
  // Both filters are set from the corrector in hand before its saved set is looked up.
  r.SetText(PrParBdRecord::ComboBox_TypeMesk,
            shell::TrimTrailingSpaces(ctx.Part<params::ModelProfile>().ModelName));
  r.SetChecked(PrParBdRecord::CheckBox_TypeMesk, true);
  r.SetText(PrParBdRecord::Edit_SerNum, serial);
  r.SetChecked(PrParBdRecord::CheckBox_SerNum, true);
  PrParFilterChanged(ctx);
}

bool FilterPrParQuery(shell::AppContext& ctx) {
  PrParBdRecord& r = Rec(ctx);
  // The row with identifier "0" is left out whatever the filters say. A ticked filter with an
  // empty text adds no condition, so it does not narrow the list to rows with an empty field.
  Filter f = Filter::Compare(FieldName(ctx, mesk::kIdentif), Filter::Op::Ne, QStringLiteral("0"));
  const QString type = r.Text(PrParBdRecord::ComboBox_TypeMesk);
  if (r.Checked(PrParBdRecord::CheckBox_TypeMesk) && !type.isEmpty())
    f = f.And(Filter::SameText(FieldName(ctx, mesk::kTypeMesk), type));
  const QString serial = r.Text(PrParBdRecord::Edit_SerNum);
  if (r.Checked(PrParBdRecord::CheckBox_SerNum) && !serial.isEmpty())
    f = f.And(Filter::SameText(FieldName(ctx, mesk::kSerialNum), serial));
  OpenTabMesk(ctx);
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(kind::Mesk);
  ts.PrepQueryBD(kind::Mesk);
  k.Q.Select({kind::Mesk, {}}, f);
  const bool open = ts.OpenQueryAndTable(kind::Mesk);
  // The captions are refreshed even when opening failed, so that they do not keep an earlier
  // record.
  ShowCurrent(ctx);
  return open;
}

void LoadPrParSet(shell::AppContext& ctx) {
  // Must come first: the identifier is taken from the caption that this call refreshes.
  ShowCurrent(ctx);
  const QString ident = Rec(ctx).Caption(PrParBdRecord::DBText_Ident);
  // Leaving before the reset is what keeps the present parameters when the list has no current
  // record.
  if (ident.isEmpty()) return;
  ctx.Part<params::CorrectRecord>().ResetCorForm();
  RdParFile(ctx, ident);
}

void PrParNavigate(shell::AppContext& ctx, NavigatorBD::Btn b) {
  Tables(ctx).Of(kind::Mesk).Nav.BtnClick(b);
  LoadPrParSet(ctx);
}

void PrParFilterChanged(shell::AppContext& ctx) {
  // The result is not needed here, since the load step goes by the identifier caption and does
  // nothing when that is empty.
  FilterPrParQuery(ctx);
  LoadPrParSet(ctx);
}

}  // namespace database
