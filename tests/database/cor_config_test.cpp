/*
 * Exercises the corrector configurator without its window: tests put values into EdCorBDRecord,
 * run the database functions behind it and read the registry back. The usual order is
 * PrepareEdCorBD with 0 for a new record or 1 for an edit, then EdCorInit to fill the controls,
 * then saveCorBD. A new record describes the corrector in hand, an edit the row selected in the
 * database window. The sixteen link settings are compared as a list whose entry n is registry
 * field 9 + n. Hooks and the recorded messages stand for the windows the program would show.
 */
#include <gtest/gtest.h>

#include "archives/paged/device_lists.h"
#include "config_fixture.h"
#include "database/kinds.h"
#include "database/registry.h"
#include "database/registry_lists.h"
#include "params/correct_hooks.h"
#include "link/classic_link.h"
#include "params/correct_record.h"
#include "shell/poll_flags.h"
#include "shell/check_list_model.h"
#include "shell/delay_ms.h"
#include "shell/settings_record.h"
#include "support/pty_pair.h"

namespace {

namespace kind = database::kind;
using dbtest::ConfigHome;
using R = database::EdCorBDRecord;

// Counts the record's close requests.
struct CloseCount {
  // The lambda keeps a pointer to this object, so a CloseCount must stay in place for as long as
  // the record can emit the signal.
  explicit CloseCount(R& rec) { QObject::connect(&rec, &R::CloseRequested, [this] { ++n; }); }
  int n = 0;
};

// Opens the configurator on the first registered corrector.
void OpenEdit(ConfigHome& home) {
  // Listing the registry puts the database window on its first row, which the edit then takes. A
  // failed assertion below leaves just this helper; the calling test goes on.
  database::SelAllMesk(home.ctx());
  database::PrepareEdCorBD(home.ctx(), 1);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
}

// Covers a new record from opening to saving. Row 0 of the registry is the placeholder, so the new
// corrector is row 1 and the size becomes 2. Table files are looked for under the identifier
// GetCorIdent gives.
TEST(CorConfig, ANewRecordRegistersTheDefaultsCreatesTheElevenTablesAndStartsTheWrite) {
  ConfigHome home;
  home.AddGas(QStringLiteral(u"Природный"), "0.68");
  CloseCount closes(home.rec());
  database::PrepareEdCorBD(home.ctx(), 0);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  EXPECT_EQ(home.rec().Text(R::Label_Org), QStringLiteral(u"предприятие: ООО Газ"));
  EXPECT_EQ(home.rec().Text(R::Label_Tube), QStringLiteral(u"ветка      : Ветка 1"));
  EXPECT_EQ(home.rec().Text(R::Label_Type), QStringLiteral(u"корректор  : ТАВО-2.01  "));
  EXPECT_EQ(home.rec().Text(R::Label_NumCor), QStringLiteral(u"сер.номер  : 123456"));
  EXPECT_EQ(home.rec().Items(R::ComboBox_Gas), QStringList{QStringLiteral(u"Природный")});
  EXPECT_FALSE(home.rec().Visible(R::Panel_Teleph));
  EXPECT_FALSE(home.rec().Visible(R::chAlarmHour));
  EXPECT_EQ(home.rec().FormHeight, 475);

  ASSERT_TRUE(database::saveCorBD(home.ctx()));
  EXPECT_EQ(closes.n, 1);
  ASSERT_EQ(home.Registry().size(), 2);
  EXPECT_EQ(home.LinkFields(1), dbtest::ToList(dbtest::DefaultLinks(QStringLiteral(u"ООО Газ"))));
  const QString ident = archives::GetCorIdent(home.ctx());
  for (quint32 bit : {kind::BookQ, kind::nHour, kind::nDay, kind::nMon, kind::Alarm, kind::nChang, kind::nOper,
                      kind::nSpec, kind::nMeas, kind::Ed, kind::Em})
    EXPECT_TRUE(home.Exists(database::TableRelPath(*database::FindKind(bit), ident))) << bit;
  // These three kinds get no table file when the corrector is registered.
  for (quint32 bit : {kind::Hour, kind::Day, kind::Meas})
    EXPECT_FALSE(home.Exists(database::TableRelPath(*database::FindKind(bit), ident))) << bit;
  EXPECT_EQ(home.ctx().Part<shell::CorCheckList>().Count(), 1);
  // The write's window is looked for after a wait of 120 ms, which leaves room for it to open
  // later than saveCorBD returns.
  shell::DelayMs(120);
  EXPECT_EQ(home.ui().opened, QStringList{"TWaitWr_BD:0"});
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST(CorConfig, AnOwnerOf40CharactersIsStoredAsItsFirst32) {
  ConfigHome home;
  database::PrepareEdCorBD(home.ctx(), 0);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  home.rec().SetText(R::LabeledEdit_adrOrg, QString(40, u'ж'));
  ASSERT_TRUE(database::saveCorBD(home.ctx()));
  EXPECT_EQ(home.LinkFields(1)[0], QString(32, u'ж'));
}

// Text that is no number counts as below the range and shows the lower limit: for entry 7, "abc"
// and an empty text give 300, while "20000" gives the upper limit 10000. Saving then stores the
// shown value although nobody edited it.
TEST(CorConfig, AStoredSpinValueOutsideItsLimitsOrNoNumberShowsTheNearestLimitAndIsWrittenBack) {
  struct Case {
    int entry;
    QString stored, shown;
  };
  const Case cases[] = {
      {7, "20000", "10000"}, {7, "abc", "300"}, {7, "", "300"},  {9, "0", "1"},
      {10, "999", "250"},    {12, "x", "1"},    {11, "-5", "1"}, {8, "251", "250"},
  };
  for (const Case& c : cases) {
    // A fresh program folder for each case keeps the corrector on row 1 and the other fifteen
    // entries at their defaults, so comparing the full list also proves that they were left alone.
    ConfigHome home;
    database::LinkCfg links = dbtest::DefaultLinks("owner");
    links[c.entry] = c.stored;
    ASSERT_TRUE(home.RegisterLinks("123456", links));
    OpenEdit(home);
    EXPECT_EQ(home.rec().Text(R::LinkControlOf(c.entry).id), c.shown) << c.entry << " " << c.stored.toStdString();
    ASSERT_TRUE(database::saveCorBD(home.ctx()));
    links[c.entry] = c.shown;
    EXPECT_EQ(home.LinkFields(1), dbtest::ToList(links)) << c.entry;
  }
}

// The first save changes nothing and must leave the registry identical. The second changes two
// controls and must touch their two entries alone.
TEST(CorConfig, AnEditSaveWritesOnlyTheChangedSettingsAndAnUnchangedWindowNothing) {
  ConfigHome home;
  const database::LinkCfg links = dbtest::DefaultLinks("owner");
  ASSERT_TRUE(home.RegisterLinks("123456", links));
  const QList<QVariantMap> before = home.Registry();
  OpenEdit(home);
  EXPECT_EQ(home.state().EdCorId, archives::GetCorIdent(home.ctx()));
  EXPECT_EQ(home.rec().Text(R::Label_NumCor), QStringLiteral(u"сер.номер  : 123456"));
  ASSERT_TRUE(database::saveCorBD(home.ctx()));
  EXPECT_EQ(home.Registry(), before);

  // Through the wait window's operation 3 when it is there.
  std::vector<std::pair<quint8, QString>> waits;
  // The hook takes the place of the wait window and so must do the write itself; without that call
  // the registry would keep the old settings. Its text argument is the corrector's identifier.
  home.ctx().Part<database::CorConfigHooks>().ShowWrBD = [&](quint8 op, const QString& text) {
    waits.emplace_back(op, text);
    database::WrChangedLinkCfg(home.ctx(), text);
  };
  OpenEdit(home);
  home.rec().SetText(R::LabeledEdit_TelCor, "0441234567");
  home.rec().SetChecked(R::CheckBox_ArcDay, true);
  ASSERT_TRUE(database::saveCorBD(home.ctx()));
  ASSERT_EQ(waits.size(), 1u);
  EXPECT_EQ(waits[0].first, 3);
  EXPECT_EQ(waits[0].second, archives::GetCorIdent(home.ctx()));
  database::LinkCfg changed = links;
  changed[5] = "0441234567";
  // The daily archive box is the third flag, so its "1" stands at index 2 of the twelve.
  changed[15] = "001000000000";
  EXPECT_EQ(home.LinkFields(1), dbtest::ToList(changed));
  const QString dateField = home.FieldName(kind::Mesk, database::mesk::kDateTime);
  // An edit keeps the row's date-time as it was at registration.
  EXPECT_EQ(home.Registry()[1].value(dateField), before[1].value(dateField));
}

// The other corrector's flags, 011111111111, differ from those expected, so reading the wrong row
// after a save would show in PollTaskFlags.
TEST(CorConfig, TheLastStoredRecordsReadOnSavingAreTheConfiguredCorrectors) {
  ConfigHome home;
  database::LinkCfg other = dbtest::DefaultLinks("other");
  other[15] = "011111111111";
  ASSERT_TRUE(home.RegisterLinks("111111", other));
  auto& poll = home.ctx().Part<polling::PollFlags>();

  // A new record: the corrector just registered, not the database window's first row.
  home.InHand("222222");
  database::PrepareEdCorBD(home.ctx(), 0);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  home.rec().SetChecked(R::CheckBox_ArcMon, true);
  ASSERT_TRUE(database::saveCorBD(home.ctx()));
  EXPECT_EQ(poll.PollTaskFlags, "000100000000");

  // An edit of the second row.
  database::FindCorMesk(home.ctx(), archives::GetCorIdent(home.ctx()));
  database::PrepareEdCorBD(home.ctx(), 1);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  // Emptied so that the check after the edit cannot pass on the flags left by the first save.
  poll.PollTaskFlags.clear();
  ASSERT_TRUE(database::saveCorBD(home.ctx()));
  EXPECT_EQ(poll.PollTaskFlags, "000100000000");
}

// The three calls build on one another. "0101" sets the first four boxes and leaves the other
// eight checked; of fourteen characters the last two are ignored, so the boxes end up clear; "1x1"
// then checks the first and third, the "x" checking nothing.
TEST(CorConfig, AFlagTextShorterThanTwelveLeavesTheOtherBoxes) {
  ConfigHome home;
  for (int box : R::FlagBoxes()) home.rec().SetChecked(box, true);
  database::FlagsToChecks(home.ctx(), "0101");
  EXPECT_EQ(database::ChecksToFlags(home.ctx()), "010111111111");
  database::FlagsToChecks(home.ctx(), "00000000000011");
  EXPECT_EQ(database::ChecksToFlags(home.ctx()), "000000000000");
  database::FlagsToChecks(home.ctx(), "1x1");
  EXPECT_EQ(database::ChecksToFlags(home.ctx()), "101000000000");
}

// The match is exact, capital letter included. The telephone case comes first, so the next one
// also shows that the panel is hidden again and both heights go back: 570 to 475 for the window
// and 240 to 155 for the link panel.
TEST(CorConfig, TheTelephoneKindShowsTheTelephonePanelAndEnlargesTheWindow) {
  ConfigHome home;
  struct Case {
    QString kind;
    bool phone;
    int height, linkHeight;
  };
  const Case cases[] = {{QStringLiteral(u"телефон"), true, 570, 240},
                        {QStringLiteral(u"прямое соединение"), false, 475, 155},
                        {QStringLiteral(u"Телефон"), false, 475, 155}};
  for (const Case& c : cases) {
    home.rec().SetText(R::ComboBox_Line, c.kind);
    database::LayoutByLine(home.ctx());
    EXPECT_EQ(home.rec().Visible(R::Panel_Teleph), c.phone) << c.kind.toStdString();
    EXPECT_EQ(home.rec().FormHeight, c.height);
    EXPECT_EQ(home.rec().LinkPanelHeight, c.linkHeight);
  }
}

TEST(CorConfig, ALinkKindOfAnotherLetterCaseIsRefusedAndNothingIsStored) {
  ConfigHome home;
  CloseCount closes(home.rec());
  database::PrepareEdCorBD(home.ctx(), 0);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  // A capital letter, an empty text and a trailing space are each refused with the same message.
  // The window stays open, and the registry keeps just its placeholder.
  for (const QString& kind : {QStringLiteral(u"Телефон"), QString(), QStringLiteral(u"телефон ")}) {
    home.rec().SetText(R::ComboBox_Line, kind);
    EXPECT_FALSE(database::saveCorBD(home.ctx()));
    EXPECT_EQ(home.ui().messages.last(), QStringLiteral(u"Не выбран \"Вид связи\"!!!"));
  }
  EXPECT_EQ(home.ui().messages.size(), 3);
  EXPECT_EQ(closes.n, 0);
  EXPECT_EQ(home.Registry().size(), 1);
}

TEST(CorConfig, ANewRecordReadThroughTheModemTakesTheTelephoneLink) {
  ConfigHome home;
  // The visible modem label is what marks the corrector as read through a modem. The port then
  // comes from the program settings and the number from the hook, in place of the defaults "COM1"
  // and an empty number.
  home.ctx().Part<params::CorrectRecord>().SetVisible(params::Label_ConnectModem, true);
  home.ctx().Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::ComboBox_nRS232, "COM3");
  home.ctx().Part<database::CorConfigHooks>().ManualModemNumber = [] { return QStringLiteral("0441234567"); };
  database::PrepareEdCorBD(home.ctx(), 0);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  EXPECT_EQ(home.rec().Text(R::ComboBox_Line), QStringLiteral(u"телефон"));
  EXPECT_EQ(home.rec().Text(R::LabeledEdit_TelCor), "0441234567");
  EXPECT_EQ(home.rec().Text(R::ComboBox_nRS232), "COM3");
  EXPECT_TRUE(home.rec().Visible(R::Panel_Teleph));
  EXPECT_EQ(home.rec().FormHeight, 570);
}

TEST(CorConfig, NothingToConfigureClosesTheWindowSilently) {
  // A registry row without serial number or type.
  for (int field : {database::mesk::kSerialNum, database::mesk::kTypeMesk}) {
    ConfigHome home;
    ASSERT_TRUE(home.RegisterLinks("123456", dbtest::DefaultLinks("owner")));
    // The identifier is taken while the corrector is still in hand, and the registry is listed
    // again afterwards so that the edit meets the emptied field.
    database::SetMeskField(home.ctx(), archives::GetCorIdent(home.ctx()), "", field);
    CloseCount closes(home.rec());
    database::SelAllMesk(home.ctx());
    database::PrepareEdCorBD(home.ctx(), 1);
    EXPECT_FALSE(database::EdCorInit(home.ctx())) << field;
    EXPECT_EQ(closes.n, 1);
  }
  // A corrector in hand without a serial number.
  for (const QString& serial : {QString(), QStringLiteral("X")}) {
    // Here the corrector is in hand but never registered. "X" counts as no serial number, just as
    // an empty text does, and the registry may hold at most its placeholder.
    ConfigHome home;
    home.InHand(serial);
    CloseCount closes(home.rec());
    database::PrepareEdCorBD(home.ctx(), 0);
    EXPECT_FALSE(database::EdCorInit(home.ctx()));
    EXPECT_EQ(closes.n, 1);
    EXPECT_LE(home.Registry().size(), 1) << "no corrector registered";
    EXPECT_TRUE(home.ui().messages.isEmpty());
  }
}

TEST(CorConfig, APackImportSavesAtOnce) {
  ConfigHome home;
  CloseCount closes(home.rec());
  // With this mode set EdCorInit also saves and closes, which is why saveCorBD is not called here;
  // a second row in the registry proves the save.
  home.state().PackImportMode = 1;
  database::PrepareEdCorBD(home.ctx(), 0);
  database::EdCorInit(home.ctx());
  EXPECT_EQ(closes.n, 1);
  EXPECT_EQ(home.Registry().size(), 2);
}

TEST(CorConfig, APollReadsTheAddressAndTheLinkSettingsOfTheRegistryRow) {
  ConfigHome home;
  database::LinkCfg links = dbtest::DefaultLinks("owner");
  links[4] = "S3cr3t";
  ASSERT_TRUE(home.RegisterLinks("123456", links));
  const QString ident = archives::GetCorIdent(home.ctx());
  // An address must be a number from 0 to 255; other text, 256 and -1 give 0.
  const std::pair<QString, int> addresses[] = {{"17", 17}, {"255", 255}, {"abc", 0}, {"256", 0}, {"-1", 0}};
  for (const auto& [text, address] : addresses) {
    database::SetMeskField(home.ctx(), ident, text, database::mesk::kArdMesk);
    ASSERT_TRUE(database::SelCorBD(home.ctx(), ident));
    // A value that no case expects, so an address left unread would be noticed. SelCorBD has to
    // come first, since RdCorLinkCfgBD reads the row it selected.
    home.ctx().Part<devlink::ClassicLink>().AdrCor = 99;
    database::RdCorLinkCfgBD(home.ctx());
    EXPECT_EQ(home.ctx().Part<devlink::ClassicLink>().AdrCor, address) << text.toStdString();
    EXPECT_EQ(dbtest::ToList(home.ctx().Part<database::LinkCfgState>().CorLinkCfg), dbtest::ToList(links));
  }
}

// With fewer than two dashes the whole text is the prefix, as in the second and fourth cases. In
// "--" the second dash is at index 1, which leaves the single dash before it.
TEST(CorConfig, TheMeterTypePrefixEndsBeforeTheSecondDash) {
  ConfigHome home;
  const std::pair<QString, QString> cases[] = {{QStringLiteral(u"ЛГ-К-80-Еx"), QStringLiteral(u"ЛГ-К")},
                                               {QStringLiteral(u"РГ-40"), QStringLiteral(u"РГ-40")},
                                               {"--", "-"},
                                               {"", ""}};
  for (const auto& [type, prefix] : cases) {
    home.ctx().Part<params::CorrectRecord>().SetText(params::ComboBox2, type);
    EXPECT_EQ(database::MeterTypePrefix(home.ctx()), prefix);
  }
}

TEST(CorConfig, ClosingRestoresTheConsoleSelectionAndRefreshesTheDatabaseWindow) {
  ConfigHome home;
  ASSERT_TRUE(home.RegisterLinks("123456", dbtest::DefaultLinks("owner")));
  ASSERT_TRUE(home.RegisterLinks("123457", dbtest::DefaultLinks("owner")));
  database::FillCorCheckList(home.ctx());
  auto& list = home.ctx().Part<shell::CorCheckList>();
  // The second device is chosen before the window opens. Saving lists the devices again, so it is
  // up to EdCorClosed to bring index 1 back.
  list.SetItemIndex(1);
  int refreshes = 0;
  home.ctx().Part<params::CorrectHooks>().RefreshAllBD = [&] { ++refreshes; };
  OpenEdit(home);
  ASSERT_TRUE(database::saveCorBD(home.ctx()));  // lists the console's devices again
  database::EdCorClosed(home.ctx());
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(refreshes, 1);
}

}  // namespace

