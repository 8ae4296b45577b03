/*
 * Follows a sensor configuration text from the device into counts, arrays and grids, and from the
 * editor grids back into a text. DecodeSensorConfig fills TmState and the grids of CorrectRecord;
 * CopyGridsFromCorrect, SetupEditorGrids and EncodeEditorGrids then lead through the editor's
 * TmRecord to the texts to be written. A text has a block of letters, one per sensor, and a block
 * of action digits, with a block of channels between them in edition 8. The last tests cover the
 * limit texts and the quick choice of one discrete sensor.
 */
#include <gtest/gtest.h>

#include "archives/paged/exchange_state.h"
#include "devices/telemetry/quick_discrete.h"
#include "devices/telemetry/sensor_decode.h"
#include "devices/telemetry/sensor_grids.h"
#include "devices/telemetry/sensor_tables.h"
#include "devices/telemetry/tm_record.h"
#include "devices/telemetry/tm_state.h"
#include "params/calibration.h"
#include "params/correct_record.h"
#include "support/temp_home.h"

namespace {

using devices::TmRecord;
using devices::TmState;

// The mark a grid cell shows where there is no sensor. The tests tell filled rows from empty ones
// by comparing column 2 with it.
const QString kNone = QStringLiteral("-\"-");

class SensorConfig : public ::testing::Test {
 protected:
  shell::AppContext& ctx() { return home.ctx(); }
  params::CorrectRecord& rec() { return ctx().Part<params::CorrectRecord>(); }
  TmState& tm() { return ctx().Part<TmState>(); }
  shell::GridModel& an() { return rec().Grid("sgWin_An"); }
  shell::GridModel& di() { return rec().Grid("sgWin_Di"); }

  // The texts go into the controls that the decoder reads, and the edition is set first because it
  // decides the block layout and the list of discrete names.
  void Decode(int edition, const QString& analog, const QString& discrete) {
    ctx().shell.ProgEdition = quint8(edition);
    rec().SetText(params::ComboBox2, analog);
    rec().SetText(params::LabeledEdit12, discrete);
    devices::DecodeSensorConfig(ctx());
  }
  // A row of an editor grid from column 1.
  static void Row(shell::GridModel& g, int r, const QStringList& cells) {
    // Column 0 holds the row number and is left alone, so cells[0] is the letter and cells[1] the
    // name.
    for (int c = 0; c < cells.size(); ++c) g.SetCell(c + 1, r, cells[c]);
  }

