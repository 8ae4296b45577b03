// The removal of a corrector's data on real table files made by the program (read back
// through Qt SQL with its SQLite driver) and group files of the console.
#include <gtest/gtest.h>

#include "database/bdmesk_state.h"
#include "database/book_q.h"
#include "database/erase_cor.h"
#include "database/queries.h"
#include "database/registry_fixture.h"
#include "locked_folder.h"
#include "params/model_profile.h"
#include "polling/group_erase.h"
#include "shell/check_list_model.h"

namespace {

namespace kind = database::kind;
// The identifiers are "t" followed by the serial registered in EraseHome. The checks pair the two:
// what belongs to kGone must go, and its counterpart for kKept must stay.
const QString kGone = QStringLiteral("t123456");
const QString kKept = QStringLiteral("t654321");

// Group lines as stored: one of another corrector with a byte code page 1251 leaves
// unassigned, a line ended by LF alone, and a last line without an end.
const QByteArray kGroup1 = QByteArray("1*header line\r\n") + "3*ТАВО-2.01 №123456 xx   t123456\r\n" +
                           "3*ТАВО-2.01 №654321 \x98\xff  t654321\r\n" + "2*lf only\n" + "3*again    t123456\r\n" +
                           "3*tail without end t654321";
// This is kGroup1 less its two "3*" lines ending in t123456. The odd bytes, the lone LF and the
// missing last line end must come through unchanged, which would fail if the rewrite decoded the
// text or evened out the line ends.
const QByteArray kGroup1Kept = QByteArray("1*header line\r\n") + "3*ТАВО-2.01 №654321 \x98\xff  t654321\r\n" +
                               "2*lf only\n" + "3*tail without end t654321";
// The second line names the identifier but starts with "4*", so a plain search for t123456 would
// remove too much.
const QByteArray kGroup2 = "3*one   t123456\r\n4*t123456 not a device line\r\n";

// A program folder with two registered correctors, their table files and group files, left ready
// for the first erase step. Tests change the prepared record or lock a folder before they call
// Run.
class EraseHome : public dbtest::RegistryHome {
 public:
  EraseHome() {
    EXPECT_TRUE(Register("123456"));
    EXPECT_TRUE(Register("654321"));
    // The group-file part of the removal belongs to the polling code and has to be registered with
    // the context before the steps run.
    polling::RegisterGroupErase(ctx());
    // Opening a table creates its file, which is what the later existence checks rely on. The two
    // alarm kinds are included because their fate depends on the corrector's type.
    for (quint32 bit : {kind::nHour, kind::nDay, kind::nMon, kind::nChang, kind::Alarm, kind::nOper, kind::nSpec,
                        kind::nMeas, kind::Ed, kind::Em, kind::nAlarmD, kind::nAlarmH})
      for (const QString& id : {kGone, kKept}) database::OpenTabBD(ctx(), bit, id);
    database::OpenTab_BookQ(ctx(), kGone);
    // Side files are planted next to the tables: a ".val" file that replaces the last three
    // characters of the table's path, and a "-journal" file that is appended to the full name.
    Write(Rel(kind::nHour, kGone).chopped(3) + ".val", "v");
    Write(Rel(kind::nDay, kGone) + "-journal", "j");
    Write("Param\\p_t123456.000", "p");
    Write("Param\\p_t654321.000", "p");
    // Besides g1 and g2 the index holds a line that names a path and a line whose file does not
    // exist. The removal has to get past both without a message and still reach g2.
    Write("Group\\name_G.000", "0/g1/Юг\r\n0/..\\\\x/Чужой\r\n1/g2/Север\r\n0/missing/Нет\r\n");
    Write("Group\\g1", kGroup1);
    Write("Group\\g2", kGroup2);
    database::FindCorMesk(ctx(), kGone);
    // The record tells the steps which corrector to remove and where to begin; ErCorStep must be 0
    // for a full run.
    rec().EraseIdent = kGone;
    rec().ErCorStep = 0;
  }
  // The result of FindKind is dereferenced at once, so the bit must be one of the known kinds.
  static QString Rel(quint32 bit, const QString& id) { return database::TableRelPath(*database::FindKind(bit), id); }
  database::BDmeskRecord& rec() { return ctx().Part<database::BDmeskRecord>(); }
  // Ticks of Timer_EraseCor until the window would close; the steps that ran.
  int Run() {
    // Only calls that return true are counted, so a removal refused on its first call gives 0 and
    // a complete one gives kEraseLastStep. The limit of 100 ends the loop if the steps never
    // finish.
    int ticks = 0;
    while (database::EraseStep(ctx()) && ticks < 100) ++ticks;
    return ticks;
  }
  QStringList Idents() {
    QStringList ids;
    for (const QVariantMap& r : Registry()) ids << r.value("kIdentif").toString();
    return ids;
  }
};

// The tables that go for a corrector of the older type. nAlarmD and nAlarmH are left out, as their
// files are not removed for that type; BookQ is checked apart because it is opened for kGone
// alone.
const quint32 kOlderKinds[] = {kind::nHour, kind::nDay, kind::nMon, kind::nChang, kind::Alarm, kind::nOper,
                               kind::nSpec, kind::nMeas, kind::Ed,  kind::Em};

TEST(EraseCor, EveryFileRowAndGroupLineOfTheCorrectorGoesAndNothingElse) {
  EraseHome home;
  EXPECT_EQ(home.Run(), database::kEraseLastStep);
  EXPECT_EQ(home.ctx().Part<database::EraseCorState>().Label_ErCor, QStringLiteral(u"Удаление данных корректора ТАВО-2.01   №123456"));
  EXPECT_EQ(home.ctx().Part<database::EraseCorState>().Gauge_EraseDataCor, database::kEraseLastStep);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("\n").toStdString();
  EXPECT_TRUE(home.ui().questions.isEmpty()) << "no second question";
  for (quint32 bit : kOlderKinds) {
    EXPECT_FALSE(home.Exists(EraseHome::Rel(bit, kGone))) << database::FindKind(bit)->name;
    EXPECT_TRUE(home.Exists(EraseHome::Rel(bit, kKept))) << database::FindKind(bit)->name;
  }
  EXPECT_FALSE(home.Exists(EraseHome::Rel(kind::BookQ, kGone)));
  EXPECT_FALSE(home.Exists(EraseHome::Rel(kind::nHour, kGone).chopped(3) + ".val"));
  EXPECT_FALSE(home.Exists(EraseHome::Rel(kind::nDay, kGone) + "-journal"));
  EXPECT_TRUE(home.Exists(EraseHome::Rel(kind::nAlarmD, kGone))) << "an older-type corrector keeps no newer alarms";
  EXPECT_FALSE(home.Exists("Param\\p_t123456.000"));
  EXPECT_TRUE(home.Exists("Param\\p_t654321.000"));
  // The registry also holds a row "0", which is no corrector of this test and must outlive the
  // removal.
  EXPECT_EQ(home.Idents(), (QStringList{"0", kKept}));
  EXPECT_EQ(home.Read("Group\\g1"), kGroup1Kept);
  EXPECT_EQ(home.Read("Group\\g2"), QByteArray("4*t123456 not a device line\r\n"));
  // A successful rewrite must not leave a copy that still contains the removed lines.
  EXPECT_FALSE(home.Exists("Group\\g1.bak"));
  // The registry keeps two rows but the console shows one entry: the row "0" is not listed.
  EXPECT_EQ(home.ctx().Part<shell::CorCheckList>().Count(), 1) << "the console lists the others again";
}

// The newer type's own tables (h_ d_ m_ c_ o_ s_ i_) go with the rest, so a corrector
// registered again under the identifier starts empty.
TEST(EraseCor, ANewerTypeCorrectorLosesItsAlarmsAndEveryTableOfItsType) {
  const quint32 newerKinds[] = {kind::Hour, kind::Day, kind::Mon, kind::Chang, kind::Oper, kind::Spec, kind::Meas};
  EraseHome home;
  // The constructor opens only the other set of tables, so these are created here. The assertion
  // that they exist keeps the later checks from passing on files that were never there.
  for (quint32 bit : newerKinds)
    for (const QString& id : {kGone, kKept}) database::OpenTabBD(home.ctx(), bit, id);
  home.Write(EraseHome::Rel(kind::Hour, kGone).chopped(3) + ".val", "v");
  for (quint32 bit : newerKinds) ASSERT_TRUE(home.Exists(EraseHome::Rel(bit, kGone))) << database::FindKind(bit)->name;
  // With this flag set the alarm tables go as well; the test above leaves it alone and finds
  // nAlarmD still in place.
  home.ctx().Part<params::ModelProfile>().NewCorFlag = 1;
  EXPECT_EQ(home.Run(), database::kEraseLastStep);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("\n").toStdString();
  // nOper stands for the first set of tables: a newer type adds to what is removed and does not
  // replace it.
  for (quint32 bit : {kind::nAlarmD, kind::nAlarmH, kind::nOper}) EXPECT_FALSE(home.Exists(EraseHome::Rel(bit, kGone)));
  EXPECT_TRUE(home.Exists(EraseHome::Rel(kind::nAlarmD, kKept)));
  for (quint32 bit : newerKinds) {
    EXPECT_FALSE(home.Exists(EraseHome::Rel(bit, kGone))) << database::FindKind(bit)->name;
    EXPECT_TRUE(home.Exists(EraseHome::Rel(bit, kKept))) << database::FindKind(bit)->name;
  }
  EXPECT_FALSE(home.Exists(EraseHome::Rel(kind::Hour, kGone).chopped(3) + ".val"));
}

TEST(EraseCor, AGroupFileThatCannotBeWrittenStaysWhole) {
  EraseHome home;
  // Only the Group folder is locked, so the tables and the registry can still be changed. The lock
  // lasts until the end of the test.
  pollingtest::LockedFolder lock(home.Path("Group"));
  if (!lock.locked()) GTEST_SKIP() << "no folder can be locked here";
  home.Run();
  EXPECT_EQ(home.Read("Group\\g1"), kGroup1);
  EXPECT_EQ(home.Read("Group\\g2"), kGroup2);
  EXPECT_TRUE(home.ui().messages.contains(QStringLiteral(u"Ошибка! при записи файла ") + home.Path("Group\\g1")));
  // A failed group rewrite is reported but does not hold up the removal, so the registry row goes
  // all the same.
  EXPECT_EQ(home.Idents(), (QStringList{"0", kKept}));
}

TEST(EraseCor, AFileThatCannotBeDeletedStopsTheRemovalWithItsPath) {
  EraseHome home;
  // The tables go in the order nHour, nDay, nMon. Locking nDay therefore fails the run with one
  // table already deleted and the others not yet tried.
  pollingtest::LockedFolder lock(home.Path("nDay"));
  if (!lock.locked()) GTEST_SKIP() << "no folder can be locked here";
  EXPECT_LT(home.Run(), database::kEraseLastStep);
  // An assertion is needed here because first() must not be called on an empty list.
  ASSERT_FALSE(home.ui().messages.isEmpty());
  const QString journal = home.Path(EraseHome::Rel(kind::nDay, kGone) + "-journal");
  // The message names the table file, not the journal beside it, which must also still be there at
  // the end.
  EXPECT_EQ(home.ui().messages.first(), QStringLiteral(u"Ошибка при удалении файла ") + home.Path(EraseHome::Rel(kind::nDay, kGone)));
  EXPECT_FALSE(home.Exists(EraseHome::Rel(kind::nHour, kGone))) << "what came before stays deleted";
  EXPECT_TRUE(home.Exists(EraseHome::Rel(kind::nMon, kGone))) << "what comes after stays";
  EXPECT_EQ(home.Read("Group\\g1"), kGroup1);
  EXPECT_TRUE(QFile::exists(journal));
}

TEST(EraseCor, AnIdentifierThatMayNameNoFileDeletesNothing) {
  // A path, an identifier one digit short and an empty one. Each gets a fresh home, so a deletion
  // caused by one value cannot be hidden by the next.
  for (const QString& bad : {QStringLiteral("../t123456"), QStringLiteral("t12345"), QString()}) {
    EraseHome home;
    // The constructor has already looked up a valid corrector, so the steps must check EraseIdent
    // themselves: the first call has to refuse it, before any file is touched.
    home.rec().EraseIdent = bad;
    EXPECT_EQ(home.Run(), 0) << bad.toStdString();
    EXPECT_EQ(home.Idents(), (QStringList{"0", kGone, kKept}));
    for (quint32 bit : kOlderKinds) EXPECT_TRUE(home.Exists(EraseHome::Rel(bit, kGone)));
    EXPECT_EQ(home.Read("Group\\g1"), kGroup1);
    EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Ошибка!!! не определен корректор")});
  }
}

}  // namespace
