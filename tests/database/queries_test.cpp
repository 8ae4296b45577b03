/*
 * Checks the database functions that look up correctors in the registry, read their archive tables
 * and work out the poll and archive flags. Each test builds its own RegistryHome, registers
 * correctors, appends rows by field number and then looks at the results, which mostly land in
 * shared parts of the context rather than in return values. FindCorMesk has to come before
 * RdLastRecsBD, which takes no identifier of its own; that call fills LastRecBD and PollTaskFlags,
 * and CalcLastStoredDT is asked after it. The tests also check which tables and queries stay open,
 * since later code reads through them.
 */
#include <gtest/gtest.h>

#include "database/field_access.h"
#include "database/last_records.h"
#include "database/queries.h"
#include "database/registry_lists.h"
#include "database/write_state.h"
#include "database/write_task_flags.h"
#include "link/classic_link.h"
#include "shell/poll_flags.h"
#include "registry_fixture.h"
#include "shell/check_list_model.h"
#include "shell/dates.h"
#include "shell/text_lines.h"

namespace {

namespace kind = database::kind;
using dbtest::RegistryHome;

// A moment in March 2024, in UTC so that the time zone of the machine cannot shift it.
QDateTime At(int day, int hour, int minute = 0) { return QDateTime(QDate(2024, 3, day), QTime(hour, minute), Qt::UTC); }

TEST(Queries, TheLastStoredRecordOfEachKindFillsItsColumn) {
  RegistryHome home;
  ASSERT_TRUE(home.Register("123456"));
  home.Append(kind::nHour, "t123456", {{6, 122}, {7, "04.03.2024"}, {8, "12:00"}});
  home.Append(kind::nHour, "t123456", {{6, 123}, {7, "04.03.2024"}, {8, "13:00"}});
  home.Append(kind::nDay, "t123456", {{6, 12345678901LL}, {7, "03.03.2024"}, {8, "10:00"}});
  home.Append(kind::nMeas, "t123456", {});
  auto& last = home.ctx().Part<database::LastRecords>().LastRecBD;
  // Marks every cell, so that a column the read fails to clear is seen as stale instead of passing
  // as empty.
  for (auto& row : last) row.fill("stale");

  database::FindCorMesk(home.ctx(), "t123456");
  database::RdLastRecsBD(home.ctx());
  EXPECT_EQ(last[0][0], "t123456");
  // Rows 0 to 3 of a column are identifier, record number, date and time. Of the two hourly rows
  // the later one, 123, is taken and padded to five digits.
  EXPECT_EQ(last[1][0], "00123");
  EXPECT_EQ(last[2][0], "04.03.2024");
  EXPECT_EQ(last[3][0], "13:00:00");
  EXPECT_EQ(last[1][1], "1234567890");  // cut to 10 characters
  for (int col : {2, 3, 4, 5, 6})  // no rows stored: the column is empty
    for (int row = 0; row < 4; ++row) EXPECT_EQ(last[row][col], "") << row << "/" << col;
  EXPECT_EQ(last[0][7], "t123456");     // the measurements keep only the identifier
  EXPECT_EQ(last[1][7], "");
  EXPECT_EQ(home.ctx().Part<polling::PollFlags>().PollTaskFlags, "010000000000");
  // The hourly record of 4 March 13:00 is later than the daily one of 3 March 10:00, so it decides
  // the result.
  EXPECT_EQ(database::CalcLastStoredDT(home.ctx()), At(4, 13));
  // The tables are closed again, but the measurements'.
  EXPECT_FALSE(home.ts().Of(kind::nHour).T.Active());
  EXPECT_TRUE(home.ts().Of(kind::nMeas).T.Active());
}

TEST(Queries, GroupPollsTakeTheGroupsTaskFlagsAndNewerCorrectorsNoOlderAlarmColumn) {
  RegistryHome home;
  ASSERT_TRUE(home.Register("123456", QString(24, '1')));
  home.Append(kind::Alarm, "t123456", {{6, 5}, {7, "06.03.2024"}, {8, "00:00"}});
  polling::PollFlags& poll = home.ctx().Part<polling::PollFlags>();
  poll.GroupTaskFlags = "00100";
  database::FindCorMesk(home.ctx(), "t123456");
  const struct {
    // Modes 0 and 1 poll by the corrector's own flags, registered as 24 ones and expected back as
    // 20; modes 2 and 3 take the group's text as it is, here only five characters.
    quint8 mode;
    QString flags;
  } modes[] = {{0, QString(20, '1')}, {1, QString(20, '1')}, {2, "00100"}, {3, "00100"}};
  for (const auto& m : modes) {
    poll.PollMode = m.mode;
    database::RdLastRecsBD(home.ctx());
    // The mode is cast to int because a quint8 would be printed as a character.
    EXPECT_EQ(poll.PollTaskFlags, m.flags) << int(m.mode);
  }
  auto& last = home.ctx().Part<database::LastRecords>().LastRecBD;
  EXPECT_EQ(last[1][4], "00005");
  EXPECT_EQ(database::CalcLastStoredDT(home.ctx()), At(6, 0));

  // A corrector of the newer type lists its two alarm tables; the older alarm column of the
  // corrector before it does not stay.
  home.ctx().Part<params::ModelProfile>().NewCorFlag = 1;
  database::RdLastRecsBD(home.ctx());
  for (int row = 0; row < 4; ++row) EXPECT_EQ(last[row][4], "") << row;
  EXPECT_TRUE(home.ts().Of(kind::nAlarmD).Q.Active());
  EXPECT_TRUE(home.ts().Of(kind::nAlarmH).Q.Active());
  // The alarm of 6 March is still in its table, but with its column empty no stored record counts
  // and the zero date comes back.
  EXPECT_EQ(database::CalcLastStoredDT(home.ctx()), shell::ZeroDateTime());
}

TEST(Queries, AnUnknownIdentifierIsNotFoundAndNamesNoTable) {
  RegistryHome home;
  ASSERT_TRUE(home.Register("123456"));
  EXPECT_TRUE(database::SelCorBD(home.ctx(), "t123456"));
  EXPECT_FALSE(database::SelCorBD(home.ctx(), "t654321"));
  EXPECT_TRUE(home.ts().Of(kind::Mesk).Q.Active());
  // Not found means an open query without rows, not a closed one.
  EXPECT_EQ(home.ts().Of(kind::Mesk).Q.RecordCount(), 0);
  EXPECT_FALSE(database::SelCorBD(home.ctx(), ""));

  auto& last = home.ctx().Part<database::LastRecords>().LastRecBD;
  last[0][0] = "stale";
  // An identifier with a path in it must not reach a table, even though it ends in a registered
  // one: the column is cleared and, as checked below, no file appears in the nOper folder.
  database::SelCorLast_nHour(home.ctx(), "..\\t123456");
  EXPECT_EQ(last[0][0], "");
  EXPECT_FALSE(database::SelRange_nOper(home.ctx(), "..\\t123456", "01.03.2024", "31.03.2024"));
  EXPECT_FALSE(QDir(home.Path("nOper")).entryList(QDir::Files).size() > 0);
}

TEST(Queries, APeriodSelectionTakesBothBounds) {
  struct Kind {
    quint32 bit;
    // The date-time sits in a different field in each kind, so the number is used both to append
    // the rows and to read the result.
    int dateField;
    bool (*select)(shell::AppContext&, const QString&, const QString&, const QString&);
  };
  const Kind kinds[] = {{kind::nMeas, 5, database::SelRange_nMeas},
                        {kind::nSpec, 11, database::SelRange_nSpec},
                        {kind::nOper, 14, database::SelRange_nOper}};
  for (const Kind& k : kinds) {
    RegistryHome home;
    // One row lies a minute before the period and one a minute after it; the two rows on the
    // bounds and the one between them make the three expected.
    for (const QDateTime& t : {At(3, 23, 59), At(4, 0), At(4, 12), At(5, 0), At(5, 0, 1)})
      home.Append(k.bit, "t123456", {{k.dateField, t}});
    ASSERT_TRUE(k.select(home.ctx(), "t123456", "04.03.2024 00:00", "05.03.2024 00:00")) << k.bit;
    // A reference to the kind's own query, so each later selection shows through it without
    // fetching it again.
    const database::QueryBD& q = home.ts().Of(k.bit).Q;
    ASSERT_EQ(q.RecordCount(), 3) << k.bit;
    EXPECT_EQ(q.Value(k.dateField).toDateTime(), At(4, 0));
    EXPECT_TRUE(home.ts().Of(k.bit).T.Active());
    // A bound without a time stands for midnight: the rows of 00:00 and 12:00 are found.
    EXPECT_TRUE(k.select(home.ctx(), "t123456", "04.03.2024", "04.03.2024 12:00"));
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_FALSE(k.select(home.ctx(), "t123456", "06.03.2024", "07.03.2024")) << k.bit;
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
    // Text that is not a date is refused with a message, whereas the empty period above returned
    // false silently.
    EXPECT_FALSE(k.select(home.ctx(), "t123456", "04.03.2024\" or 1=1 --", "05.03.2024"));
    EXPECT_EQ(home.ui().messages.size(), 1);
  }
}

TEST(Queries, TheDeviceListShowsEveryRegisteredCorrectorWithItsTick) {
  RegistryHome home;
  shell::CorCheckList& list = home.ctx().Part<shell::CorCheckList>();
  list.Add("old item", true);
  // With no corrector registered the list is still emptied of what it held before.
  database::FillCorCheckList(home.ctx());
  EXPECT_EQ(list.Count(), 0);

  // Set before both registrations, so that the loop at the end can show that no list item gives
  // the password away.
  home.ctx().Part<database::LinkCfgState>().EdLinkCfg[database::kLinkCfgPassword] = "S3cr3t";
  ASSERT_TRUE(home.Register("123456", "100000000000"));
  home.ctx().Part<params::ModelProfile>().ModelName = QStringLiteral(u"ТАВО-1.02");
  // One character longer than the list column: the second item below shows 32 of the 33.
  home.ctx().Part<database::LinkCfgState>().EdLinkCfg[0] = QString(33, u'в');
  ASSERT_TRUE(database::AddCorMesk(home.ctx()));  // replaces the owner of the second
  // Both rows carry the identifier t123456; the first item is the one expected without a tick
  // afterwards.
  database::SetMeskField(home.ctx(), "t123456", "0", 24);
  database::FillCorCheckList(home.ctx());
  ASSERT_EQ(list.Count(), 2);
  const QString first = QStringLiteral(u"ТАВО-2.01   №123456  cfg0") + QString(28, ' ') + QString(8, ' ') + "t123456";
  EXPECT_EQ(list.Item(0), first);
  // Model 12, number sign and serial 7, gap 2, the text padded to 32, gap 8 and identifier 7 make
  // 68 characters.
  EXPECT_EQ(list.Item(0).size(), 68);
  EXPECT_FALSE(list.Checked(0));
  const QString second = QStringLiteral(u"ТАВО-1.02   №123456  ") + QString(32, u'в') + QString(8, ' ') + "t123456";
  EXPECT_EQ(list.Item(1), second);
  EXPECT_TRUE(list.Checked(1));
  for (const QString& item : list.Items()) EXPECT_FALSE(item.contains("S3cr3t"));
  EXPECT_TRUE(home.ts().Of(kind::Mesk).Q.Active());
  EXPECT_EQ(home.ts().Of(kind::Mesk).Q.RecordCount(), 2);
}

TEST(Queries, ListingsKeepTheStoredOrderAfterAMiddleRowIsDeleted) {
  RegistryHome home;
  for (const char* serial : {"111111", "222222", "333333"}) ASSERT_TRUE(home.Register(serial));
  database::FindCorMesk(home.ctx(), "t222222");
  database::KindTables& k = home.ts().Of(kind::Mesk);
  k.Dat.Bind(&k.T);
  ASSERT_TRUE(k.T.Open());
  k.T.Last();
  k.T.Prior();
  // Guards the deletion: from the last of three rows one step back has to be the middle one.
  ASSERT_EQ(k.T.Text(2), "t222222");
  ASSERT_TRUE(k.T.Delete());
  // Closed before the next registration, which writes to the same registry table.
  home.ts().CloseTabBD(kind::Mesk);
  // This serial would come first if the rows were sorted by identifier, so finding it last proves
  // that stored order is kept and the freed place is not reused.
  ASSERT_TRUE(home.Register("000444"));

  const QStringList expected = {"t111111", "t333333", "t000444"};
  EXPECT_EQ(shell::ReadTextLines(home.Path("Current\\SynCor.000")), expected);
  EXPECT_TRUE(home.Read("Current\\SynCor.000").endsWith("t000444\r\n"));
  ASSERT_TRUE(database::SelAllMesk(home.ctx()));
  QStringList listed;
  database::QueryBD& q = k.Q;
  for (q.First(); !q.Eof(); q.Next()) listed << q.Text(2);
  EXPECT_EQ(listed, expected);
  database::FindCorMesk(home.ctx(), "t999999");  // not there: the query stands on the last row
  EXPECT_EQ(database::DBText_kIdentif(home.ctx()), "t000444");
}

TEST(Queries, TheOrganisationFieldsFollowTheParametersWindowWhereTheyDiffer) {
  RegistryHome home;
  home.InHand("111111", QStringLiteral(u"Первая"), QStringLiteral(u"Общая ветка"));
  ASSERT_TRUE(database::AddCorMesk(home.ctx()));
  home.InHand("222222", QStringLiteral(u"Вторая"), QStringLiteral(u"Своя ветка"), 3);
  ASSERT_TRUE(database::AddCorMesk(home.ctx()));
  // The corrector now shows the first one's branch: every field is compared with the row of
  // the identifier, not with the first row of the list a change leaves behind.
  home.InHand("222222", QStringLiteral(u"Третья"), QStringLiteral(u"Общая ветка"), 9);
  database::UpdCorOrgFields(home.ctx(), "t222222");
  // Rows 1 and 2 are the two correctors in the order they were added.
  const QVariantMap row = home.Registry()[2];
  EXPECT_EQ(row.value("kNameOrg").toString(), QStringLiteral(u"Третья"));
  // Compared with row 1 the branch would look unchanged and the old text would stay; compared with
  // its own row it differs and is written.
  EXPECT_EQ(row.value("kNameTube").toString(), QStringLiteral(u"Общая ветка"));
  EXPECT_EQ(row.value("kArdMesk").toString(), "9");
  EXPECT_EQ(home.Registry()[1].value("kNameOrg").toString(), QStringLiteral(u"Первая"));

  // An identifier that is not registered must leave the whole registry as it was.
  const QList<QVariantMap> before = home.Registry();
  database::UpdCorOrgFields(home.ctx(), "t333333");
  EXPECT_EQ(home.Registry(), before);
}

TEST(Queries, TheHeatEnergyTablesOfEveryRegisteredCorrectorAreMade) {
  RegistryHome home;
  for (const char* serial : {"111111", "222222"}) ASSERT_TRUE(home.Register(serial));
  // One table exists with a row before the call, to show that only missing tables are made.
  home.Append(kind::Ed, "t111111", {{6, 7}});
  database::CreateEdEmAll(home.ctx());
  for (const char* file : {"Ed\\e_t111111.db", "Ed\\e_t222222.db", "Em\\z_t111111.db", "Em\\z_t222222.db"})
    EXPECT_TRUE(home.Exists(file)) << file;
  // The placeholder row and the appended one.
  EXPECT_EQ(dbtest::RawRows(home.Path("Ed\\e_t111111.db"), "Ed").size(), 2);  // kept as it was
  // The registry's own placeholder row must not get a table named after its identifier 0.
  EXPECT_FALSE(home.Exists("Ed\\e_0.db"));
  for (quint32 bit : {kind::Mesk, kind::Ed, kind::Em}) EXPECT_FALSE(home.ts().Of(bit).T.Active()) << bit;
}

TEST(Queries, FlagsAndUnits) {
  // Positions count from 1. Position 0 and one past the end are unset, and a character other than
  // 0, such as X, counts as set.
  EXPECT_TRUE(database::FlagCharSet(2, "0100"));
  EXPECT_FALSE(database::FlagCharSet(1, "0100"));
  EXPECT_FALSE(database::FlagCharSet(5, "0100"));
  EXPECT_FALSE(database::FlagCharSet(0, "1"));
  EXPECT_TRUE(database::FlagCharSet(3, "00X"));
  RegistryHome home;
  EXPECT_EQ(database::VolUnitText(home.ctx()), QStringLiteral(u"м.куб"));
}

TEST(Bookkeeping, ArchiveFlagsFromThePresenceOfTheCorrectorsArchives) {
  RegistryHome home;
  database::WriteState& b = home.ctx().Part<database::WriteState>();
  auto& present = home.ctx().Part<devlink::ClassicLink>().ArcPresentCor;
  present.fill(0);
  present[2] = present[5] = 1;
  b.DataSrcKind = database::src::CableRead;  // a cable read asks for what the corrector has
  database::SetWrTaskFlags(home.ctx());
  // Index n of the presence array answers to the nth character, counted from 1: entries 2 and 5
  // set the second and fifth of eleven.
  EXPECT_EQ(b.ArcFlagsRd, "01001000000");
  present.fill(1);
  b.ArcFlagsRd.clear();  // a text too short is filled first
  database::SetArcFlagsFromCor(home.ctx());
  // Even with every archive present, characters 1, 7, 8 and 10 stay 0, as no presence entry sets
  // them.
  EXPECT_EQ(b.ArcFlagsRd, "01111100101");
  // A mixed text to start from, so that the result shows each character set, whatever it was.
  b.ArcFlagsRd = "10000011110";
  database::SetArcFlagsAll(home.ctx());
  EXPECT_EQ(b.ArcFlagsRd, "11111111111");
  // Any nonzero number gives the character 1, not its own digit.
  EXPECT_EQ(database::BoolToCh01(7), '1');
  EXPECT_EQ(database::BoolToCh01(0), '0');
}

}  // namespace
