/*
 * Checks the corrector report file that the parameters window saves and loads, and the text export
 * of the same window. The fixture fills the header controls, seven grids and the parameter tables
 * with known values, and Golden spells out the 200-byte records they must give. Tests write the
 * file through WritePrtFile or through ZagrFileInit, ZagrFileStart and ZagrFileClose, in some
 * cases damage it or clear the window, then compare bytes, window, messages and the pending
 * database write. Everything is shared through ctx(), so settings must stand before the call that
 * reads them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <map>
#include <cstring>

#include "database/write_state.h"
#include "link/classic_link.h"
#include "params/correct_hooks.h"
#include "params/correct_menu_state.h"
#include "params/param_state.h"
#include "reports/prt_file_reader.h"
#include "reports/prt_file_writer.h"
#include "reports/prt_record.h"
#include "params/param_table.h"
#include "reports/txt_report.h"
#include "shell/text_lines.h"
#include "reports/zagr_file.h"
#include "reports_fixture.h"
#include "shell/file_stamps.h"

namespace {

using namespace reportstest;
namespace p = params;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }
QString B(int n) { return QString(n, QLatin1Char(' ')); }

// A record by the file's rule: the length byte, the text in code page 1251, blanks to 199.
QByteArray Rec(const QString& text) {
  // The length byte counts characters, which equals bytes because code page 1251 has one byte per
  // character. The text must stay within 199 characters, or the count of blanks turns negative.
  // For "012345" with its marker the sum is 1 + 7 + 192 = 200 bytes.
  return char(text.size()) + shell::ToCp1251(text) + QByteArray(199 - int(text.size()), ' ');
}
// The marker is part of the text and so counts in the length byte: a marker with an empty text
// gives a record of length 1, not 0.
QString M(char marker, const QString& text) { return QChar(marker) + text; }

// The parameters of the fixture: the texts the parameters window shows come from them.
const std::map<int, QByteArray> kParams = {{0, "A"}, {99, "12345"}, {105, "G4"}, {113, "\xC3\xE0\xE7"},
                                           {121, "\xCD\xE8\xF2\xEA"}, {122, "\xE0"}, {144, QByteArray("\x00\xB9\xFF", 3)}};

// StringGrid6 must stay first: LoadedBackEqual adjusts its expected row through grids[0].
const char* const kGrids[] = {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid4",
                              "StringGrid2", "StringGrid5", "StringGrid_Rez"};

// A small corrector of the Z-300 model (version W46a) in the parameters window.
class PrtFile : public ReportsTest {
 protected:
  void SetUp() override {
    const std::pair<p::Ctl, const char*> header[] = {
        {p::StaticText1, "012345"},   {p::LabeledEdit29, "Газ"},        {p::LabeledEdit28, "Нитка"},
        {p::ComboBox2, "G4"},         {p::LabeledEdit12, ""},           {p::StaticText2, "ТАВО-1.02  W46a"},
        {p::MaskEdit1, "01.03.2024"}, {p::MaskEdit2, "10:00"},          {p::StaticText37, "5"},
        {p::StaticText13, "3.6"}};
    for (const auto& [id, text] : header) cor().SetText(id, S(text));
    auto& present = ctx().Part<devlink::ClassicLink>().ArcPresentCor;
    present.fill(0);
    // Golden holds these flags as a string of 27 digits, with a 1 at positions 2 and 26 counted
    // from 0. Setting the last one shows that the string runs to its full length.
    present[2] = present[26] = 1;
    for (const char* name : kGrids) {
      auto& g = Grid(name);
      // One column and one empty data row is the least a grid shows; Golden expects such a row as
      // the marker and one blank cell. The hourly and daily grids are widened below.
      g.SetColCount(1);
      g.SetRowCount(2);  // the header and the empty row of a grid without records
      g.SetCell(0, 0, QStringLiteral("N"));
    }
    auto& hourly = Grid("StringGrid6");
    hourly.SetColCount(7);
    hourly.SetRowCount(2);
    hourly.SetRowTexts(0, {S("N"), S("ДАТА"), S("ВРЕМЯ"), S("Vраб"), S("Vраб"), S("Vраб"), S("Vстд(м.куб)")});
    // The cells cover the widths a record must handle: 12 characters exceed the column width of 10
    // and are kept whole, "a b" has an inner blank, and the sixth cell is empty.
    hourly.SetRowTexts(1, {S("1"), S("01.03.2024"), S("10:00"), S("123456789012"), S("a b"), QString(), S("7")});
    auto& daily = Grid("StringGrid1");
    daily.SetColCount(16);
    daily.SetRowCount(2);
    daily.SetRowTexts(1, {S("2"), S("01.03.2024"), S("07:00")});
    // Cells are addressed by column, then row. The value 12.5 turns up twice in Golden: in the
    // daily row and again, without a bar, in the record of the daily energy section.
    daily.SetCell(14, 1, S("12.5"));
    daily.SetCell(15, 1, S("И"));
    for (const auto& [k, bytes] : kParams) ps().ParamTable[size_t(k)] = bytes;
    // The explicit size of 4 is needed because the bytes begin with zeros; a plain literal would
    // end at the first one. Entries 0 and 39 are the two ends of the 40 that Golden lists, so a
    // shifted or shortened loop would show.
    ps().CoefTabK300[0] = QByteArray("\x00\x00\xC0\x3F", 4);
    ps().CoefTabK300[39] = "Z";
    ctx().Part<p::ModelProfile>().Set(7, true);
  }
  shell::GridModel& Grid(const char* name) { return cor().Grid(QString::fromLatin1(name)); }
  p::ParamState& ps() { return ctx().Part<p::ParamState>(); }
  QString Path() const { return home.Path(QStringLiteral("Report/a.prt")); }

  // The records this corrector gives, in order.
  QByteArray Golden() const {
    // Markers stand on header values, data rows and parameters, while rules, titles and column
    // heads go without one. The list comes to 14 header records, 32 for the first eight table
    // sections, 2 + 145 + 40 for the parameters and 4 for the reserve archive: 237 records, or
    // 47400 bytes.
    QStringList texts = {M(0x0B, "012345"), M(0x0B, S("Газ")), M(0x0B, S("Нитка")), M(0x0B, "G4"), M(0x0B, ""),
                         M(0x0B, S("ТАВО-1.02  W46a")), M(0x0B, "01.03.2024"), M(0x0B, "10:00"), M(0x0B, "5"),
                         M(0x0B, "001000000000000000000000001"), M(0x0C, "3.6"), M(0x0C, "0"), M(0x0C, "0"),
                         M(0x0C, "0")};
    const QString rule(51, QLatin1Char('-'));
    const QString n = S("N") + B(9) + S("|");
    const auto empty = [](char marker) { return M(marker, B(10) + S("|")); };
    texts << rule << S("часовой архив")
          << S("N         |ДАТА      |ВРЕМЯ     |Vраб      |Vраб      |Vраб      |Vстд(м.куб)|")
          << M(0x01, S("1         |01.03.2024|10:00     |123456789012|a b       |          |7         |"));
    // Only column 0 of the daily header has a text, so 15 blank cells follow it. The row has 3
    // filled cells, 11 blank ones for columns 3 to 13, then the two set in SetUp.
    QString dailyHead = n, dailyRow = M(0x02, S("2         |01.03.2024|07:00     |"));
    for (int c = 1; c < 16; ++c) dailyHead += B(10) + S("|");
    for (int c = 3; c < 14; ++c) dailyRow += B(10) + S("|");
    dailyRow += S("12.5      |И         |");
    texts << rule << S("суточный архив") << dailyHead << dailyRow;
    // The energy sections are single-column extracts: a blank head, then one padded cell with its
    // own marker. The monthly grid has just one column, so its energy cell below is blank.
    texts << rule << S("енергия суточная") << B(10) << M(0x0E, S("12.5      "));
    texts << rule << S("месячный архив") << n << empty(0x03);
    texts << rule << S("енергия месячная") << B(10) << M(0x0F, B(10));
    texts << rule << S("архив аварий") << n << empty(0x04) << rule << S("архив вмешательств") << n << empty(0x05);
    texts << rule << S("оперативный архив") << n << empty(0x06) << rule << S("параметры корректора");
    // Parameters are raw bytes, but Rec takes text, so they pass through code page 1251 here and
    // back again in Rec. An index that kParams lacks gives a record with nothing but the marker.
    for (int k = 0; k < 145; ++k) texts << M(0x07, shell::FromCp1251(kParams.count(k) ? kParams.at(k) : QByteArray()));
    texts << M(0x07, shell::FromCp1251(QByteArray("\x00\x00\xC0\x3F", 4)));
    for (int k = 1; k < 39; ++k) texts << M(0x07, "");
    texts << M(0x07, "Z") << rule << S("резервный архив") << n << empty(0x08);
    QByteArray bytes;
    for (const QString& t : texts) bytes += Rec(t);
    return bytes;
  }
  // The window as a load finds it: the grids keep their columns, their rows and cells cleared.
  void ClearWindow() {
    // ClearCells wipes the header row too. As a load does not read headers, comparisons after this
    // call must start at row 1.
    for (const char* name : kGrids) {
      auto& g = Grid(name);
      g.SetRowCount(2);
      g.ClearCells();
    }
    for (p::Ctl id : {p::StaticText1, p::LabeledEdit29, p::StaticText2, p::StaticText13}) cor().SetText(id, {});
    ps() = p::ParamState{};
  }
};

TEST_F(PrtFile, SmallCorrectorByteForByte) {
  ASSERT_TRUE(reports::WritePrtFile(ctx(), Path()));
  const QByteArray bytes = home.Read(QStringLiteral("Report/a.prt"));
  // A whole number of records is asserted first, so that the division by 200 in the last check is
  // exact.
  ASSERT_EQ(bytes.size() % 200, 0);
  // The literal is split after \x0B because a hexadecimal escape takes in all hex digits that
  // follow; joined, it would swallow "012345".
  EXPECT_EQ(bytes.left(200), QByteArray("\x07\x0B" "012345") + QByteArray(192, ' '));
  EXPECT_EQ(bytes, Golden());
  EXPECT_EQ(ctx().Part<reports::ZagrFileState>().GaugePos, bytes.size() / 200);
}

TEST_F(PrtFile, LoadedBackEqual) {
  ASSERT_TRUE(reports::WritePrtFile(ctx(), Path()));
  // The expected rows are copied before ClearWindow wipes the grids. The same holds for the copy
  // of ParamState, which ClearWindow replaces with an empty one.
  QList<QList<QStringList>> grids;
  for (const char* name : kGrids) {
    QList<QStringList> rows;
    for (int r = 0; r < Grid(name).RowCount(); ++r) rows << Grid(name).RowTexts(r);
    grids << rows;
  }
  const p::ParamState saved = ps();
  ClearWindow();
  ASSERT_TRUE(reports::ReadPrtFile(ctx(), Path()));
  // A load can change the window and still complain, so the list of messages must be empty as
  // well.
  EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
  EXPECT_EQ(cor().Text(p::LabeledEdit29), S("Газ"));
  EXPECT_EQ(cor().Text(p::StaticText2), S("ТАВО-1.02  W46a"));
  EXPECT_EQ(cor().Text(p::StaticText13), S("3.6"));
  EXPECT_EQ(ps().ParamTable, saved.ParamTable);
  EXPECT_EQ(ps().CoefTabK300, saved.CoefTabK300);
  // Data rows come back without inner blanks; the header rows are not read.
  grids[0][1][4] = S("ab");
  for (int i = 0; i < int(std::size(kGrids)); ++i) {
    const auto& g = Grid(kGrids[i]);
    // A fatal check, because the loop below indexes the saved rows by the row count of the loaded
    // grid.
    ASSERT_EQ(g.RowCount(), grids[i].size()) << kGrids[i];
    for (int r = 1; r < g.RowCount(); ++r) EXPECT_EQ(g.RowTexts(r), grids[i][r]) << kGrids[i] << " row " << r;
  }
  EXPECT_EQ(Grid("StringGrid6").Cell(3, 1), S("123456789012"));
}

TEST_F(PrtFile, LongTextsKeepTheirFirst199Characters) {
  // 199 just fits, 200 is the first length to be cut, and 256 and 300 would wrap to 0 and 44 if
  // the length were simply stored in one byte.
  for (int length : {199, 200, 256, 300}) {
    const QString text(length, QLatin1Char('x'));
    const QByteArray record = reports::PrtRecord(text);
    ASSERT_EQ(record.size(), 200);
    // The cast matters where char is signed: there the byte 199 would compare as -57.
    EXPECT_EQ(quint8(record[0]), 199) << length;  // a length of 256 no longer reads as 0
    EXPECT_EQ(reports::PrtRecordText(record), QString(199, QLatin1Char('x'))) << length;
  }
  // Files written before keep reading as they did: a length byte above 199 takes 199.
  EXPECT_EQ(reports::PrtRecordText(char(250) + QByteArray(199, 'y')), QString(199, QLatin1Char('y')));
}

TEST_F(PrtFile, CellsOfARecord) {
  // Each call takes one cell off the front of rest, so the order of the checks is part of the
  // test. The leading marker and the blanks go, which turns "\x01 1 2 " into "12".
  QString rest = S("\x01 1 2 |abc|123456789012|tail");
  EXPECT_EQ(reports::NextPrtCell(rest), S("12"));
  EXPECT_EQ(reports::NextPrtCell(rest), S("abc"));
  EXPECT_EQ(reports::NextPrtCell(rest), S("123456789012"));
  EXPECT_EQ(reports::NextPrtCell(rest), S("tai"));  // no closing bar: the last character is lost
  // With the text used up, a further call gives an empty cell, so a reader may ask for more
  // columns than the record has.
  EXPECT_EQ(reports::NextPrtCell(rest), QString());
}

TEST_F(PrtFile, RowWithAnInvalidDateKeepsItsNumberOnly) {
  Grid("StringGrid6").SetRowTexts(1, {S("9"), S("99.99.2024"), S("10:00"), S("1"), S("2"), S("3"), S("4")});
  // Writing does not check the date; the row is dropped down to its number on reading. The row
  // itself stays, hence the unchanged count of 2.
  ASSERT_TRUE(reports::WritePrtFile(ctx(), Path()));
  ClearWindow();
  ASSERT_TRUE(reports::ReadPrtFile(ctx(), Path()));
  EXPECT_EQ(Grid("StringGrid6").RowCount(), 2);
  EXPECT_EQ(Grid("StringGrid6").RowTexts(1), QStringList({S("9"), "", "", "", "", "", ""}));
}

// A damaged file: its message, the window reset, no database write asked.
TEST_F(PrtFile, DamagedFilesAreRefused) {
  // The database must be enabled here, or a pending count of 0 would say nothing about the
  // refusal.
  ctx().shell.BDEnabled = 1;
  // An empty message means the load is refused without a word; one ending in a colon gets the path
  // appended below. The replaced texts are as long as the originals, which keeps the records on
  // their 200-byte grid, so the content is refused and not the size.
  const struct {
    const char* name;
    std::function<void(QByteArray&)> damage;
    const char* message;
  } cases[] = {
      {"meter volume column", [](QByteArray& b) { b.replace(shell::ToCp1251(S("Vстд(м.куб)")), shell::ToCp1251(S("Vсчт(м.куб)"))); },
       "Ошибка формата !!! Попробуйте прочитать файл прогр. \"MeskR\""},
      {"unknown column", [](QByteArray& b) { b.replace(shell::ToCp1251(S("Vстд(м.куб)")), shell::ToCp1251(S("Qxxx(м.куб)"))); }, ""},
      {"cut file", [](QByteArray& b) { b.chop(50); }, "ОШИБКА!!! ФОРМАТА ФАЙЛА :"},
      {"unknown version", [](QByteArray& b) { b.replace("W46a", "Q99z"); }, "Ошибка! Версия не определена!!!"},
      {"data before the header", [](QByteArray& b) { b.remove(200 * 2, 200 * 7); }, "Ошибка формата !!! Попробуйте прочитать файл прогр. \"Mesk\""},
  };
  for (const auto& c : cases) {
    // The file is written anew for each case, so the damage of one case does not carry over to the
    // next.
    ASSERT_TRUE(reports::WritePrtFile(ctx(), Path()));
    QByteArray bytes = home.Read(QStringLiteral("Report/a.prt"));
    c.damage(bytes);
    home.Write(QStringLiteral("Report/a.prt"), bytes);
    messages().clear();
    cor().OpenDialog1FileName = Path();
    // Mode 1 loads from OpenDialog1FileName; mode 2, used further down, saves to
    // SaveDialog1FileName.
    ctx().Part<p::CorMenuState>().PrtFileMode = 1;
    reports::ZagrFileInit(ctx());
    reports::ZagrFileStart(ctx());
    // The close must run before the pending count is checked, since that is the step that asks for
    // the database write after a good load.
    reports::ZagrFileClose(ctx());
    QString expected = S(c.message);
    if (expected.endsWith(':')) expected += QDir::toNativeSeparators(Path());
    EXPECT_EQ(messages(), expected.isEmpty() ? QStringList() : QStringList{expected}) << c.name;
    EXPECT_TRUE(ps().ParamTable[0].isEmpty()) << c.name;
    EXPECT_EQ(ctx().Part<database::WriteState>().DbWritePending, 0) << c.name;
    // Put back so that the next case again starts with a filled entry; otherwise its check for an
    // empty one would pass without any reset.
    ps().ParamTable[0] = "A";
  }
}

TEST_F(PrtFile, ShortRecordAtAccessLevelFiveKeepsWhatWasLoaded) {
  ctx().shell.AccessLevel = 5;
  ASSERT_TRUE(reports::WritePrtFile(ctx(), Path()));
  QByteArray bytes = home.Read(QStringLiteral("Report/a.prt"));
  // The last record is left with 190 bytes. It belongs to the reserve archive at the end of the
  // file, so the parameters before it are already read when the load fails.
  bytes.chop(10);
  home.Write(QStringLiteral("Report/a.prt"), bytes);
  ClearWindow();
  EXPECT_FALSE(reports::ReadPrtFile(ctx(), Path()));
  // ClearWindow emptied this entry, so "A" can only come from the failed load. In the refused
  // files above the same entry ends up empty.
  EXPECT_EQ(ps().ParamTable[0], "A");
}

TEST_F(PrtFile, LoadThatWentThroughAsksForTheDatabaseWrite) {
  ctx().shell.BDEnabled = 1;
  ASSERT_TRUE(reports::WritePrtFile(ctx(), Path()));
  cor().OpenDialog1FileName = Path();
  ctx().Part<p::CorMenuState>().PrtFileMode = 1;
  reports::ZagrFileInit(ctx());
  reports::ZagrFileStart(ctx());
  // ZagrFileStart reads the file but leaves the request unset; it appears with ZagrFileClose.
  // Dropping the close would load the window and never ask for the write.
  EXPECT_EQ(ctx().Part<database::WriteState>().DbWritePending, 0);
  reports::ZagrFileClose(ctx());
  EXPECT_EQ(ctx().Part<database::WriteState>().DbWritePending, 1);
  EXPECT_EQ(ctx().Part<database::WriteState>().DataSrcKind, 4);
}

TEST_F(PrtFile, SaveThatCannotBeWrittenNamesThePath) {
  // A plain file stands where the path needs a folder, so creating the target fails without
  // relying on access rights.
  home.Write(QStringLiteral("Report/busy"), "a file, not a folder");
  const QString target = home.Path(QStringLiteral("Report/busy/a.prt"));
  cor().SaveDialog1FileName = target;
  ctx().Part<p::CorMenuState>().PrtFileMode = 2;
  reports::ZagrFileInit(ctx());
  reports::ZagrFileStart(ctx());
  EXPECT_EQ(messages(), QStringList{S("ОШИБКА ЗАПИСИ ФАЙЛА ОТЧЕТА\n") + QDir::toNativeSeparators(target)});
  EXPECT_FALSE(QFile::exists(target));
}

// The text export of the same corrector: tab-separated lines, code page 1251, CR LF.
class TxtExport : public PrtFile {
 protected:
  void SetUp() override {
    PrtFile::SetUp();
    // The hook reads answer when it is called, not when it is installed, so a test may change the
    // path after SetUp. It also notes the folder and the proposed name, joined by a bar.
    ctx().Part<p::CorrectHooks>().AskFile = [this](const p::FileAsk& ask) {
      asked << ask.folder + QLatin1Char('|') + ask.proposed;
      return answer;
    };
    // The extension is .doc on purpose: the export replaces it, and the tests look for export.txt.
    answer = home.Path(QStringLiteral("Text/export.doc"));
  }
  QString answer;
  QStringList asked;
};

TEST_F(TxtExport, HeaderParametersAndGrids) {
  reports::WrTxtReport(ctx());
  EXPECT_EQ(messages(), QStringList{S("ФАЙЛ ОТЧЕТА ЗАПИСАН")});
  const QByteArray bytes = home.Read(QStringLiteral("Text/export.txt"));
  // Labels are padded to 25 characters before the tab: 16 for this one and 9 blanks.
  ASSERT_TRUE(bytes.startsWith(shell::ToCp1251(S("Номер корректора")) + QByteArray(9, ' ') + "\t012345\r\n"));
  const QStringList lines = shell::FromCp1251(bytes).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 86);  // 85 lines, each ended by CR LF
  EXPECT_EQ(lines.last(), QString());
  EXPECT_EQ(lines.mid(1, 9),
            QStringList({S("Предприятие              \tГаз"), S("Ветка трубопровода       \tНитка"),
                         S("тип cчетчика             \tG4"), S("Инф. для заметок         \t"),
                         S("версия ПО                \tТАВО-1.02  W46a"), S("дата                     \t01.03.2024"),
                         S("время                    \t10:00"), S("Vбат. кор.               \t3.6"),
                         S("Время регистрации        \t5")}));
  EXPECT_EQ(lines.mid(10, 2), QStringList({QString(51, QLatin1Char('-')), S("параметры корректора")}));
  EXPECT_EQ(lines[12], p::ParNameTable(45).leftJustified(25) + S("\t"));
  EXPECT_EQ(lines[12 + 21], p::ParNameTable(73).leftJustified(25) + S("\t"));
  EXPECT_EQ(lines[12 + 21 + 26], p::ParNameTable(99).leftJustified(25) + S("\t12345"));
  // The cells are padded as in the report file, but a tab closes each one and no marker precedes
  // the row. The blank inside "a b" is kept.
  EXPECT_EQ(lines.mid(61, 4),
            QStringList({QString(51, QLatin1Char('-')), S("часовой архив"),
                         S("N         \tДАТА      \tВРЕМЯ     \tVраб      \tVраб      \tVраб      \tVстд(м.куб)\t"),
                         S("1         \t01.03.2024\t10:00     \t123456789012\ta b       \t          \t7         \t")}));
  EXPECT_EQ(lines.mid(77, 4), QStringList({QString(51, QLatin1Char('-')), S("архив изменений"), S("N         \t"),
                                           S("          \t")}));
  // The proposed name: the type code of the W model, the number (none known) and the date.
  EXPECT_EQ(asked, QStringList{home.Path(QStringLiteral("Text\\")) + QStringLiteral("|w000000_") +
                               shell::StampYYMMDD(ctx())});
}

TEST_F(TxtExport, ExistingFileIsKeptWithoutAYes) {
  home.Write(QStringLiteral("Text/export.txt"), "mine");
  // With the answer no, the question is the only thing shown: the file keeps its content and no
  // message of success follows.
  home.ui().confirmAnswer = false;
  reports::WrTxtReport(ctx());
  EXPECT_EQ(home.ui().questions, QStringList{S("Файл \"") + QDir::toNativeSeparators(home.Path(QStringLiteral("Text/export.txt"))) +
                                             S("\"уже существует, перезаписать?")});
  EXPECT_EQ(home.Read(QStringLiteral("Text/export.txt")), "mine");
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(TxtExport, FileThatCannotBeCreatedIsNamed) {
  home.Write(QStringLiteral("Text/busy"), "a file, not a folder");
  // The answer has no extension here, and the message names the path with .txt added, which is the
  // file the export tried to create.
  answer = home.Path(QStringLiteral("Text/busy/export"));
  reports::WrTxtReport(ctx());
  EXPECT_EQ(messages(), QStringList{S("Невозможно создать файл ") +
                                    QDir::toNativeSeparators(home.Path(QStringLiteral("Text/busy/export.txt")))});
}

}  // namespace
