/*
 * Tests the telemetry editor's templates, settings, meter lists and code/account/meter text, with
 * real files in a temporary home where a file is involved. A test writes bytes or lets the editor
 * save them, runs the load or choose call, then compares the record's fields, its grids and the
 * collected messages. A template line's tag is 1 for head fields, 2 for analog cells and 3 for
 * discrete cells, and its place among lines of the same tag decides where the value lands. Meter
 * data takes two steps: types are loaded first, and choosing one reads the file again.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "devices/telemetry/code_account.h"
#include "devices/telemetry/meter_list.h"
#include "devices/telemetry/tm_file_menu.h"
#include "devices/telemetry/tm_record.h"
#include "devices/telemetry/tm_settings.h"
#include "devices/telemetry/tm_template.h"
#include "params/correct_hooks.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

namespace {

using devices::TmRecord;
using R = TmRecord;

// The Cyrillic letters, the guillemets and the numero sign all exist in code page 1251, so this
// name must survive the conversion in both directions.
const QString kOrg = QStringLiteral("ГРС «Северная» №2");

// Googletest builds a new fixture for each test, so the home folder and the editor record start
// fresh and no test sees another's files.
class TmFiles : public ::testing::Test {
 protected:
  shell::AppContext& ctx() { return home.ctx(); }
  QString TemplatePath(const char* name) { return home.Path(QString("Current\\") + name); }
  // A file that ends in CR LF gives one extra empty string at the end of the list, which callers
  // must count.
  QStringList Lines(const QString& relative) {
    return shell::FromCp1251(home.Read(relative)).split("\r\n");
  }

  testsupport::TempHome home;
  TmRecord editor;
};

TEST_F(TmFiles, TemplateNameLosesTheExtensionOfItsFileNamePart) {
  // The name is cut at its first dot, so a.b.c becomes a.tmw, while a dot in a folder such as v.1
  // does not count. Both slash kinds end the folder part, and an empty choice stays empty rather
  // than becoming ".tmw".
  const std::pair<QString, QString> cases[] = {
      {"/x/Current/a", "/x/Current/a.tmw"},   {"/x/Current/a.b.c", "/x/Current/a.tmw"},
      {"/x/v.1/a", "/x/v.1/a.tmw"},           {"C:\\v.1\\a.tmw", "C:\\v.1\\a.tmw"},
      {"", ""},
  };
  for (const auto& [chosen, target] : cases) EXPECT_EQ(devices::TemplateTarget(chosen), target) << chosen.toStdString();
}

TEST_F(TmFiles, TemplateRoundTripsInCodePage1251) {
  editor.SetText(R::leManu, kOrg);
  editor.SetText(R::leBran, "ул.  Мира,  5");
  editor.SetText(R::leKimpW, "0.01");
  editor.SetText(R::leCurSens6, "2.5");
  editor.SG_AnS().SetCell(1, 1, "A");
  // Arguments are column, then row. Column 6, row 9 is the last analog cell and column 4, row 9
  // the last discrete one, so the saved line numbers below prove the grid sizes.
  editor.SG_AnS().SetCell(6, 9, "last analog");
  editor.SG_DiS().SetCell(2, 1, "Кран закрыт");
  editor.SG_DiS().SetCell(4, 9, "last discrete");
  ASSERT_TRUE(devices::SaveTemplate(ctx(), editor, TemplatePath("a.b.c")));
  EXPECT_TRUE(home.ui().questions.isEmpty()) << "a new file is not asked for";
  const QStringList lines = Lines("Current\\a.tmw");
  // There are 21 head fields, 6 x 9 analog cells and 4 x 9 discrete cells; the final 1 is the
  // empty piece after the last CR LF.
  ASSERT_EQ(lines.size(), 21 + 54 + 36 + 1) << "CR LF after every line";
  EXPECT_EQ(lines[0], "1$" + kOrg);
  EXPECT_EQ(lines[21], "2$A");
  EXPECT_EQ(lines[74], "2$last analog");
  EXPECT_EQ(lines[76], "3$Кран закрыт");
  EXPECT_EQ(lines[110], "3$last discrete");
  EXPECT_TRUE(home.Read("Current\\a.tmw").startsWith("1$" + shell::ToCp1251(kOrg) + "\r\n"));

  TmRecord loaded;
  devices::LoadTemplate(loaded, TemplatePath("a.tmw"));
  EXPECT_EQ(loaded.Text(R::leManu), kOrg);
  EXPECT_EQ(loaded.Text(R::leBran), "ул. Мира, 5") << "runs of blanks load as one";
  EXPECT_EQ(loaded.Text(R::leKimpW), "0.01");
  EXPECT_EQ(loaded.Text(R::leCurSens6), "2.5");
  // Rows start at 1 to pass over the heading row, and mid(1) drops column 0, which holds the row
  // number and is not part of a template.
  for (const char* grid : {"SG_AnS", "SG_DiS"})
    for (int r = 1; r < 10; ++r)
      EXPECT_EQ(loaded.Grid(grid).RowTexts(r).mid(1), editor.Grid(grid).RowTexts(r).mid(1)) << grid << r;
}

TEST_F(TmFiles, AnExistingTemplateIsReplacedOnlyWhenThePersonAgrees) {
  home.Write("Current\\a.tmw", "old\r\n");
  editor.SetText(R::leManu, kOrg);
  home.ui().confirmAnswer = false;
  // The chosen name a.x resolves to the existing a.tmw, so the question must name the resolved
  // target, not the name as chosen. A refusal returns false and leaves the old bytes in place.
  EXPECT_FALSE(devices::SaveTemplate(ctx(), editor, TemplatePath("a.x")));
  EXPECT_EQ(home.Read("Current\\a.tmw"), "old\r\n");
  EXPECT_EQ(home.ui().questions,
            QStringList{"Файл \"" + TemplatePath("a.tmw") + "\"уже существует, перезаписать?"});
  home.ui().confirmAnswer = true;
  EXPECT_TRUE(devices::SaveTemplate(ctx(), editor, TemplatePath("a")));
  EXPECT_EQ(Lines("Current\\a.tmw")[0], "1$" + kOrg);
}

TEST_F(TmFiles, ATemplateThatCannotBeWrittenIsReported) {
  // A plain file stands where the path needs a folder, so opening the target must fail.
  home.Write("Current\\blocked", "a file where a folder should be");
  EXPECT_FALSE(devices::SaveTemplate(ctx(), editor, home.Path("Current\\blocked\\a")));
  EXPECT_EQ(home.ui().messages, QStringList{"Ошибка записи файла " + home.Path("Current\\blocked\\a.tmw")});
  // The message follows the interface language at the time of the call; 3 selects the English
  // wording.
  ctx().shell.LangUI = 3;
  home.ui().messages.clear();
  devices::SaveTemplate(ctx(), editor, home.Path("Current\\blocked\\a"));
  EXPECT_EQ(home.ui().messages, QStringList{"File write error " + home.Path("Current\\blocked\\a.tmw")});
}

TEST_F(TmFiles, LoadingFillsTheFieldsInOrderAndSkipsWhatItDoesNotKnow) {
  QByteArray twelve;
  // The blank after the tag shows the difference between field kinds: text fields keep it, as in "
  // 1 x", while number fields drop it, as in "11x".
  for (int n = 1; n <= 12; ++n) twelve += "1$ " + QByteArray::number(n) + " x\r\n";
  home.Write("Current\\t.tmw", twelve);
  editor.SetText(R::leQtrnW, "kept");
  editor.SetText(R::leQminW, "old");
  devices::LoadTemplate(editor, TemplatePath("t.tmw"));
  EXPECT_EQ(editor.Text(R::leManu), " 1 x");
  EXPECT_EQ(editor.Text(R::meContTm), " 5 x");
  EXPECT_EQ(editor.Text(R::leQmaxW), "11x") << "numbers lose their blanks";
  EXPECT_EQ(editor.Text(R::leQminW), "12x");
  EXPECT_EQ(editor.Text(R::leQtrnW), "kept") << "the fields after the twelfth stay as they were";

  // The unknown tag and the empty line take up no place. The bare "1" empties the first head
  // field, and the bare "2" empties the first analog cell, which pushes B on to column 2.
  home.Write("Current\\m.tmw", "x$ignored\r\n1\r\n2\r\n\r\n2$B\r\n");
  devices::LoadTemplate(editor, TemplatePath("m.tmw"));
  EXPECT_EQ(editor.Text(R::leManu), "") << "a line of one character is an empty field";
  EXPECT_EQ(editor.Text(R::leBran), " 2 x") << "other lines are skipped";
  EXPECT_EQ(editor.SG_AnS().Cell(1, 1), "");
  EXPECT_EQ(editor.SG_AnS().Cell(2, 1), "B");

  editor.SetText(R::leManu, "untouched");
  // Loading a file that does not exist is silent: the record keeps its values and no message
  // appears.
  devices::LoadTemplate(editor, TemplatePath("missing.tmw"));
  EXPECT_EQ(editor.Text(R::leManu), "untouched");
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

// A value is the line past its two tag characters with runs of blanks collapsed as in the whole
// line, so a run that starts at the tag's second character keeps one blank within the tag; a
// number field then loses every blank.
TEST_F(TmFiles, TemplateValuesCollapseTheBlanksOfTheWholeLine) {
  // For "1  5  5" the line collapses to "1 5 5", dropping two characters leaves "5 5", and the
  // number field makes that "55". A tab does not count as a blank, so it stays even in a number.
  const struct {
    const char* line;
    const char* text;    // the first head field
    const char* number;  // the ninth, a number
  } cases[] = {
      {"1$  a   b  ", " a b ", "ab"}, {"1  x", "x", "x"},        {"1 $ 1 0 ", "$ 1 0 ", "$10"},
      {"1  5  5", "5 5", "55"},       {"1 ", "", ""},             {"1$", "", ""},
      {"1$x", "x", "x"},              {"1$\t x", "\t x", "\tx"}, {"1   ", "", ""},
  };
  for (const auto& c : cases) {
    QByteArray file;
    // Nine copies are needed for the line to reach leKimpW, the ninth head field. The two lines
    // after them swap only the first character, which sends the same value to the first cell of
    // each grid.
    for (int n = 0; n < 9; ++n) file += QByteArray(c.line) + "\r\n";
    file += "2" + QByteArray(c.line).mid(1) + "\r\n3" + QByteArray(c.line).mid(1) + "\r\n";
    home.Write("Current\\v.tmw", file);
    devices::LoadTemplate(editor, TemplatePath("v.tmw"));
    EXPECT_EQ(editor.Text(R::leManu), c.text) << c.line;
    EXPECT_EQ(editor.Text(R::leKimpW), c.number) << c.line;
    EXPECT_EQ(editor.SG_AnS().Cell(1, 1), c.text) << c.line;
    EXPECT_EQ(editor.SG_DiS().Cell(1, 1), c.text) << c.line;
  }
}

// A line ends at LF only, a CR before it dropped; a CR within a line, a no-break space and the
// letters of the code page stay in the value, and a last line needs no end.
TEST_F(TmFiles, TemplateLinesEndAtLineFeeds) {
  // Only one CR is dropped before the LF, so the value with two keeps one. The two blanks before
  // the no-break space become one, but the no-break space itself is not a blank and does not join
  // the run.
  home.Write("Current\\e.tmw", "1$a\rb\r\n1$ \xC3\xE0\xE7  \xA0 x\n\r\n2$\xFF\r\r\n2$last");
  devices::LoadTemplate(editor, TemplatePath("e.tmw"));
  EXPECT_EQ(editor.Text(R::leManu), "a\rb");
  EXPECT_EQ(editor.Text(R::leBran), QString(" Газ ") + QChar(0xA0) + " x");
  EXPECT_EQ(editor.SG_AnS().Cell(1, 1), "я\r");
  EXPECT_EQ(editor.SG_AnS().Cell(2, 1), "last");
}

TEST_F(TmFiles, CellsPastTheLastRowAreSkipped) {
  QByteArray file;
  // The grid takes 54 values, numbered 0 to 53; values 54 to 59 must be dropped without adding
  // rows.
  for (int n = 0; n < 60; ++n) file += "2$" + QByteArray::number(n) + "\r\n";
  home.Write("Current\\g.tmw", file);
  devices::LoadTemplate(editor, TemplatePath("g.tmw"));
  EXPECT_EQ(editor.SG_AnS().Cell(6, 9), "53");
  EXPECT_EQ(editor.SG_AnS().RowCount(), 10);
  EXPECT_EQ(editor.SG_AnS().Cell(0, 1), "") << "column 0 is the row number, never loaded";
}

TEST_F(TmFiles, AFullGridLeavesTheOtherGridAndTheHeadFilling) {
  QByteArray file;
  for (int n = 0; n < 60; ++n) file += "2$a" + QByteArray::number(n) + "\r\n";
  for (int n = 0; n < 40; ++n) file += "3$d" + QByteArray::number(n) + "\r\n";
  // The analog grid is full by now, so "late" has no cell left. The head line before it must still
  // load, because each tag keeps its own position.
  file += "1$  head  line\r\n2$late\r\n";
  home.Write("Current\\f.tmw", file);
  devices::LoadTemplate(editor, TemplatePath("f.tmw"));
  EXPECT_EQ(editor.SG_AnS().Cell(6, 9), "a53");
  EXPECT_EQ(editor.SG_DiS().Cell(1, 1), "d0");
  EXPECT_EQ(editor.SG_DiS().Cell(4, 9), "d35");
  EXPECT_EQ(editor.Text(R::leManu), " head line") << "after the cells the head still loads, blanks collapsed";
  // The scan includes the heading row and column 0, so a value that wrapped round to the start of
  // a grid would be found too.
  for (const auto* grid : {&editor.SG_AnS(), &editor.SG_DiS()})
    for (int r = 0; r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) EXPECT_NE(grid->Cell(c, r), "late");
}

TEST_F(TmFiles, SettingsRoundTripAndTheClockBoxHidesTheManualFields) {
  editor.SetChecked(R::chSetTM_IBM, true);
  editor.SetText(R::leDel_CSV, ",");
  editor.SetText(R::leFlMeter, "PLH_CSV\\Лічильники 1.csv");
  ASSERT_TRUE(devices::WriteTmSettings(ctx(), editor));
  // The file holds three lines in fixed order: the check box as 1 or 0, the list separator, and
  // the path of the meter list in code page 1251.
  EXPECT_EQ(home.Read("Current\\InitTM.000"), "1\r\n,\r\n" + shell::ToCp1251("PLH_CSV\\Лічильники 1.csv") + "\r\n");

  TmRecord read;
  devices::ReadTmSettings(ctx(), read);
  EXPECT_TRUE(read.Checked(R::chSetTM_IBM));
  EXPECT_FALSE(read.Visible(R::meDataC));
  EXPECT_FALSE(read.Visible(R::lTime));
  EXPECT_EQ(read.Text(R::leDel_CSV), ",");
  EXPECT_EQ(read.Text(R::leFlMeter), "PLH_CSV\\Лічильники 1.csv");

  // A file with one line, with blanks round the digit, must still clear the box and show the
  // manual fields again.
  home.Write("Current\\InitTM.000", " 0 \r\n");
  devices::ReadTmSettings(ctx(), read);
  EXPECT_FALSE(read.Checked(R::chSetTM_IBM));
  EXPECT_TRUE(read.Visible(R::meHour));
  EXPECT_EQ(read.Text(R::leDel_CSV), ",") << "lines the file lacks change nothing";
}

TEST_F(TmFiles, MissingSettingsAreSkippedAndUnwritableOnesReported) {
  // The box is set first so that the check below proves the read clears it when the file is
  // missing.
  editor.SetChecked(R::chSetTM_IBM, true);
  devices::ReadTmSettings(ctx(), editor);
  EXPECT_FALSE(editor.Checked(R::chSetTM_IBM));
  EXPECT_EQ(editor.Text(R::leDel_CSV), ";");
  EXPECT_TRUE(home.ui().messages.isEmpty());

  // A folder that bears the settings file's name makes the write fail.
  ASSERT_TRUE(QDir().mkpath(home.Path("Current\\InitTM.000")));
  EXPECT_FALSE(devices::WriteTmSettings(ctx(), editor));
  EXPECT_EQ(home.ui().messages, QStringList{"Ошибка записи файла " + home.Path("Current\\InitTM.000")});
}

TEST(MeterList, AFieldEndsAtTheNextSeparatorOrTheLineEnd) {
  // Fields are numbered from 1; number 0 and numbers past the end give an empty text. A separator
  // at the end of a line opens one more, empty field, and blanks round a value are kept.
  const struct {
    const char* line;
    int n;
    const char* field;
  } cases[] = {
      {"1;name;G4;100", 1, "1"},  {"1;name;G4;100", 3, "G4"}, {"1;name;G4;100", 4, "100"},
      {"1;name;G4;100", 5, ""},   {"1;name;G4;100", 0, ""},   {"a;;b", 2, ""},
      {"a;;b", 3, "b"},           {"a;b;", 3, ""},            {"a;b;", 4, ""},
      {"", 1, ""},                {"only", 1, "only"},        {"only", 2, ""},
      {" x , y ", 2, " y "},
  };
  for (const auto& c : cases) {
    // The table has no separator column: a line with a comma is cut at commas, any other at
    // semicolons.
    const QChar sep = QString(c.line).contains(',') ? QChar(',') : QChar(';');
    EXPECT_EQ(devices::MeterListField(c.line, sep, c.n), c.field) << c.line << " field " << c.n;
  }
}

TEST_F(TmFiles, MeterListGivesTypesAndFillsTheMeterFields) {
  // Blanks before the separator are passed over, and a setting with nothing else in it falls back
  // to the semicolon.
  EXPECT_EQ(devices::MeterListSeparator("  ,"), QChar(','));
  EXPECT_EQ(devices::MeterListSeparator(""), QChar(';'));
  EXPECT_EQ(devices::MeterListSeparator("   "), QChar(';'));

  home.Write("PLH_CSV\\meters.csv",
             shell::ToCp1251("N;Название;Тип;K;Qmax;Qmin;Qtrn;Qtrs\r\n"
                             "1;Газ  Метр G4;G 4;100;6;0,04;0.4;0.008\r\n"
                             "2;short;G6\r\n"
                             "3;Метр G10;G10;10; 16 ;0.1;1.6;0.02"));
  editor.SetText(R::leFlMeter, "PLH_CSV\\meters.csv");
  devices::LoadMeterTypes(ctx(), editor);
  // Each line gives one entry, the heading included, so an item's index is also its line index in
  // the file. G6 has no separator after it and is listed as empty, yet its entry keeps G10 at
  // index 3.
  EXPECT_EQ(editor.Items(R::cbTypeMeter), QStringList({"Тип", "G4", "", "G10"}));

  editor.SetItemIndex(R::cbTypeMeter, 1);
  devices::MeterTypeChanged(ctx(), editor);
  EXPECT_EQ(editor.Text(R::lNameMet), "Газ  Метр G4") << "the name keeps its blanks";
  EXPECT_EQ(editor.Text(R::leKimpW), "100");
  EXPECT_EQ(editor.Text(R::leQminW), "0,04");
  editor.SetItemIndex(R::cbTypeMeter, 3);
  devices::MeterTypeChanged(ctx(), editor);
  EXPECT_EQ(editor.Text(R::leQmaxW), "16");
  EXPECT_EQ(editor.Text(R::leQtrsW), "0.02") << "the last field without a separator after it";

  // The items still list G4 at index 1 while the file now says OTHER there, so the choice must not
  // take the value 5.
  home.Write("PLH_CSV\\meters.csv", "N;a;b;c\r\n1;x;OTHER;5\r\n");
  editor.SetItemIndex(R::cbTypeMeter, 1);
  editor.SetText(R::leKimpW, "kept");
  devices::MeterTypeChanged(ctx(), editor);
  EXPECT_EQ(editor.Text(R::leKimpW), "kept") << "the list changed since its types were loaded";
}

// The types are field 3 of every line, found by the separator the settings name, whatever
// character it is: one of the code page (a letter, a CR within a line, the unassigned byte
// 0x98, "?") or one outside it, which no line of the file can hold.
TEST_F(TmFiles, MeterTypesAreCutByAnySeparator) {
  // Some literals are split because a hex escape would otherwise swallow a following letter or
  // digit that is also a hex digit. In the row with QChar(0xE4), the line cut by "?" makes sure
  // that a character outside the code page is not replaced by a question mark and then matched.
  const struct {
    QString separator;
    QByteArray file;
    QStringList types;
  } cases[] = {
      {"ж", "1\xE6" "a\xE6G 4\xE6x\r\n2\xE6" "b\r\n", {"G4", ""}},
      {"?", "1?a?G4?x\r\n1;a;G6;x", {"G4", ""}},
      {QString(QChar(0xE4)), "1?a?G4?x\r\n1\xE4" "a\xE4G4\xE4x\r\n", {"", ""}},
      {QString(QChar(0x98)), "1\x98" "a\x98G 4\x98", {"G4"}},
      {"\r", "1\ra\rG4\rx\r\n1\ra\rG6\r\n", {"G4", ""}},
      {";", "\r\n\nN;a;T;x", {"", "", "T"}},
      {";", "1;a; G\xA0" "4 ;x\n1;a;\xC3\xE0\xE7;", {QString("G") + QChar(0xA0) + "4", "Газ"}},
      {";", "", {}},
  };
  editor.SetText(R::leFlMeter, "PLH_CSV\\sep.csv");
  for (const auto& c : cases) {
    home.Write("PLH_CSV\\sep.csv", c.file);
    editor.SetText(R::leDel_CSV, c.separator);
    devices::LoadMeterTypes(ctx(), editor);
    EXPECT_EQ(editor.Items(R::cbTypeMeter), c.types) << c.file.toHex().toStdString();
  }
}

// The chosen type's line is read again at the choice; its fields are taken only while its type
// field, without its blanks, is still the type listed, no more and no less.
TEST_F(TmFiles, AChosenTypeIsTakenOnlyWhileItsLineStillNamesIt) {
  // Blanks are removed on both sides before comparing, so "G 4" matches "G4" and a lone blank
  // matches an empty field. Letter case counts, and a longer or shorter name is refused.
  const struct {
    const char* listed;
    const char* now;
    bool taken;
  } cases[] = {
      {"G4", "G4", true},   {"G4", " G 4 ", true}, {"G 4", "G4", true}, {" ", "", true},
      {"G4", "G4x", false}, {"G4", "G", false},    {"G4", "g4", false}, {"G4", "", false},
      {"", "x", false},
  };
  editor.SetText(R::leFlMeter, "PLH_CSV\\types.csv");
  for (const auto& c : cases) {
    home.Write("PLH_CSV\\types.csv", QByteArray("N;a;b;c\r\n1;x;") + c.listed + ";5\r\n");
    devices::LoadMeterTypes(ctx(), editor);
    // The number changes from 5 to 7 between loading and choosing, so a 7 in the field proves that
    // the line was read again.
    home.Write("PLH_CSV\\types.csv", QByteArray("N;a;b;c\r\n1;x;") + c.now + ";7\r\n");
    editor.SetText(R::leKimpW, "kept");
    editor.SetItemIndex(R::cbTypeMeter, 1);
    devices::MeterTypeChanged(ctx(), editor);
    EXPECT_EQ(editor.Text(R::leKimpW), c.taken ? "7" : "kept") << c.listed << " / " << c.now;
  }
}

TEST_F(TmFiles, CodeAccountMeterText) {
  const QString text = devices::BuildCodeAccountText({"12", "345", "Ж7"});
  EXPECT_EQ(text, "12        /345       /Ж7        ");
  // Three parts padded to 10 characters and two slashes make 10 + 1 + 10 + 1 + 10 = 32. Splitting
  // returns the parts with their padding, so callers get "345       ", not "345".
  EXPECT_EQ(text.size(), 32);
  const devices::CodeAccountParts parts = devices::SplitCodeAccountText(text);
  EXPECT_EQ(parts.code, "12        ");
  EXPECT_EQ(parts.account, "345       ");
  EXPECT_EQ(parts.meter, "Ж7        ");
  // A part longer than 10 is cut: the eleventh character is lost and the slash keeps its position.
  EXPECT_EQ(devices::BuildCodeAccountText({"01234567890", "", ""}).left(11), "0123456789/");

  QString typed = "12345678901";
  // CutPart returns true when it shortened the text in place and reported it. The second call
  // finds exactly 10 characters, returns false and adds no message.
  EXPECT_TRUE(devices::CutPart(ctx(), typed));
  EXPECT_EQ(typed, "1234567890");
  EXPECT_EQ(home.ui().messages, QStringList{"Ошибка ввода, максимальное кол-во символов - \"10\""});
  EXPECT_FALSE(devices::CutPart(ctx(), typed));
  EXPECT_EQ(home.ui().messages.size(), 1);
}

}  // namespace

namespace {

// The template and meter-list commands of the editor ask through the program's file dialog:
// the folder and filter they ask with, what the answer does, and a cancelled dialog.
TEST_F(TmFiles, FileCommandsAskInTheirFoldersAndCancelChangesNothing) {
  QList<params::FileAsk> asked;
  QString answer;
  // The lambda holds answer by reference, so assigning it between commands changes what the next
  // dialog returns.
  ctx().Part<params::CorrectHooks>().AskFile = [&](const params::FileAsk& ask) {
    asked << ask;
    return answer;
  };
  editor.SetText(R::leManu, kOrg);
  answer = home.Path("Current\\grs.b");
  devices::SaveTemplateMenu(ctx(), editor);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].folder, home.Path("Current\\"));
  EXPECT_TRUE(asked[0].filter.endsWith(QStringLiteral("|*.tmw"))) << asked[0].filter.toStdString();
  EXPECT_TRUE(home.Exists("Current\\grs.tmw"));

  TmRecord other;
  answer = home.Path("Current\\grs.tmw");
  devices::LoadTemplateMenu(ctx(), other);
  EXPECT_FALSE(asked[1].save);
  EXPECT_EQ(other.Text(R::leManu), kOrg);

  answer = home.Path("PLH_CSV\\meters.csv");
  devices::ChooseMeterList(ctx(), other);
  EXPECT_EQ(asked[2].folder, home.Path("PLH_CSV\\"));
  EXPECT_EQ(other.Text(R::leFlMeter), answer);

  // An empty answer stands for a cancelled dialog; none of the three commands may then change the
  // record or create a file.
  answer.clear();
  other.SetText(R::leManu, QStringLiteral("kept"));
  devices::LoadTemplateMenu(ctx(), other);
  devices::ChooseMeterList(ctx(), other);
  devices::SaveTemplateMenu(ctx(), other);
  EXPECT_EQ(other.Text(R::leManu), QStringLiteral("kept"));
  EXPECT_EQ(other.Text(R::leFlMeter), home.Path("PLH_CSV\\meters.csv"));
  EXPECT_EQ(QDir(home.Path("Current\\")).entryList({"*.tmw"}, QDir::Files), QStringList{"grs.tmw"});
}

}  // namespace