  testsupport::TempHome home;
  TmRecord editor;
};

// The count and the number of filled rows are separate because an analog text can hold 16 sensors
// while its grid shows 9.
struct DecodeCase {
  const char* what;
  int edition;
  QString analog, discrete;
  int anCount, diCount;
  int filledAnRows, filledDiRows;  // rows of the grids that show a sensor
};

TEST_F(SensorConfig, DecodesTheTextsIntoCountsAndGrids) {
  // Counting stops at the first character that is no known letter. "AB0DE" therefore gives 2, and
  // "a?AB" gives 0 although A and B follow.
  const DecodeCase cases[] = {
      {"a gap ends the analog sensors", 0, "AB0DE" + QString(27, '0'), "", 2, 0, 2, 0},
      {"sixteen letters, nine rows shown", 0, "ABCDEFGHIJKLMNOP0123012301230123", "", 16, 0, 9, 0},
      {"a short text is padded", 0, "ABC0000000", "AB", 3, 2, 3, 2},
      {"edition 8 reads eight discrete sensors", 8, "", "ABCDEFAB1234567822222222", 0, 8, 0, 8},
      {"unknown letters are no sensor", 0, "a?AB", "KZ", 0, 0, 0, 0},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Decode(c.edition, c.analog, c.discrete);
    EXPECT_EQ(tm().AnCountTM, c.anCount);
    EXPECT_EQ(tm().DiCountTM, c.diCount);
    // Compares two truth values, so a row that should be empty but shows a sensor fails just like
    // a missing one.
    for (int r = 1; r < an().RowCount(); ++r)
      EXPECT_EQ(an().Cell(2, r) != kNone, r <= c.filledAnRows) << "analog row " << r;
    for (int r = 1; r < di().RowCount(); ++r)
      EXPECT_EQ(di().Cell(2, r) != kNone, r <= c.filledDiRows) << "discrete row " << r;
    EXPECT_EQ(rec().Text(params::lAn_Sens), c.analog) << "shown as read, not padded";
    EXPECT_EQ(rec().Text(params::lDis_Sens), c.discrete);
  }
}

TEST_F(SensorConfig, ActionsComeFromPositionsSeventeenOnAndLimitsFromThePage) {
  // The limits are not part of the text; they are set before decoding because the decoder copies
  // them into the grid.
  tm().AnMinTM[1] = -1.5f;
  tm().AnMaxTM[1] = 16;
  // The action digit adds up 1 for SMS and 2 for GPRS, with the base always included: 3 is
  // "SMS/GPRS/база" and 0 is "база". Position 17 belongs to sensor 1 and position 32 to sensor 16.
  Decode(0, "ABCDEFGHIJKLMNOP3012301230123012", "");
  EXPECT_EQ(an().RowTexts(1), QStringList({"", "A", "Pабс1", "SMS/GPRS/база", "-1.5000", "16.0000", ""}));
  EXPECT_EQ(an().Cell(3, 2), "база");
  EXPECT_EQ(an().Cell(3, 3), "SMS/база");
  EXPECT_EQ(an().Cell(1, 9), "I");
  EXPECT_EQ(tm().AnActTM[16], 2);

  Decode(0, "ABC0000000", "");
  EXPECT_EQ(an().Cell(3, 1), "база") << "the padded action positions";
}

TEST_F(SensorConfig, EditionEightShowsChannelsAndTheCalibrationPairs) {
  tm().CalATM[1] = 1.25f;
  tm().CalBTM[6] = -0.5f;
  // Blocks of eight: letters AK, channels xy, actions 12. The channel character is shown as it
  // stands, even when it is not a digit.
  Decode(8, "AK000000xy00000012000000", "ABCDEFAB1234567822222222");
  EXPECT_EQ(an().Cell(6, 1), "x");
  EXPECT_EQ(an().Cell(6, 2), "y");
  EXPECT_EQ(an().Cell(3, 1), "SMS/база");
  EXPECT_EQ(di().RowTexts(1), QStringList({"", "A", "затопления  \"0\"", "GPRS/база", "1"}));
  EXPECT_EQ(di().Cell(4, 8), "8");
  const shell::GridModel& cal = ctx().Part<params::CalPage>().sgCal;
  EXPECT_EQ(cal.Cell(1, 1), "1.25000");
  EXPECT_EQ(cal.Cell(2, 6), "-0.50000");
}

TEST_F(SensorConfig, ValveLettersHaveTheirNamesInListB) {
  for (int edition : {5, 8, 9}) {
    Decode(edition, "", "RS");
    EXPECT_EQ(di().Cell(2, 1), "Авария крана") << edition;
    EXPECT_EQ(di().Cell(2, 2), "Кран закрыт") << edition;
  }
  Decode(0, "", "RS");
  EXPECT_EQ(di().Cell(2, 1), "*") << "list A has no valve names";
}

TEST_F(SensorConfig, LookupsOfLettersNamesAndActions) {
  EXPECT_EQ(devices::AnCodeOf('Z'), 26);
  EXPECT_EQ(devices::AnCodeOf('0'), 0);
  EXPECT_EQ(devices::AnCodeOf('z'), 0);
  // S is the 19th letter but has code 12, so discrete codes do not follow the alphabet as the
  // analog ones do, where Z is 26.
  EXPECT_EQ(devices::DiCodeOf('S'), 12);
  EXPECT_EQ(devices::DiCodeOf('K'), 0);
  EXPECT_EQ(devices::AnCodeOfName("Pнад2", 1), 5);
  EXPECT_EQ(devices::AnCodeOfName("Q1-flow", 3), 13);
  EXPECT_EQ(devices::AnCodeOfName("Q1-flow", 2), 0) << "names of the language only";
  EXPECT_EQ(devices::DiCodeOfName("Кран закрыт", 2, true), 12);
  EXPECT_EQ(devices::ActionCodeOf("GPRS/base", 3), 2);
  // An unknown action gives 0, which is also the code of "база", so a caller cannot tell the two
  // apart.
  EXPECT_EQ(devices::ActionCodeOf("???", 2), 0);
}

TEST_F(SensorConfig, EditorRowsTakeTheLetterOfTheirNameAndKeepTheirOwn) {
  struct Case {
    const char* what;
    int edition;
    bool analog;
    QString letter, name;
    QString expect;
  };
  // Several letters share the name "*", so a name alone does not fix the letter. The row keeps its
  // letter if that letter bears the name, and otherwise takes the first letter that does: A is
  // named "Pабс1", so A with "*" becomes O.
  const Case cases[] = {
      {"analog P named * keeps P", 0, true, "P", "*", "P"},
      {"analog X named * keeps X", 0, true, "X", "*", "X"},
      {"analog A named * takes the first *", 0, true, "A", "*", "O"},
      {"analog letter follows its name", 0, true, "A", "T2", "K"},
      {"list B H named * keeps H", 8, false, "H", "*", "H"},
      {"list B J named * keeps J", 5, false, "J", "*", "J"},
      {"list A valve S named * keeps S", 0, false, "S", "*", "S"},
      {"list A C named * takes R", 0, false, "C", "*", "R"},
      {"list B valve name gives R", 9, false, "0", "Авария крана", "R"},
      {"a name in no list clears", 0, true, "A", "typed", "0"},
      {"the empty sensor clears", 0, false, "A", kNone, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ctx().shell.ProgEdition = quint8(c.edition);
    shell::GridModel& g = c.analog ? editor.SG_AnS() : editor.SG_DiS();
    Row(g, 4, c.analog ? QStringList{c.letter, c.name, "SMS/база", "1", "2", "3"}
                       : QStringList{c.letter, c.name, "SMS/база", "3"});
    devices::SetupEditorGrids(ctx(), editor);
    EXPECT_EQ(g.Cell(1, 4), c.expect);
    // Letter 0 means the row was cleared, and then the action, limits and channel must be gone as
    // well.
    if (c.expect == "0")
      for (int col = 2; col < g.ColCount(); ++col) EXPECT_EQ(g.Cell(col, 4), kNone) << col;
    else
      EXPECT_EQ(g.Cell(2, 4), c.name);
  }
  EXPECT_EQ(editor.SG_AnS().RowTexts(0), QStringList({"N", "Код", "Тип датчика", "Err", "min", "max", "канал"}));
  EXPECT_EQ(editor.SG_DiS().Cell(0, 9), "9");
}

TEST_F(SensorConfig, SavingAnUntouchedEditorKeepsTheDevicesLetters) {
  ctx().shell.ProgEdition = 5;
  // P and X, like H and J in list B, are all named "*". They survive the round trip only because
  // setup keeps a row's own letter.
  Decode(5, "APXB" + QString(12, '0') + "321" + QString(13, '0'), "AHJS" + QString(12, '0') + "123" + QString(13, '0'));
  devices::CopyGridsFromCorrect(ctx(), editor);
  devices::SetupEditorGrids(ctx(), editor);
  devices::EncodeEditorGrids(ctx(), editor);
  EXPECT_EQ(tm().AnCfgTextTM, "APXB000000000000" "3210000000000000");
  EXPECT_EQ(tm().DiCfgTextTM, "AHJS000000000000" "1230000000000000");
}

TEST_F(SensorConfig, EncodesNineRowsPaddedToSixteen) {
  ctx().shell.ProgEdition = 0;
  const QString letters = "ABCKLMNTU";
  for (int r = 1; r <= 9; ++r) {
    const int code = devices::AnCodeOf(letters[r - 1]);
    // The actions run 1, 2, 3, 0 and start again; row 5 is replaced below, which leaves 123002301
    // and seven zeros of padding.
    Row(editor.SG_AnS(), r, {letters.mid(r - 1, 1), devices::AnName(code, 2), devices::ActionName(r % 4, 2), "0", "1", ""});
    Row(editor.SG_DiS(), r, {"A", devices::DiName(1, 2, false), devices::ActionName(3, 2), ""});
  }
  // The letter Q is left over while the name says there is no sensor. The name wins, so position 5
  // is encoded as 0.
  Row(editor.SG_AnS(), 5, {"Q", "-\"-", "база", "0", "0", ""});  // disabled in the channel editor
  devices::SetupEditorGrids(ctx(), editor);
  devices::EncodeEditorGrids(ctx(), editor);
  EXPECT_EQ(tm().AnCfgTextTM, "ABCK0MNTU0000000" "1230023010000000");
  EXPECT_EQ(tm().DiCfgTextTM, "AAAAAAAAA0000000" "3333333330000000");
}

TEST_F(SensorConfig, EditionEightTakesTheAnalogTextWithTheLoopCodes) {
  ctx().shell.ProgEdition = 8;
  // The editor grids are not filled here, so the letters can only come from this text. Its last
  // eight characters must pass through unchanged.
  editor.SetText(TmRecord::wrStrAn_G, "AB000000" + QString(16, '0') + "01604212");
  devices::EncodeEditorGrids(ctx(), editor);
  EXPECT_EQ(tm().AnCfgTextTM, "AB000000" + QString(16, '0') + "01604212");
}

TEST_F(SensorConfig, LimitTextOfTheWriteChain) {
  Row(editor.SG_AnS(), 2, {"B", "Pабс2", "база", "0.5", "1,6", ""});
  Row(editor.SG_AnS(), 3, {"C", "Pабс3", "база", "", "2", ""});
  EXPECT_EQ(devices::AnLimitText(ctx(), editor, 2, false), "0.5");
  EXPECT_TRUE(home.ui().messages.isEmpty());
  EXPECT_EQ(ctx().Part<archives::ExchState>().StepStop, 0);
  // "1,6" is refused because of its comma. The "0" returned would pass for a real limit, so the
  // failure shows only in StepStop and the message.
  EXPECT_EQ(devices::AnLimitText(ctx(), editor, 2, true), "0");
  EXPECT_EQ(ctx().Part<archives::ExchState>().StepStop, 1);
  EXPECT_EQ(home.ui().messages, QStringList{"Ошибка значения параметра -  \"Pабс2\""});
  home.ui().messages.clear();
  EXPECT_EQ(devices::AnLimitText(ctx(), editor, 3, false), "0");
  ASSERT_EQ(home.ui().messages.size(), 2) << "an empty cell gets the conversion error first";
  EXPECT_EQ(home.ui().messages[1], "Ошибка значения параметра -  \"Pабс3\"");
}

TEST_F(SensorConfig, QuickDiscreteChoiceWritesLetterChannelAndAction) {
  const QString start = "SRA" + QString(29, '0');
  editor.SetText(TmRecord::lDis_Sens, start);
  devices::FindQuickDiChoice(ctx(), editor);
  // S and R are valve letters and are passed over, so the A at position 3 is found. The three
  // choices below are applied without another search and change this same position.
  EXPECT_EQ(tm().QuickDiPos, 3);
  EXPECT_EQ(editor.Text(TmRecord::cbDis_Sens), "затопления  \"0\"");
  EXPECT_EQ(editor.Items(TmRecord::cbDis_Sens).size(), 7);

  editor.SetText(TmRecord::cbDis_Sens, devices::QuickDiName(3, 2));
  devices::ApplyQuickDiChoice(ctx(), editor);
  // Position 3 has its channel 8 characters further on and its action 16 further on, hence indexes
  // 2, 10 and 18.
  QString expect = start;
  expect[2] = 'C';
  expect[10] = '7';
  expect[18] = '2';
  EXPECT_EQ(editor.Text(TmRecord::lDis_Sens), expect);

  editor.SetText(TmRecord::cbDis_Sens, devices::QuickDiName(0, 2));
  devices::ApplyQuickDiChoice(ctx(), editor);
  // The empty choice resets the channel and the action to 0 along with the letter.
  EXPECT_EQ(editor.Text(TmRecord::lDis_Sens), start.left(2) + "0" + start.mid(3));

  editor.SetText(TmRecord::cbDis_Sens, "typed");
  devices::ApplyQuickDiChoice(ctx(), editor);
  EXPECT_EQ(home.ui().messages, QStringList{"Ошибка задания типа датчика!"});
  EXPECT_EQ(editor.Text(TmRecord::lDis_Sens), start.left(2) + "0" + start.mid(3));
}

TEST_F(SensorConfig, QuickChoiceChangesNothingWithoutAPlaceForIt) {
  // Both texts are shorter than a full one: "SRA" has no characters 11 and 19 for a channel and an
  // action. The choice must then be dropped without a message.
  for (const QString& text : {QString("SRSRSRA000"), QString("SRA")}) {
    editor.SetText(TmRecord::lDis_Sens, text);
    devices::FindQuickDiChoice(ctx(), editor);
    editor.SetText(TmRecord::cbDis_Sens, devices::QuickDiName(2, 2));
    devices::ApplyQuickDiChoice(ctx(), editor);
    EXPECT_EQ(editor.Text(TmRecord::lDis_Sens), text);
  }
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

}  // namespace
