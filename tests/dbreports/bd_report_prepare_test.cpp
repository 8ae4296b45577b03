/*
 * Checks whether a report run may start: PrepareBdReport either leaves the report file open and
 * answers true, or answers false with the file closed and the reason among the messages. A test
 * picks buttons and filters through Choose, which also lists the registry, then calls Prepare and
 * looks at the shared state: the report file, the message list, the current group and the fake
 * printer. Between two successful runs in one test the report file is closed by hand.
 */
#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

#include "database/param_file.h"
#include "dbreports/dispatch/report_prepare.h"
#include "dbreports/queries/cor_list_select.h"
#include "platform/printer_port.h"
#include "polling/console_hooks.h"
#include "polling/group_index.h"
#include "polling/packs/group_packs.h"
#include "reports/report_state.h"
#include "shell/report_file.h"
#include "shell/text_lines.h"
#include "report_db.h"
#include "support/fake_printer.h"

namespace {

using namespace dbreportstest;
namespace mesk = database::mesk;

// The Russian wording, which matches the interface language 2 set by the fixture.
const QString kNoData = QStringLiteral(u"В АРХИВЕ НЕТ ИНФОРМАЦИИ");

// The registry (SQLite files through Qt SQL) with corrector ТАВО-1.01 N 000815, the group
// index with the group "Юг", a printer, and the report window on 05.03.2024.
class BdPrepare : public ::testing::Test, public ReportDb {
 protected:
  // The group lookup hook captures this, so it is valid only while the fixture lives. The raw
  // printer pointer is taken before the move, because the context owns the fake from then on and
  // the tests still need to change and inspect it.
  BdPrepare() {
    ctx().shell.LangUI = 2;
    ctx().Part<polling::ConsoleHooks>().GrFileOfName = [this](const QString& n) { return polling::GrFileOfName(ctx(), n); };
    auto p = std::make_unique<testsupport::FakePrinter>();
    printer = p.get();
    ctx().Part<platform::PrinterAccess>().printer = std::move(p);
  }
  // The setup that can fail stands here and not in the constructor, since a gtest ASSERT returns
  // from its function and cannot be used in a constructor.
  void SetUp() override {
    Registry(QStringLiteral("t000815"), {{mesk::kSerialNum, QStringLiteral("000815")},
                                         {mesk::kTypeMesk, QStringLiteral(u"ТАВО-1.01")}});
    ASSERT_TRUE(shell::WriteTextLines(Path(QStringLiteral("Group\\name_G.000")), {QStringLiteral(u"1/gr_south/Юг/")}));
  }
  // The window reset, the buttons chosen, the registry listed through its filters.
  void Choose(const QList<R::Id>& radios, const QString& serialFilter = {}) {
    // The order matters. Reset comes first because it would undo the choices, the list is selected
    // after the filter fields it reads are filled, and the messages are cleared last so that a
    // test sees only those of Prepare. An empty serialFilter leaves the filter switched off.
    rec().Reset();
    for (R::Id id : radios) rec().SetRadio(id);
    for (R::Id picker : {R::DatePickerBeg, R::DatePickerEnd}) rec().SetText(picker, QStringLiteral("05.03.2024"));
    rec().SetChecked(R::CheckBox_SerNum, !serialFilter.isEmpty());
    rec().SetText(R::Edit_SerNum, serialFilter);
    dbreports::SelCorListBD(ctx());
    ui().messages.clear();
  }
  bool Prepare(quint8 mode = 1) { return dbreports::PrepareBdReport(ctx(), mode); }
  // Requires both the flag and an open file object; the pointer is tested before isOpen is called
  // on it.
  bool ReportOpen() { return ctx().shell.RepFileOpen == 1 && ctx().shell.RepTextFile && ctx().shell.RepTextFile->isOpen(); }
  // A parameter file of one value record longer than a value may be: each reading says so.
  void OverlongParFile() {
    // The record is assembled in memory, one leading byte and then 40 letters A, and written out
    // as the parameter file of t000815. The message expected in the last test quotes those 40
    // letters.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(database::WrRec200(buffer, QByteArray(1, '\x07') + QByteArray(40, 'A')));
    Write(QStringLiteral("Param\\p_t000815.000"), buffer.data());
  }

