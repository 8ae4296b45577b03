/*
 * Checks how the ticked boxes and texts of a report window's record narrow the list of correctors.
 * The fixture fills the registry with six rows; the selection tests set boxes and texts, call
 * SelCorListBD, then walk the table or read the window's label fields. One test calls
 * CorListFilter instead and looks at the condition and its bound values without running the
 * selection. Boxes and texts stay set in the shared record until it is reset.
 */
#include <gtest/gtest.h>

#include "dbreports/queries/cor_list_select.h"
#include "reports/report_hooks.h"
#include "report_db.h"

namespace {

using namespace dbreportstest;
namespace mesk = database::mesk;

constexpr int kTelOrg = 10, kTelMesk = 14;

// A registry whose serials, types and texts tell the filters apart.
class CorList : public ::testing::Test {
 protected:
  // The rows come in near pairs that a loose match would confuse: 50% and 5000 if % were a
  // wildcard, a_b and axb if _ were one, O'Neil and ONeil around the quote, and Газ, газ, ГАЗ, Gas
  // and gas for letter case.
  CorList() {
    const struct {
      const char* ident;
      const char* serial;
      const char16_t* type;
      const char16_t* org;
      const char* tel;
      const char16_t* owner;
      const char* telCor;
    } rows[] = {
        {"t123456", "123456", u"ТАВО-1.01", u"50%", "0441", u"Газ", "0671"},
        {"t012345", "012345", u"ТАВО-1.01ВЧ", u"5000", "0442", u"газ", "0672"},
        {"t001234", "001234", u"ТАВО-1.01", u"a_b", "04411", u"Gas", "0673"},
        {"t000123", "000123", u"ЖЛР-1.01", u"axb", "0444", u"gas", "0674"},
        {"t912300", "912300", u"ТАВО-2.01", u"O'Neil", "0445", u"Газпром", "0675"},
        {"t000124", "000124", u"ТАВО-2.01", u"ONeil", "0446", u"ГАЗ", "0676"},
    };
    // Expected lists are compared in this insertion order, t123456 first and t000124 last, so
    // moving or adding a row changes them.
    for (const auto& r : rows)
      db.Registry(r.ident, {{mesk::kSerialNum, r.serial},
                            {mesk::kTypeMesk, QString::fromUtf16(r.type)},
                            {mesk::kNameOrg, QString::fromUtf16(r.org)},
                            {kTelOrg, r.tel},
                            {mesk::kAddrOrg, QString::fromUtf16(r.owner)},
                            {kTelMesk, r.telCor}});
  }
  // The identifiers the registry selection lists with the one filter set.
  QStringList Listed(R::Id box, R::Id edit, const QString& text) {
    // Without the reset, a box ticked by the previous call would still narrow the list.
    db.rec().Reset();
    db.rec().SetChecked(box, true);
    db.rec().SetText(edit, text);
    dbreports::SelCorListBD(db.ctx());
    return db.Walk(1, kind::Mesk, mesk::kIdentif);
  }
  ReportDb db;
};

// A serial matches from its start, with leading zeros allowed before the text: 123 finds 001234
// but not 912300, where it stands in the middle. The type must be equal as a whole, so ТАВО finds
// nothing. An enterprise matches anywhere in its text: 0 finds both 50% and 5000.
TEST_F(CorList, EachFilterMatchesItsTextLiterallyAndCaseSensitively) {
  const struct {
    R::Id box, edit;
    QString text;
    QStringList idents;
  } cases[] = {
      {R::CheckBox_SerNum, R::Edit_SerNum, "123", {"t123456", "t012345", "t001234", "t000123"}},
      {R::CheckBox_SerNum, R::Edit_SerNum, "000123", {"t000123"}},
      {R::CheckBox_SerNum, R::Edit_SerNum, "12345", {"t123456", "t012345"}},
      {R::CheckBox_SerNum, R::Edit_SerNum, "%", {}},
      {R::CheckBox_SerNum, R::Edit_SerNum, "_2", {}},
      {R::CheckBox_TypeMesk, R::ComboBox_TypeMesk, QStringLiteral(u"ТАВО-1.01"), {"t123456", "t001234"}},
      {R::CheckBox_TypeMesk, R::ComboBox_TypeMesk, QStringLiteral(u"тАВО-1.01"), {}},
      {R::CheckBox_TypeMesk, R::ComboBox_TypeMesk, QStringLiteral(u"ТАВО"), {}},
      {R::CheckBox_Org, R::Edit_Org, "50%", {"t123456"}},
      {R::CheckBox_Org, R::Edit_Org, "a_b", {"t001234"}},
      {R::CheckBox_Org, R::Edit_Org, "O'Neil", {"t912300"}},
      {R::CheckBox_Org, R::Edit_Org, "0", {"t123456", "t012345"}},
      {R::CheckBox_Owner, R::Edit_Owner, QStringLiteral(u"Газ"), {"t123456", "t912300"}},
      {R::CheckBox_Owner, R::Edit_Owner, QStringLiteral(u"газ"), {"t012345"}},
      {R::CheckBox_Owner, R::Edit_Owner, "Gas", {"t001234"}},
      {R::CheckBox_Owner, R::Edit_Owner, "gas", {"t000123"}},
      {R::CheckBox_TelOrg, R::Edit_Tel, "0441", {"t123456", "t001234"}},
      {R::CheckBox_TelCor, R::Edit_TelCor, "675", {"t912300"}},
      {R::CheckBox_TelCor, R::Edit_TelCor, "' OR '1'='1", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Listed(c.box, c.edit, c.text), c.idents) << db.rec().Name(c.box).toStdString() << " " << c.text.toStdString();
  EXPECT_TRUE(db.ui().messages.isEmpty()) << db.ui().messages.join("; ").toStdString();
}

TEST_F(CorList, ATickedBoxWithAnEmptyTextOrAnUntickedBoxAddsNoCondition) {
  const QStringList all = {"t123456", "t012345", "t001234", "t000123", "t912300", "t000124"};
  // Only Edit_Org is written here, with an empty text; the other boxes rely on Reset leaving their
  // edits empty.
  for (R::Id box : {R::CheckBox_TypeMesk, R::CheckBox_SerNum, R::CheckBox_Org, R::CheckBox_TelOrg, R::CheckBox_Owner,
                    R::CheckBox_TelCor})
    EXPECT_EQ(Listed(box, R::Edit_Org, ""), all) << db.rec().Name(box).toStdString();
  // The reverse case: a text that would leave one row has no effect while its box is unticked.
  db.rec().Reset();
  db.rec().SetText(R::Edit_Org, "50%");
  dbreports::SelCorListBD(db.ctx());
  EXPECT_EQ(db.Walk(1, kind::Mesk, mesk::kIdentif), all);
}

TEST_F(CorList, TickedFiltersAllHoldAndTheWindowShowsTheFirstRow) {
  R& rec = db.rec();
  rec.SetChecked(R::CheckBox_SerNum, true);
  // Alone, 12 would keep five rows, all but 912300; the type set below cuts them to t012345, so
  // both conditions must hold at once.
  rec.SetText(R::Edit_SerNum, "12");
  rec.SetChecked(R::CheckBox_TypeMesk, true);
  rec.SetText(R::ComboBox_TypeMesk, QStringLiteral(u"ТАВО-1.01ВЧ"));
  // Through the report window's slot, as its filter boxes call it.
  db.ctx().Part<reports::ReportHooks>().SelCorListBD();
  EXPECT_EQ(rec.Text(R::DBText_IdCor), "t012345");
  EXPECT_EQ(rec.Text(R::DBText_SerNum), "012345");
  EXPECT_EQ(rec.Text(R::DBText_TypeMesk), QStringLiteral(u"ТАВО-1.01ВЧ"));
  EXPECT_EQ(rec.Text(R::DBText_Org), "5000");
  EXPECT_EQ(rec.Text(R::DBText_nOrg), QStringLiteral(u"газ"));
  EXPECT_EQ(rec.Text(R::DBText_tOrg), "0442");
  EXPECT_EQ(db.Walk(1, kind::Mesk, mesk::kIdentif), QStringList({"t012345"}));

  // Nothing selected: the labels are empty, so no corrector is reported on.
  rec.SetText(R::Edit_SerNum, "99");
  dbreports::SelCorListBD(db.ctx());
  EXPECT_EQ(rec.Text(R::DBText_IdCor), "");
  EXPECT_TRUE(db.ts().Of(kind::Mesk).T.Active());
}

TEST_F(CorList, UserTextsAreBoundAndNeverPartOfTheStatement) {
  R& rec = db.rec();
  rec.SetChecked(R::CheckBox_Org, true);
  rec.SetText(R::Edit_Org, "x') OR 1=1 --");
  rec.SetChecked(R::CheckBox_SerNum, true);
  rec.SetText(R::Edit_SerNum, "1'");
  const database::Filter f = dbreports::CorListFilter(db.ctx());
  EXPECT_FALSE(f.where.contains("1=1"));
  EXPECT_FALSE(f.where.contains("1'"));
  EXPECT_TRUE(f.binds.contains(QVariant("x') OR 1=1 --")));
  // The serial text is also bound with zeros put in front, here three before 1', which is how 123
  // can find 000123.
  EXPECT_TRUE(f.binds.contains(QVariant("0001'")));
  EXPECT_TRUE(f.binds.contains(QVariant("0")));
}

TEST_F(CorList, TheTypeBoxOffersTheSixteenModels) {
  const QStringList items = db.rec().Items(R::ComboBox_TypeMesk);
  // ASSERT stops the test on a wrong count, since first() and last() need a list that isn't empty.
  ASSERT_EQ(items.size(), 16);
  EXPECT_EQ(items.first(), QStringLiteral(u"МЕСК-1.01"));
  EXPECT_EQ(items.last(), QStringLiteral(u"ЖЛT-1.02"));
}

}  // namespace
