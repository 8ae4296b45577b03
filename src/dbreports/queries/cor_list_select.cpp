/*
 * Builds a registry condition from the report window's ticked boxes and texts, runs it on the
 * registry query and copies the current row into the window's labels. CorListFilter starts from
 * the condition that excludes the placeholder and adds one condition per active filter.
 * SelCorListBD opens the table and prepares the query before selecting, then calls
 * ShowPrintKuCorRow, which can also run alone after another registry selection. The DBText_IdCor
 * label filled here is where the report selections take their corrector from.
 */
#include "cor_list_select.h"

#include "database/kinds.h"
#include "database/registry.h"
#include "database/sqlite_statement.h"
#include "database/table_set.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

using database::Filter;
using R = reports::PrintKuRecord;
namespace mesk = database::mesk;

constexpr int kSerialLength = 6;
constexpr int kTelMesk = 14;  // kTelMesk: the corrector's telephone
constexpr int kTelOrg = 10;   // kTelOrg: the organisation's telephone

QString MeskName(shell::AppContext& ctx, int pos) { return database::Tables(ctx).Defs(database::kind::Mesk).FieldName(pos); }

// The field holds the text anywhere, compared character by character.
Filter Contains(const QString& field, const QString& text) {
  // instr gives the place of the text counted from 1, or 0 when it is absent. Only the quoted
  // column name enters the SQL; the text itself is a bound value.
  return {QStringLiteral("instr(") + database::QuoteIdent(field) + QStringLiteral(", ?) > 0"), {text}};
}

// The serial: equal to a text of six characters, else beginning with the text after none to
// three leading zeros.
Filter SerialFilter(const QString& field, const QString& text) {
  // Six characters are a full serial, so neither leading zeros nor a longer stored serial are
  // considered.
  if (text.size() == kSerialLength) return Filter::SameText(field, text);
  const QString prefix = QStringLiteral("substr(") + database::QuoteIdent(field) + QStringLiteral(", 1, length(?)) = ?");
  QStringList alternatives;
  QVariantList binds;
  // For "123" the prefixes are "123", "0123", "00123" and "000123", so both "000123" and "012345"
  // match.
  for (int zeros = 0; zeros <= 3; ++zeros) {
    const QString p = QString(zeros, u'0') + text;
    alternatives << prefix;
    // Bound twice because each alternative has two placeholders, one inside length() and one as
    // the compared text; the order of the binds must follow the SQL.
    binds << p << p;
  }
  // The parentheses keep the four alternatives one condition when it is joined to others with AND.
  return {u'(' + alternatives.join(QStringLiteral(" OR ")) + u')', binds};
}

}  // namespace

// The type filter compares the whole text with the stored one, so a changed spelling here stops
// finding rows stored under the old spelling.
const QStringList& CorModelNames() {
  static const QStringList names = {
      QStringLiteral(u"МЕСК-1.01"),  QStringLiteral(u"МЕСК-1.02Р"),  QStringLiteral(u"МЕСК-1.02РВ"),
      QStringLiteral(u"МЕСК-2.01Р"), QStringLiteral(u"ТАВО-1.01"),   QStringLiteral(u"ТАВО-1.01ВЧ"),
      QStringLiteral(u"ТАВО-1.02"),  QStringLiteral(u"ТАВО-2.01"),   QStringLiteral(u"ТАВО-2.01ВЧ"),
      QStringLiteral(u"ТАВО-2.02"),  QStringLiteral(u"ЖЛР-1.01"),    QStringLiteral(u"ЖЛР-1.02"),
      QStringLiteral(u"ВИЛТ-01"),    QStringLiteral(u"ВИЛТ-02"),     QStringLiteral(u"ЖЛT-1.01"),
      QStringLiteral(u"ЖЛT-1.02")};
  return names;
}

Filter CorListFilter(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  Filter f = Filter::Compare(MeskName(ctx, mesk::kIdentif), Filter::Op::Ne, QStringLiteral("0"));
  const struct {
    R::Id box, text;
    int field;
    Filter (*condition)(const QString& field, const QString& text);
  } filters[] = {
      {R::CheckBox_TypeMesk, R::ComboBox_TypeMesk, mesk::kTypeMesk, Filter::SameText},
      {R::CheckBox_SerNum, R::Edit_SerNum, mesk::kSerialNum, SerialFilter},
      {R::CheckBox_Org, R::Edit_Org, mesk::kNameOrg, Contains},
      {R::CheckBox_TelOrg, R::Edit_Tel, kTelOrg, Contains},
      {R::CheckBox_Owner, R::Edit_Owner, mesk::kAddrOrg, Contains},
      {R::CheckBox_TelCor, R::Edit_TelCor, kTelMesk, Contains},
  };
  for (const auto& filter : filters) {
    const QString text = rec.Text(filter.text);
    // A ticked box with an empty text adds nothing; with no active filter the result is every row
    // but the placeholder.
    if (rec.Checked(filter.box) && !text.isEmpty()) f = f.And(filter.condition(MeskName(ctx, filter.field), text));
  }
  return f;
}

void SelCorListBD(shell::AppContext& ctx) {
  database::OpenTabMesk(ctx);
  database::TableSet& ts = database::Tables(ctx);
  database::KindTables& k = ts.Of(database::kind::Mesk);
  // Clears the query, so it has to come before Select or the new condition would be lost.
  ts.PrepQueryBD(database::kind::Mesk);
  // The identifier is empty because the registry is one table for all correctors, unlike the
  // archives.
  k.Q.Select({database::kind::Mesk, {}}, CorListFilter(ctx));
  ts.OpenQueryAndTable(database::kind::Mesk);
  ShowPrintKuCorRow(ctx);
}

void ShowPrintKuCorRow(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const struct {
    R::Id label;
    int field;
  } labels[] = {
      {R::DBText_IdCor, mesk::kIdentif}, {R::DBText_TypeMesk, mesk::kTypeMesk}, {R::DBText_SerNum, mesk::kSerialNum},
      {R::DBText_Org, mesk::kNameOrg},   {R::DBText_NameTube, mesk::kNameTube}, {R::DBText_nOrg, mesk::kAddrOrg},
      {R::DBText_tOrg, kTelOrg},
  };
  // The labels receive copies of the fields, so they must be filled again after the registry query
  // moves to another row.
  for (const auto& l : labels) rec.SetText(l.label, database::MeskField(ctx, l.field));
}

}  // namespace dbreports