  // Not owned. It dangles once the printer held by PrinterAccess is reset, so a test that does
  // this must not use it afterwards.
  testsupport::FakePrinter* printer = nullptr;
};

// Every refusal after the report file was opened closes it first, then says why.
TEST_F(BdPrepare, ARefusalClosesTheReportFileAndSaysWhy) {
  const QString noParFile = QStringLiteral(u"Внимание!!! Нет файла параметров для корректора");
  // The missing-file message names the type and number of the corrector from its registry row;
  // t999999 has no such row, so its message ends without them. The serial filter 999999 matches no
  // corrector and leaves the list empty. Statistics for a corrector without its file give two
  // messages, the missing file first and then the lack of data.
  const struct {
    const char* what;
    QList<R::Id> radios;
    QString serialFilter;
    std::function<void()> also;
    QStringList messages;
  } cases[] = {
      {"Пр.пар of a registered corrector without its parameter file",
       {R::RadioButton8, R::RadioButton_Quest, R::RadioButton_Cor}, {}, nullptr,
       {noParFile + QStringLiteral(u" - ТАВО-1.01 N000815")}},
      {"Пр.пар of an identifier the registry lacks",
       {R::RadioButton8, R::RadioButton_Quest, R::RadioButton_Cor}, {},
       [this] { rec().SetText(R::DBText_IdCor, QStringLiteral("t999999")); }, {noParFile}},
      {"Пр.пар without a registry row", {R::RadioButton8, R::RadioButton_Report}, QStringLiteral("999999"), nullptr, {kNoData}},
      {"Отчет of a day without rows", {R::RadioButton1, R::RadioButton_Report}, {}, nullptr, {kNoData}},
      {"Перечень of an empty gas table", {R::RadioButton_Index, R::RadioButton_Gas}, {}, nullptr, {kNoData}},
      {"Перечень of correctors none of which passes the filter", {R::RadioButton_Index, R::RadioButton_Cor},
       QStringLiteral("999999"), nullptr, {kNoData}},
      {"Перечень of a group missing from the index", {R::RadioButton_Index, R::RadioButton_Group}, {},
       [this] { rec().SetText(R::ComboBox_Group, QStringLiteral(u"Север")); }, {kNoData}},
      {"Стат.дан. of a group missing from the index", {R::RadioButton_StatD, R::RadioButton_Group}, {},
       [this] { rec().SetText(R::ComboBox_Group, QStringLiteral(u"Север")); }, {kNoData}},
      {"Стат.дан. of a corrector without its parameter file", {R::RadioButton_StatD, R::RadioButton_Cor}, {}, nullptr,
       {noParFile + QStringLiteral(u" - ТАВО-1.01 N000815"), kNoData}},
      {"Опрос of a corrector without a registry row", {R::RadioButton_Quest, R::RadioButton_Cor}, QStringLiteral("999999"),
       nullptr, {kNoData}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(c.radios, c.serialFilter);
    // Runs after Choose because the window reset there would wipe out the field it sets.
    if (c.also) c.also();
    EXPECT_FALSE(Prepare());
    EXPECT_FALSE(ReportOpen());
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("RepDay")))) << "refused after the file was opened";
    // Compares the whole list, so an extra message or a different order fails as well.
    EXPECT_EQ(ui().messages, c.messages);
  }
}

TEST_F(BdPrepare, TheNoDataWarningSpeaksTheInterfaceLanguage) {
  const std::pair<quint8, const char16_t*> langs[] = {
      {1, u"В АРХІВІ НЕМАЄ ІНФОРМАЦІЇ"}, {2, u"В АРХИВЕ НЕТ ИНФОРМАЦИИ"}, {3, u"THERE IS NO INFO IN THE ARCHIVE"}};
  for (const auto& [lang, text] : langs) {
    ctx().shell.LangUI = lang;
    // The gas table is empty in this test, which is enough to bring up the warning. Choose clears
    // the messages on each pass, so exactly one is expected per language.
    Choose({R::RadioButton_Index, R::RadioButton_Gas});
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(ui().messages, QStringList{QString::fromUtf16(text)});
  }
}

