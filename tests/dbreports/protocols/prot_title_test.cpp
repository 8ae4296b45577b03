/*
 * Checks the two text blocks that introduce a protocol: the title, which depends on the language,
 * the date box and the poll choice, and the list of ticked filters. Both are read through the
 * registered hooks, as written to a report file, and also straight from the functions that build
 * the text. The tests reuse one form from step to step, so what an earlier step set still applies
 * in the later ones.
 */
#include <gtest/gtest.h>

#include "dbreports/protocols/prot_title.h"
#include "../lists/list_db.h"

namespace {

using namespace dbreportstest;

// The report window's pickers from 05.03.2024 08:00 to 06.03.2024 17:30.
class ProtTitle : public ::testing::Test, public ListDb {
 protected:
  ProtTitle() {
    // The day and month without leading zeros here, and the seconds in the last picker, are
    // deliberate variations: the title must still read 05.03.2024 08:00 and 17:30.
    rec().SetText(R::DatePickerBeg, QStringLiteral("5.3.2024"));
    rec().SetText(R::TimePickerBeg, QStringLiteral("08:00"));
    rec().SetText(R::DatePickerEnd, QStringLiteral("06.03.2024"));
    rec().SetText(R::TimePickerEnd, QStringLiteral("17:30:00"));
  }
};

TEST_F(ProtTitle, NamesTheProtocolByDateAndPollChoice) {
  // The undated poll titles are padded to 19 characters before the closing slash in both
  // languages. Language 3 has no wording, so nothing is left between the slashes.
  const struct {
    int lang;
    bool date;
    R::Id choice;
    const char16_t* title;
  } cases[] = {
      {2, false, R::RadioButton_TimeQuest, u"**ПРОТОКОЛ  - /Последний опрос    /"},
      {1, false, R::RadioButton_TimeQuest, u"**ПРОТОКОЛ  - /Останнє опитування /"},
      {2, false, R::RadioButton_TimeMod, u"**ПРОТОКОЛ  - /Последнее соединение \"модем БД\"/"},
      {1, false, R::RadioButton_TimeMod, u"**ПРОТОКОЛ  - /Останнє з’єднання \"модем БД\"/"},
      {2, true, R::RadioButton_TimeQuest, u"**ПРОТОКОЛ  - /Опрос за время c 05.03.2024 08:00 по 06.03.2024 17:30/"},
      {1, true, R::RadioButton_TimeQuest, u"**ПРОТОКОЛ  - /Опитування за час з 05.03.2024 08:00 по 06.03.2024 17:30/"},
      {2, true, R::RadioButton_TimeMod, u"**ПРОТОКОЛ  - /Cоед.\"модем БД\" за время c 05.03.2024 08:00 по 06.03.2024 17:30/"},
      {1, true, R::RadioButton_TimeMod, u"**ПРОТОКОЛ  - /З’єднання \"модем БД\" за время з 05.03.2024 08:00 по 06.03.2024 17:30/"},
      {3, true, R::RadioButton_TimeMod, u"**ПРОТОКОЛ  - //"},
  };
  for (const auto& c : cases) {
    Lang(c.lang);
    rec().SetChecked(R::CheckBox_DataQuest, c.date);
    rec().SetRadio(c.choice);
    const QString title = QString::fromUtf16(c.title);
    // Comparing with a list of one also proves that the hook writes a single line.
    EXPECT_EQ(Written([&] { ctx().Part<reports::BdReportHooks>().PrProtTitle(); }), QStringList{title});
  }
  // The "C" of "Cоед." and the "c" before the range are Latin letters.
  Lang(2);
  rec().SetChecked(R::CheckBox_DataQuest, true);
  // The poll choice is still RadioButton_TimeMod from the last case of the loop, which this title
  // needs. The letters are given by code below because the Latin and Cyrillic forms look alike.
  const QString title = dbreports::ProtTitleText(ctx());
  EXPECT_TRUE(title.startsWith(QString::fromUtf16(u"**ПРОТОКОЛ  - /\u0043\u043e\u0435\u0434.")));
  EXPECT_TRUE(title.contains(QString::fromUtf16(u" \u0063 05.03.2024")));
}

// The lines follow a fixed order, not the order of ticking: the owner is ticked first but comes
// after the organization's phone.
TEST_F(ProtTitle, TheSelectionListsTheTickedFiltersOfTheCorrectorMode) {
  rec().SetRadio(R::RadioButton_Cor);
  EXPECT_EQ(dbreports::ProtSelectionLines(ctx()), QStringList()) << "no filter ticked";

  rec().SetChecked(R::CheckBox_Owner, true);
  rec().SetText(R::Edit_Owner, QStringLiteral(u"Иванов"));
  EXPECT_EQ(Written([&] { ctx().Part<reports::BdReportHooks>().PrProtSelection(); }),
            (QStringList{QStringLiteral(u"протокол составлен с селекцией : "), QStringLiteral(u" - владелец Иванов")}))
      << "the owner alone still writes the heading";

  for (R::Id box : {R::CheckBox_TypeMesk, R::CheckBox_SerNum, R::CheckBox_Org, R::CheckBox_TelOrg, R::CheckBox_TelCor})
    rec().SetChecked(box, true);
  rec().SetText(R::ComboBox_TypeMesk, QStringLiteral(u"ТАВО-1.01"));
  rec().SetText(R::Edit_SerNum, QStringLiteral("815"));
  rec().SetText(R::Edit_Org, QStringLiteral(u"Газ"));
  // This is the text that goes with CheckBox_TelOrg, the organization's phone.
  rec().SetText(R::Edit_Tel, QStringLiteral("044"));
  // A ticked filter with an empty text is still listed, with its label alone; AnyBdFilterOn would
  // not count it.
  rec().SetText(R::Edit_TelCor, QString());
  Lang(1);
  EXPECT_EQ(dbreports::ProtSelectionLines(ctx()),
            (QStringList{QStringLiteral(u"протокол складений з селекцією :"), QStringLiteral(u" - тип коректора       ТАВО-1.01"),
                         QStringLiteral(u" - сер.ном.коректора   815"), QStringLiteral(u" - організація         Газ"),
                         QStringLiteral(u" - телефон організації 044"), QStringLiteral(u" - власник Иванов"),
                         QStringLiteral(u" - телефон коректора ")}));
  Lang(2);
  EXPECT_EQ(dbreports::ProtSelectionLines(ctx()).value(2), QStringLiteral(u" - сер.ном. корректора 815"));

  Lang(3);
  EXPECT_EQ(dbreports::ProtSelectionLines(ctx()), QStringList()) << "English";
  // Back to a language that has wording, so that the empty list below is due to the group mode and
  // not to the language; all six boxes are still ticked.
  Lang(2);
  rec().SetRadio(R::RadioButton_Group);
  EXPECT_EQ(dbreports::ProtSelectionLines(ctx()), QStringList()) << "a group";
}

}  // namespace