// The port list refilled by sbNumRS: a socat pseudo-terminal pair behind Ports/COM2 is a
// port that exists; no name past the probe count is listed.
TEST(CorConfigPorts, TheRefilledPortListHoldsThePortsThatExist) {
  ConfigHome home;
  // Limits the probe to three names, while the list starts with 25 entries. The machine may have
  // ports of its own, so the test asks for COM2 and at most three entries instead of an exact
  // list.
  home.ctx().shell.ComPortCount = 3;
  EXPECT_EQ(home.rec().Items(R::ComboBox_nRS232).size(), 25);
  PtyPair pty;
  ASSERT_TRUE(pty.Start(home.Path("Ports/COM2"), home.Path("peer")));
  database::RefillPortList(home.ctx());
  const QStringList ports = home.rec().Items(R::ComboBox_nRS232);
  EXPECT_TRUE(ports.contains("COM2")) << ports.join(",").toStdString();
  EXPECT_LE(ports.size(), 3);
  EXPECT_EQ(home.rec().Text(R::ComboBox_nRS232), "COM1");  // the choice stays
}

TEST(CorConfig, TheHourlyAlarmFlagIsOfferedForANewerCorrectorOnly) {
  ConfigHome home;
  ASSERT_TRUE(home.RegisterLinks("111111", dbtest::DefaultLinks("owner")));
  const QString first = archives::GetCorIdent(home.ctx());
  // The database window stands on a newer-type row; a new record keeps the older corrector in hand.
  database::SetMeskField(home.ctx(), first, "N_pb_Nt111111.prb", database::mesk::kComment);
  home.InHand("222222");
  database::PrepareEdCorBD(home.ctx(), 0);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  EXPECT_FALSE(home.rec().Visible(R::chAlarmHour));
  EXPECT_EQ(home.ctx().Part<params::ModelProfile>().NewCorFlag, 0);
  EXPECT_EQ(archives::GetCorIdent(home.ctx()), "t222222");

  // With the same corrector and the same selected row, changing this flag alone makes the box
  // appear.
  home.ctx().Part<params::ModelProfile>().NewCorFlag = 1;
  database::PrepareEdCorBD(home.ctx(), 0);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  EXPECT_TRUE(home.rec().Visible(R::chAlarmHour));
}
