/*
 * Exercises the exchange window's logic mostly without a window: free functions take the
 * application context or an RsNewCRecord, read list rows, texts and check boxes from that record,
 * and write results back to it. The tests play the user by setting record fields, calling a click
 * handler and then checking the record, the recorded message boxes and the replaced hooks. Page
 * files in a temporary home feed the device lists, so a list must be filled before a search or
 * load can use it. One test near the end builds the real window to show that its widgets follow
 * the same record.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "archives/paged/device_lists.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window.h"
#include "archives/paged/frame_log.h"
#include "archives/paged/page_file.h"
#include "params/correct_record.h"
#include "archives/paged/pass_levels.h"
#include "archives/paged/page_file_hooks.h"
#include "archives/paged/paged_register.h"
#include "archives/paged/rs_newc_record.h"
#include "archives/paged/ui/rs_newc_window.h"
#include "params/model_profile.h"
#include "params/modbus_frames.h"
#include "shell/byte_conv.h"
#include "shell/poll_flags.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"
#include "support/paged_sim_link.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"
#include "support/temp_home.h"
#include "archives/paged/exchange_register.h"
#include "params/correct_hooks.h"
#include "params/params_hooks.h"

namespace {

using namespace archives;
using R = RsNewCRecord;

// Pads with zeros to at least three digits and never cuts: 17 gives "017", 1234 stays "1234". It
// rebuilds the length field that starts a frame dump line.
QString Pad3Text(qsizetype n) { return QString::number(n).rightJustified(3, u'0'); }

// A program folder with page files of the given serial numbers and the line on a simulator.
class ExchangeWindow : public ::testing::Test {
 protected:
  // The serial number goes both into the simulated identification page and, padded to six digits,
  // into the file name: 815 gives pb_Nt000815.prb. A failed ASSERT_TRUE leaves just this helper,
  // so the calling test runs on without the file.
  void AddPageFile(quint32 serN) {
    sim::PagedCorrector dev;
    sim::IdentSpec id;
    id.serN = serN;
    dev.SetIdent(id);
    ASSERT_TRUE(sim::WritePageFileImage(dev, home.Path(QStringLiteral("EEx_NewC\\pb_Nt%1.prb").arg(serN, 6, 10, QChar(u'0')))));
  }
  // Both registrations run on the fresh context before the test body, so that the list and load
  // functions find the paged line and the page file hooks in place.
  void SetUp() override {
    RegisterPagedLine(home.ctx());
    BindPageFileHooks(home.ctx());
  }
  RsNewCRecord& rec() { return home.ctx().Part<RsNewCRecord>(); }

  testsupport::TempHome home;
  // Declared after home because its initialiser uses home.ctx(). Members are destroyed in reverse
  // order, so the link also goes before the context it was built on.
  testsupport::PagedSimLink link{home.ctx()};
};

TEST_F(ExchangeWindow, ListsThePageFilesInTheLineLayout) {
  // An empty folder is a normal case: the fill reports false and leaves the list empty.
  EXPECT_FALSE(FillDeviceLists(home.ctx()));
  EXPECT_TRUE(rec().Items(R::lbCorrDRN).isEmpty());
  // Created in descending order while the lists are expected ascending, so the order of creation
  // cannot pass for the sorted one.
  for (quint32 n : {4711u, 815u}) AddPageFile(n);
  ASSERT_TRUE(FillDeviceLists(home.ctx()));
  const QStringList lines = rec().Items(R::lbCorrDRN);
  const QStringList paths = rec().Items(R::lbFileDRN);
  ASSERT_EQ(lines.size(), 2);
  ASSERT_EQ(paths.size(), 2);
  const QString model = home.ctx().Part<params::ModelProfile>().ModelName;
  const char* serials[2] = {"000815", "004711"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(lines[i].toStdString());
    // The two lists run in parallel: row i of lbFileDRN is the path of the device shown in row i
    // of lbCorrDRN. Code that selects or reorders one must do the same with the other.
    EXPECT_EQ(paths[i], home.Path(QStringLiteral("EEx_NewC\\pb_Nt") + serials[i] + QStringLiteral(".prb")));
    // The model name fills columns 0 to 10, padded with blanks. A blank and the number sign take
    // 11 and 12, so the serial number starts at column 13.
    EXPECT_EQ(ListModelName(lines[i]), model.leftJustified(11));
    EXPECT_EQ(lines.at(i).mid(11, 2), QStringLiteral(" №"));
    EXPECT_EQ(ListSerialNo(lines[i]), QString::fromLatin1(serials[i]));
    // number, two blanks, the enterprise name in 32, the identifier in 15
    EXPECT_EQ(lines[i].size(), 11 + 2 + 6 + 2 + 32 + 15);
    // The identifier is cut from the end of the line, the last ten characters, and the name is
    // what remains: here 68 - 10 = 58 characters.
    EXPECT_TRUE(LineIdent(lines[i]).endsWith(QString::fromLatin1(serials[i])));
    EXPECT_EQ(LineName(lines[i]), lines[i].left(lines[i].size() - 10));
  }
  // Filling the lists must not leave a page file marked as open.
  EXPECT_EQ(home.ctx().Part<PageFileState>().PageFileOpen, 0);
}

TEST(DeviceLines, LongEnterpriseNameStaysWholeAndTheIdentifierIsTheLastTen) {
  const QString name(40, u'Я');
  // The 40 letters overrun the 32 columns of the name, so a fixed column counted from the left
  // would miss the identifier. "t000815" is padded to 15, its last ten characters are three blanks
  // and the seven of the text, and LineIdent returns it without the blanks.
  const QString line = QStringLiteral("ТАВО-1.01Н  №000815  ") + name + QStringLiteral("t000815").rightJustified(15);
  EXPECT_EQ(LineIdent(line), QStringLiteral("t000815"));
  EXPECT_TRUE(LineName(line).contains(name));
  EXPECT_EQ(ListSerialNo(line), QStringLiteral("000815"));
}

// A match is looser than numeric equality, so it does not prove that two serial numbers are the
// same: "81" matches "000815". It also has a limit on leading zeros: "815" matches "0000815" but
// not "00000815".
TEST(DeviceLines, SameSerialNum) {
  struct Case {
    const char* serial;
    const char* text;
    bool same;
  } cases[] = {{"000815", "000815", true}, {"000816", "000815", false}, {"815", "000815", true},
               {"815", "815", true},       {"0815", "000815", true},    {"815", "0000815", true},
               {"815", "00000815", false}, {"4711", "000815", false},   {"81", "000815", true}};
  for (const Case& c : cases)
    EXPECT_EQ(SameSerialNum(QString::fromLatin1(c.serial), QString::fromLatin1(c.text)), c.same) << c.serial << " " << c.text;
}

TEST(DeviceSearch, ByTypeNumberOrBoth) {
  RsNewCRecord rec;
  rec.SetItems(R::lbCorrDRN, {QStringLiteral("ТАВО-1.01Н  №000815  A"), QStringLiteral("ЖЛР-1.01Н   №004711  B"),
                              QStringLiteral("ТАВО-1.01Н  №004711  C"), QStringLiteral("ТАВО-1.01Н  №000900  D")});
  // both fields empty: nothing
  rec.SetItemIndex(R::ComboBox_TypeMesk, -1);
  EXPECT_EQ(FindDeviceInList(rec), -1);
  // type only: the next device of the model after the last hit while it stays selected
  rec.SetItemIndex(R::ComboBox_TypeMesk, 0);
  // FindDeviceInList returns a row, or -1 for no match. The test selects the returned row itself,
  // because the next search by type goes on from a hit that is still selected.
  int hit = FindDeviceInList(rec);
  EXPECT_EQ(hit, 0);
  rec.SetItemIndex(R::lbCorrDRN, hit);
  hit = FindDeviceInList(rec);
  // Row 1 is another model, so the search that continues after row 0 skips it and lands on row 2.
  EXPECT_EQ(hit, 2);
  rec.SetItemIndex(R::lbCorrDRN, hit);
  EXPECT_EQ(FindDeviceInList(rec), 3);
  // another item selected: from the start again
  rec.SetItemIndex(R::lbCorrDRN, 1);
  EXPECT_EQ(FindDeviceInList(rec), 0);
  // number only, with blanks
  rec.SetItemIndex(R::ComboBox_TypeMesk, -1);
  // The blanks inside the typed number are ignored, so " 47 11" finds 004711. Without a type the
  // first row with that number wins, row 1, whatever its model.
  rec.SetText(R::Edit_SerNum, QStringLiteral(" 47 11"));
  rec.SetItemIndex(R::lbCorrDRN, -1);
  EXPECT_EQ(FindDeviceInList(rec), 1);
  // both
  rec.SetItemIndex(R::ComboBox_TypeMesk, 0);
  rec.SetItemIndex(R::lbCorrDRN, -1);
  // Row 1 has the number but the wrong model; row 2 is the first to meet both conditions.
  EXPECT_EQ(FindDeviceInList(rec), 2);
  rec.SetText(R::Edit_SerNum, QStringLiteral("999"));
  EXPECT_EQ(FindDeviceInList(rec), -1);
}

TEST_F(ExchangeWindow, SearchButtonSelectsAndLoadsOrSaysNoData) {
  for (quint32 n : {815u, 4711u}) AddPageFile(n);
  FillDeviceLists(home.ctx());
  rec().SetItemIndex(R::ComboBox_TypeMesk, -1);
  rec().SetText(R::Edit_SerNum, QStringLiteral("4711"));
  // With a hit, the click selects the row in both lists and loads that device, which is why the
  // serial number in the parameters record and the name label change too.
  LookClick(home.ctx());
  EXPECT_EQ(rec().ItemIndex(R::lbCorrDRN), 1);
  EXPECT_EQ(rec().ItemIndex(R::lbFileDRN), 1);
  EXPECT_EQ(home.ctx().Part<params::CorrectRecord>().Text(params::StaticText1), QStringLiteral("004711"));
  EXPECT_EQ(rec().Text(R::lNameCorr), LineName(rec().Items(R::lbCorrDRN)[1]));
  rec().SetText(R::Edit_SerNum, QStringLiteral("123"));
  LookClick(home.ctx());
  // Comparing the whole message list also shows that the successful search before it raised no
  // box.
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("нет данных!!!")});
}

TEST_F(ExchangeWindow, RefreshAfterReadSelectsTheDeviceJustReadEvenWhenTheOrderChanged) {
  for (quint32 n : {815u, 4711u}) AddPageFile(n);
  FillDeviceLists(home.ctx());
  rec().SetItemIndex(R::lbCorrDRN, 1);
  // Loads 004711 from row 1. After file 001000 is added that row belongs to another device, so the
  // refresh has to find the loaded one again, now in row 2; keeping the old index would select
  // 001000.
  LoadSelDevice(home.ctx());
  AddPageFile(1000);  // sorts between the two
  RefreshAfterRead(home.ctx());
  ASSERT_EQ(rec().Items(R::lbCorrDRN).size(), 3);
  EXPECT_EQ(rec().ItemIndex(R::lbCorrDRN), 2);
  EXPECT_EQ(rec().ItemIndex(R::lbFileDRN), 2);
  EXPECT_TRUE(rec().Visible(R::pWinCorr));
}

TEST_F(ExchangeWindow, PasswordEntryRaisesOneLevelAndSendsIt) {
  QList<std::pair<int, QString>> sent;
  // The recorder takes the place of the write to the device, so the test sees the parameter id and
  // the text that would be sent.
  home.ctx().Part<ExchWindowHooks>().WriteOneParameter = [&](int id, const QString& t) { sent.append({id, t}); };
  // Held by reference: the first entry runs with the hook still unset, which counts as a serial
  // number not yet read, and the assignment below changes that for the later ones.
  auto& known = home.ctx().Part<shell::Hooks>().CorNumKnown;
  // serial number not read: the ПАРАМЕТРЫ box, nothing sent
  rec().SetText(R::leSetPass_B, QStringLiteral("1234"));
  EnterPassword(home.ctx(), 1);
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_EQ(home.ui().messages.value(0), QStringLiteral("Прочитайте \"ПАРАМЕТРЫ\" !!!"));
  known = [] { return true; };
  // an empty password: "Ошибка набора!!!"
  EnterPassword(home.ctx(), 0);
  EXPECT_EQ(home.ui().messages.value(1), QStringLiteral("Ошибка набора!!!"));
  // Levels 0 and 3 are set beforehand to show that entering level 1 replaces the levels held so
  // far and does not add to them.
  home.ctx().Part<ExchWindowState>().PassLevelFlags = {1, 0, 0, 1, 0};
  rec().SetText(R::leSetPass_B, QStringLiteral("1234"));
  EnterPassword(home.ctx(), 1);
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].first, 0x31);
  EXPECT_EQ(sent[0].second, QStringLiteral("1234"));
  EXPECT_TRUE(rec().Text(R::leSetPass_B).isEmpty());  // the password is not kept
  EXPECT_EQ(home.ctx().Part<ExchWindowState>().PassLevelFlags, (std::array<quint8, 5>{0, 1, 0, 0, 0}));
  // The change field of the level now held is enabled and the other change fields are not. The
  // repeat field depends on some level being set, so it is disabled once the levels are cleared.
  EnableChangePass(home.ctx());
  for (int level = 0; level < kPassLevels; ++level)
    EXPECT_EQ(rec().Enabled(PassLevels()[size_t(level)].change), level == 1) << level;
  EXPECT_TRUE(rec().Enabled(R::leRepetPass));
  ClearPassLevels(home.ctx());
  EnableChangePass(home.ctx());
  EXPECT_FALSE(rec().Enabled(R::leRepetPass));
}

TEST_F(ExchangeWindow, PasswordChangeTakesTheLevelThatIsSet) {
  QList<std::pair<int, QString>> sent;
  home.ctx().Part<ExchWindowHooks>().WriteOneParameter = [&](int id, const QString& t) { sent.append({id, t}); };
  home.ctx().Part<shell::Hooks>().CorNumKnown = [] { return true; };
  ChangePassword(home.ctx());  // no level: nothing
  EXPECT_TRUE(home.ui().messages.isEmpty());
  // Level 3 is changed through leChPass_Adm and is sent with id 0x3C, whereas entering a password
  // uses other ids, such as 0x31 for level 1.
  home.ctx().Part<ExchWindowState>().PassLevelFlags = {0, 0, 0, 1, 0};
  rec().SetText(R::leChPass_Adm, QStringLiteral("777"));
  rec().SetText(R::leRepetPass, QStringLiteral("778"));
  ChangePassword(home.ctx());
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Ошибка ввода!!!")});
  EXPECT_TRUE(sent.isEmpty());
  // Both fields are typed again, so the test does not depend on what the refusal left in them.
  rec().SetText(R::leChPass_Adm, QStringLiteral("777"));
  rec().SetText(R::leRepetPass, QStringLiteral("777"));
  ChangePassword(home.ctx());
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0], (std::pair<int, QString>{0x3C, QStringLiteral("777")}));
  EXPECT_TRUE(rec().Text(R::leRepetPass).isEmpty());
}

TEST_F(ExchangeWindow, PortBusyRefusesThePassword) {
  // The serial number counts as known here, so the running step timer is the one reason left to
  // refuse. A refused entry returns false and must leave the level flags untouched.
  home.ctx().Part<shell::Hooks>().CorNumKnown = [] { return true; };
  home.ctx().Part<polling::PollFlags>().StepTimerOn = true;
  EXPECT_FALSE(PassKeyDown(home.ctx(), 0, 0x30, QStringLiteral("1")));
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Внимание!!!  Порт занят")});
  EXPECT_EQ(home.ctx().Part<ExchWindowState>().PassLevelFlags, (std::array<quint8, 5>{}));
}

TEST(FrameLog, PasswordValuesAreMaskedInTheFrameDump) {
  RsNewCRecord rec;
  // Frames are dumped when the window is ready, frame logging is on and the debug box is checked;
  // the three lines here open those gates.
  rec.RS_NewCReady = 1;
  rec.FrameLogOn = 1;
  rec.SetChecked(R::chDebug, true);
  // a plain frame is dumped as it stands
  DebugLogFrame(rec, QDateTime::fromSecsSinceEpoch(0), 0, QByteArray("AB\x01", 3));
  ASSERT_EQ(rec.Log().size(), 2);
  // Byte 01 appears in the hex part but not in the text part, which leaves out control characters.
  // Entry 0 of the log is the time stamp.
  EXPECT_EQ(rec.Log()[1].text, QStringLiteral("003:: 41 42 01  $$$ AB"));
  // a password entry: neither the hex nor the text part shows the password
  const QByteArray pass = params::ModbusWriteFrame(1, 1792, 4711, QByteArray("9876"));
  DebugLogFrame(rec, QDateTime::fromSecsSinceEpoch(0), 1, pass);
  const QString line = rec.Log().last().text;
  EXPECT_TRUE(line.startsWith(Pad3Text(pass.size()) + QStringLiteral(":: ") + shell::BinToHexSpaced(pass.left(11)) +
                              QStringLiteral("** ** ** ** ")))
      << line.toStdString();
  EXPECT_FALSE(line.contains(QStringLiteral("9876")));
  EXPECT_FALSE(line.contains(QStringLiteral("39 38 37 36")));
}

TEST_F(ExchangeWindow, ReportFlagsAndTheDailyPair) {
  for (R::Id b : RsNewCRecord::SelBoxes()) rec().SetChecked(b, true);
  // Starting from checked boxes, the click leaves those at positions 3, 4, 5 and 9. The string
  // follows the order of SelBoxes(), so a change of that order changes the expected text.
  ReportFlagsClick(home.ctx());
  QString flags;
  for (R::Id b : RsNewCRecord::SelBoxes()) flags += rec().Checked(b) ? u'1' : u'0';
  EXPECT_EQ(flags, QStringLiteral("00011100010000"));
  SetDailyPair(home.ctx(), false);
  EXPECT_FALSE(rec().Checked(R::cbArcDay));
  EXPECT_FALSE(rec().Checked(R::cbArcAlarmD));
}

TEST_F(ExchangeWindow, BreakTimeIsSavedInTheSettingsFile) {
  rec().SetText(R::Edit_Break, QStringLiteral("45"));
  home.ui().confirmAnswer = false;
  SaveBreakClick(home.ctx());
  // A declined question must leave the stored value as it was, even though the edit field already
  // holds 45.
  EXPECT_NE(home.ctx().Part<shell::SettingsRecord>().Text("Edit_Break"), QStringLiteral("45"));
  home.ui().confirmAnswer = true;
  SaveBreakClick(home.ctx());
  // Index 1, because the declined click had asked its question as well.
  EXPECT_EQ(home.ui().questions.value(1),
            QStringLiteral("Сохранить - \"Время до разрыва соединения после опроса (сек)\""));
  EXPECT_EQ(home.ctx().Part<shell::SettingsRecord>().Text("Edit_Break"), QStringLiteral("45"));
  EXPECT_TRUE(home.Exists(QStringLiteral("Work\\FileInRS.000")));
}

// Editions 0, 3 and 9 have a manual, and for edition 3 the second argument 2 selects the _RU file.
// The editions in the loop give an empty path, so a caller has to expect one.
TEST(HelpButton, ManualByEdition) {
  EXPECT_EQ(HelpPath(0, 1), QStringLiteral("Doc\\nTavoB.pdf"));
  EXPECT_EQ(HelpPath(3, 1), QStringLiteral("Doc\\nTavoT.pdf"));
  EXPECT_EQ(HelpPath(3, 2), QStringLiteral("Doc\\nTavoT_RU.pdf"));
  EXPECT_EQ(HelpPath(9, 1), QStringLiteral("Doc\\nTavoM.pdf"));
  for (int e : {1, 2, 4, 7}) EXPECT_TRUE(HelpPath(e, 1).isEmpty()) << e;
}

TEST_F(ExchangeWindow, WindowShowsTheListAndClosesKeepingTheSelection) {
  for (quint32 n : {815u, 4711u}) AddPageFile(n);
  // Set before the window exists: the window takes its initial selection from here and stores the
  // current row back on closing.
  rec().SelDeviceIdx = 1;
  // QPointer turns null if the window deletes itself on closing, so the delete at the end of the
  // test is valid in either case.
  QPointer<TfRS_NewC> w = new TfRS_NewC(home.ctx());
  w->resize(1180, 660);
  w->show();
  // The list is filled after show() through the event loop, so the test waits, for at most five
  // seconds, until the window is ready and the device panel is visible.
  ASSERT_TRUE(QTest::qWaitFor([&] { return rec().RS_NewCReady == 1 && rec().Visible(R::pWinCorr); }, 5000));
  auto* list = w->findChild<QListWidget*>(QStringLiteral("lbCorrDRN"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(list->accessibleName(), QStringLiteral("Опрашиваемые приборы"));
  // Value labels are read as they show; a caption beside the value describes it.
  auto* name = w->findChild<QLabel*>(QStringLiteral("lNameCorr"));
  EXPECT_FALSE(rec().Text(R::lNameCorr).isEmpty());
  EXPECT_EQ(ScreenReaderText(name, QAccessible::Name), rec().Text(R::lNameCorr));
  auto* stop = w->findChild<QLabel*>(QStringLiteral("lTM_Stop"));
  // The text is set in the record and read from the label, so this also checks that a change in
  // the record reaches the open window.
  rec().SetText(R::lTM_Stop, QStringLiteral("12:30"));
  EXPECT_EQ(ScreenReaderText(stop, QAccessible::Name), QStringLiteral("12:30"));
  EXPECT_EQ(ScreenReaderText(stop, QAccessible::Description), QStringLiteral("время отключения модема:"));
  auto* pass = w->findChild<QLineEdit*>(QStringLiteral("leSetPass_A"));
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
  // Lets pending updates run before the picture is taken.
  QApplication::processEvents();
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("exchange_window")));
  list->setCurrentRow(0);
  w->close();
  EXPECT_EQ(rec().SelDeviceIdx, 0);
  // The cleared flag shuts the debug log again, as the log functions write nothing while the
  // window is not ready.
  EXPECT_EQ(rec().RS_NewCReady, 0);
  delete w;
}

TEST_F(ExchangeWindow, TheParametersWindowCommandOpensTheExchangeWindow) {
  // A reference, so the registration below becomes visible through it; a copy would stay empty.
  auto& show = home.ctx().Part<params::CorrectHooks>().ShowRS_NewC;
  EXPECT_FALSE(show) << "the menu item stays disabled until the window is there";
  RegisterExchange(home.ctx());
  ASSERT_TRUE(show);
  show();
  EXPECT_EQ(home.ui().opened, QStringList{QStringLiteral("TfRS_NewC:0")});
  // the access-level code of the parameters clears the paged line's levels
  home.ctx().Part<ExchWindowState>().PassLevelFlags = {0, 0, 1, 0, 0};
  shell::Call(home.ctx().Part<params::Hooks>().ClearPassLevels);
  EXPECT_EQ(home.ctx().Part<ExchWindowState>().PassLevelFlags, (std::array<quint8, 5>{}));
}

}  // namespace
