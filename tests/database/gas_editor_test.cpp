/*
 * Checks how the gas editor validates, adds, changes and deletes gases. A test fills a ConfigHome
 * with gases, opens the editor, sets edits in home.gasRec() and calls a button function such as
 * NewGasClick. The outcome is read from the messages and from home.Gases(), whose first row is the
 * placeholder named "0", so one added gas gives two rows. In a row, field 2 holds the time, 3 the
 * name and 4 the density.
 */
#include <gtest/gtest.h>

#include "config_fixture.h"
#include "database/table_set.h"

namespace {

using dbtest::ConfigHome;
using R = database::EdGasRecord;
using shell::ColourRole;

// The gas editor opened on the first listed gas row.
void OpenGas(ConfigHome& home, quint8 mode) {
  // The selection comes first because the editor takes its values from the current row. Mode 0
  // leaves the change and delete buttons disabled, so tests that change or delete a gas use mode
  // 1.
  database::SelAllGas(home.ctx());
  database::PrepareEdGas(home.ctx(), mode);
  database::EdGasInit(home.ctx());
}

// Sets the text and then runs the range check, whose outcome the buttons go by. Name edits are set
// with SetText alone.
void Type(ConfigHome& home, int edit, const QString& text) {
  home.gasRec().SetText(edit, text);
  database::CheckGasEdit(home.ctx(), edit);
}

TEST(GasEditor, TheRangeCheckColoursTheValueEdits) {
  ConfigHome home;
  home.AddGas("A", "0.68");
  OpenGas(home, 1);
  struct Case {
    int edit;
    QString text;
    ColourRole colour;
  };
  // Text that is no number gives Error, a number below the range Highlight and one above it
  // Warning. For density, 0.5 is too low, 1.06 too high and 0.9 inside.
  const Case cases[] = {
      {R::LabeledEdit_DenGas, "", ColourRole::Error},         {R::LabeledEdit_DenGas, "-", ColourRole::Error},
      {R::LabeledEdit_DenGas, "abc", ColourRole::Error},      {R::LabeledEdit_DenGas, "0.5", ColourRole::Highlight},
      {R::LabeledEdit_DenGas, "1.06", ColourRole::Warning},   {R::LabeledEdit_DenGas, "0.9", ColourRole::Normal},
      {R::LabeledEdit_COgas, "15.02", ColourRole::Warning},   {R::LabeledEdit_COgas, "0", ColourRole::Normal},
      {R::LabeledEdit_Ngas, "-1", ColourRole::Highlight},     {R::LabeledEdit_Ngas, "15", ColourRole::Normal},
  };
  for (const Case& c : cases) {
    Type(home, c.edit, c.text);
    EXPECT_EQ(home.gasRec().Colour(c.edit), c.colour) << c.text.toStdString();
  }
}

TEST(GasEditor, ADensityAboveTheRangeBlocksBothButtonsAndAValueInsidePasses) {
  ConfigHome home;
  home.AddGas("A", "0.68");
  OpenGas(home, 1);
  int closes = 0;
  // A refused click must leave the window open, so close requests are counted: none after the two
  // refusals, one after the accepted click.
  QObject::connect(&home.gasRec(), &R::CloseRequested, [&] { ++closes; });
  home.gasRec().SetText(R::LabeledEdit_NameGas, "B");
  Type(home, R::LabeledEdit_DenGas, "1.06");
  EXPECT_EQ(home.gasRec().Colour(R::LabeledEdit_DenGas), ColourRole::Warning);
  EXPECT_FALSE(database::NewGasClick(home.ctx()));
  EXPECT_FALSE(database::ChGasClick(home.ctx()));
  EXPECT_EQ(home.ui().messages, QStringList(2, QStringLiteral(u"проверь набор параметров!!!")));
  EXPECT_EQ(home.Gases().size(), 2);
  EXPECT_EQ(home.GasAt(home.Gases()[1], 4), "0.68");
  EXPECT_EQ(closes, 0);

  Type(home, R::LabeledEdit_DenGas, "0.9");
  ASSERT_TRUE(database::NewGasClick(home.ctx()));
  EXPECT_EQ(closes, 1);
  const QList<QVariantMap> rows = home.Gases();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(home.GasAt(rows[2], 3), "B");
  EXPECT_EQ(home.GasAt(rows[2], 4), "0.9");
  EXPECT_EQ(home.GasAt(rows[2], 5), "1");
  EXPECT_EQ(home.GasAt(rows[2], 2), "2024-03-05 14:07:09");
}

TEST(GasEditor, ANameTheTableHoldsIsRefusedWhateverTheValues) {
  ConfigHome home;
  home.AddGas("A", "0.68");
  home.AddGas("B", "0.70");
  OpenGas(home, 0);
  EXPECT_FALSE(home.gasRec().Enabled(R::BitBtn_DelGas));
  EXPECT_FALSE(home.gasRec().Enabled(R::BitBtn_ChGas));
  EXPECT_EQ(home.gasRec().Text(R::LabeledEdit_NameGas), "A");  // the current row, also for a new gas
  // The name is checked before the values: with density 7, above the range, the message is still
  // the one about the name.
  for (const QString& den : {QStringLiteral("0.9"), QStringLiteral("7")}) {
    Type(home, R::LabeledEdit_DenGas, den);
    EXPECT_FALSE(database::NewGasClick(home.ctx()));
    EXPECT_EQ(home.ui().messages.last(), QStringLiteral(u"в БД газ - \"A\" уже есть!!!"));
  }
  // The placeholder's name and an empty name are no gas either.
  home.gasRec().SetText(R::LabeledEdit_NameGas, "0");
  EXPECT_FALSE(database::NewGasClick(home.ctx()));
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral(u"в БД газ - \"0\" уже есть!!!"));
  // The density is put back in range so that the blank name is the only reason left for the
  // refusal. Blanks count as an empty name, which gets the message about the parameters.
  Type(home, R::LabeledEdit_DenGas, "0.9");
  home.gasRec().SetText(R::LabeledEdit_NameGas, "  ");
  EXPECT_FALSE(database::NewGasClick(home.ctx()));
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral(u"проверь набор параметров!!!"));
  EXPECT_EQ(home.Gases().size(), 3);
}