TEST_F(BdPrepare, EachObjectWithDataLeavesTheReportOpen) {
  // Gives the gas list its one row; without it that case would be refused as having no data.
  ASSERT_TRUE(database::AddGasRec(ctx(), {QStringLiteral(u"Газ Юг"), "0.68", "1.2", "0.9"}));
  const struct {
    const char* what;
    QList<R::Id> radios;
    QString group;
  } cases[] = {
      {"gas list", {R::RadioButton_Index, R::RadioButton_Gas}, {}},
      {"corrector list", {R::RadioButton_Index, R::RadioButton_Cor}, {}},
      {"group list", {R::RadioButton_Index, R::RadioButton_Group}, QStringLiteral(u"Ю г")},
      {"poll protocol of a corrector", {R::RadioButton_Quest, R::RadioButton_Cor}, {}},
      {"poll protocol of a group", {R::RadioButton_Quest, R::RadioButton_Group}, QStringLiteral(u"Юг")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(c.radios);
    rec().SetText(R::ComboBox_Group, c.group);
    // Cleared so that a group left over from the previous case cannot satisfy the check below.
    ctx().Part<polling::GroupState>().CurGroup.clear();
    EXPECT_TRUE(Prepare());
    EXPECT_TRUE(ReportOpen());
    EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join("; ").toStdString();
    if (!c.group.isEmpty()) {
      EXPECT_EQ(ctx().Part<polling::GroupState>().CurGroup, QStringLiteral("gr_south"));
    }
    // The file stays open after success, and the next case has to start with it closed.
    shell::CloseRepFile(ctx());
  }
}

// Without an installed printer the print goes to a PDF file: the note, and the run goes on.
TEST_F(BdPrepare, PrintingWithoutAPrinterIsNoRefusal) {
  // Leaves the printing layer in place but with no printers installed, unlike the later test that
  // removes the layer altogether.
  printer->names.clear();
  Choose({R::RadioButton_Index, R::RadioButton_Cor});
  EXPECT_TRUE(Prepare(3));
  EXPECT_TRUE(ReportOpen());
  EXPECT_EQ(ctx().Part<reports::ReportState>().RepOutMode, 3);
  ASSERT_EQ(ui().messages.size(), 1);
  EXPECT_TRUE(ui().messages[0].startsWith(QStringLiteral(u"Нет установленных принтеров !!!"))) << ui().messages[0].toStdString();
  EXPECT_EQ(printer->measured.size(), 1) << "the PDF stand-in is measured";
}

// A preview with page settings prints nothing: without a printer the PDF stand-in gives the
// geometry and nobody is told about printers.
TEST_F(BdPrepare, APreviewWithoutAPrinterSaysNothingOfPrinters) {
  printer->names.clear();
  Choose({R::RadioButton_Index, R::RadioButton_Cor});
  EXPECT_TRUE(Prepare(2));
  EXPECT_TRUE(ReportOpen());
  EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join("; ").toStdString();
  EXPECT_EQ(printer->measured.size(), 1) << "the PDF stand-in is measured";
  shell::CloseRepFile(ctx());
}

TEST_F(BdPrepare, WithoutAPrintingLayerPrintModesStopBeforeTheFileIsMade) {
  // Destroys the fake, so the fixture's printer pointer must not be used from here on.
  ctx().Part<platform::PrinterAccess>().printer.reset();
  Choose({R::RadioButton_Index, R::RadioButton_Cor});
  for (quint8 mode : {2, 3}) EXPECT_FALSE(Prepare(mode));
  // The file was never created, so the refusal came before the report was opened. The next line
  // shows that mode 1 works without a printing layer.
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("RepDay"))));
  EXPECT_TRUE(Prepare(1));
}

// "Пр.пар" checks and reads the parameter file; "Отчет" reads it again before its data check.
TEST_F(BdPrepare, ParameterPrintTogetherWithTheReportReadsTheFileTwice) {
  OverlongParFile();
  const QString overlong = QStringLiteral(u"ОШИБКА!!! длины строки :0: ") + QString(40, QLatin1Char('A'));
  Choose({R::RadioButton8, R::RadioButton_Quest, R::RadioButton_Cor});
  EXPECT_TRUE(Prepare());
  // A single message means a single reading of the file.
  EXPECT_EQ(ui().messages, QStringList{overlong});
  shell::CloseRepFile(ctx());
  Choose({R::RadioButton8, R::RadioButton_Report});
  EXPECT_TRUE(Prepare());
  // Choose emptied the list, so both messages belong to this run. No archive rows exist here, yet
  // the run is accepted, while the RadioButton1 report in the refusal test is turned down.
  EXPECT_EQ(ui().messages, (QStringList{overlong, overlong}));
  EXPECT_TRUE(ReportOpen());
}

}  // namespace