TEST(GasEditor, NameAndDensityChangedTogetherLandOnOneRow) {
  ConfigHome home;
  home.AddGas("A", "0.68");
  home.AddGas("B", "0.70", "3", "4");
  database::SelAllGas(home.ctx());
  database::Tables(home.ctx()).Of(database::kind::Gas).Nav.BtnClick(database::NavigatorBD::Btn::Next);
  database::PrepareEdGas(home.ctx(), 1);
  database::EdGasInit(home.ctx());
  EXPECT_EQ(home.ctx().Part<database::GasEditState>().GasEdName, "B");
  home.gasRec().SetText(R::LabeledEdit_NameGas, "C");
  Type(home, R::LabeledEdit_DenGas, "0.75");
  ASSERT_TRUE(database::ChGasClick(home.ctx()));
  const QList<QVariantMap> rows = home.Gases();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(QStringList({home.GasAt(rows[1], 3), home.GasAt(rows[1], 4)}), QStringList({"A", "0.68"}));
  // The last two values were not edited and have to survive the change of name and density.
  EXPECT_EQ(QStringList({home.GasAt(rows[2], 3), home.GasAt(rows[2], 4), home.GasAt(rows[2], 5), home.GasAt(rows[2], 6)}),
            QStringList({"C", "0.75", "3", "4"}));
}

TEST(GasEditor, ARenameToAnotherRowsNameIsRefused) {
  ConfigHome home;
  home.AddGas("A", "0.68");
  home.AddGas("B", "0.70");
  OpenGas(home, 1);
  home.gasRec().SetText(R::LabeledEdit_NameGas, "B");
  EXPECT_FALSE(database::ChGasClick(home.ctx()));
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral(u"в БД газ - \"B\" уже есть!!!"));
  EXPECT_EQ(home.GasAt(home.Gases()[1], 3), "A");
}

TEST(GasEditor, AStoredRowOutsideTheRangeSavesUnchangedUntilAnEditIsTyped) {
  ConfigHome home;
  home.AddGas("A", "1.2", "20", "30");
  OpenGas(home, 1);
  // 1.2 is above the range, but opening the editor runs no check that counts against it, so the
  // unchanged row can be saved.
  EXPECT_TRUE(database::GasEditsValid(home.ctx()));
  const QList<QVariantMap> before = home.Gases();
  EXPECT_TRUE(database::ChGasClick(home.ctx()));
  EXPECT_EQ(home.Gases(), before);
}

TEST(GasEditor, AfterANavigatorMoveDeleteStillDeletesTheGasTheWindowOpenedWith) {
  ConfigHome home;
  home.AddGas("A", "0.68");
  home.AddGas("B", "0.70");
  OpenGas(home, 1);
  database::GasNavClick(home.ctx(), database::NavigatorBD::Btn::Next);
  EXPECT_EQ(home.gasRec().Text(R::LabeledEdit_NameGas), "B");
  EXPECT_EQ(home.gasRec().Text(R::DBText_NameGas), "B");
  // The declined question keeps all three rows; the confirmed one removes A and leaves the
  // placeholder and B.
  home.ui().confirmAnswer = false;
  database::DelGasClick(home.ctx());
  EXPECT_EQ(home.Gases().size(), 3);
  home.ui().confirmAnswer = true;
  database::DelGasClick(home.ctx());
  EXPECT_EQ(home.ui().questions, QStringList(2, QStringLiteral(u"Газ - A  удалить? ")));
  const QList<QVariantMap> rows = home.Gases();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(home.GasAt(rows[0], 3), "0");
  EXPECT_EQ(home.GasAt(rows[1], 3), "B");
}

}  // namespace
