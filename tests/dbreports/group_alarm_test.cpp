#include <gtest/gtest.h>

#include "bodies_fixture.h"
#include "cor_par_file.h"
#include "database/param_file.h"
#include "dbreports/group_alarm/group_alarm_period.h"
#include "dbreports/group/select_state.h"
#include "dbreports/group_alarm/group_alarm_step.h"
#include "dbreports/group_alarm/group_alarm_table.h"
#include "params/model_profile.h"
#include "polling/group_lists.h"
#include "reports/alarm_items.h"
#include "reports/alarm_mask.h"
#include "reports/bd_report_hooks.h"
#include "reports/wait_pr.h"
#include "reports/wait_pr_record.h"
#include "shell/dates.h"

namespace {

using namespace dbreportstest;
namespace mesk = database::mesk;

QDateTime AtMin(int day, int hour, int minute) { return QDateTime(QDate(2024, 3, day), QTime(hour, minute), Qt::UTC); }

// Alarm codes as the device's alarm word: codes 1, 3, 15 and 16.
constexpr const char* kCode1 = "0001";
constexpr const char* kCode3 = "0004";
constexpr const char* kCode15 = "4000";
constexpr const char* kCode16 = "8000";

const QString kOrg30 = QStringLiteral(u"ТОВ Газорозподільна мережа №12");  // 30 characters
const QString kBranch20 = QStringLiteral(u"Котельня вул. Садова");          // 20 characters

// The group alarm table over a group grid of correctors whose parameter files and alarm tables
// the program made (SQLite files through Qt SQL), the report period 01.03.2024 10:00 to 12:00,
// codes 1, 3 and 16 chosen.
class GroupAlarm : public ::testing::Test {
 protected:
  GroupAlarm() {
    SetPeriod("01.03.2024", "10:00", "01.03.2024", "12:00");
    Mask(0x8005, 0);
  }
  void SetPeriod(const char* d1, const char* t1, const char* d2, const char* t2) {
    db.rec().SetText(R::DatePickerBeg, QString::fromLatin1(d1));
    db.rec().SetText(R::TimePickerBeg, QString::fromLatin1(t1));
    db.rec().SetText(R::DatePickerEnd, QString::fromLatin1(d2));
    db.rec().SetText(R::TimePickerEnd, QString::fromLatin1(t2));
  }
  void Mask(quint16 word, quint8 allCorr) {
    auto& m = db.ctx().Part<reports::AlarmMask>();
    m.AlarmMaskWord = word;
    m.MaskAllCorr = allCorr;
  }
  void Alarm(const QString& ident, const QDateTime& t, const QVariant& date, const char* cur, const char* prev) {
    db.Append(kind::Alarm, ident, {{7, date}, {8, t.time()}, {9, cur}, {10, prev}, {13, t}});
  }
  void Grid(const QStringList& idents) {
    shell::GridModel& g = db.ctx().Part<polling::ListGrCor>().StringGrid_ListCorr;
    g.SetRowCount(int(idents.size()) + 1);
    for (int i = 0; i < idents.size(); ++i) g.SetCell(1, i + 1, idents[i]);
  }
  // A: codes 1 (at the begin) and 3 (previous word, at the end time); a code 16 record at 09:00
  // and one after the end are outside. B: a code 16 record with an invalid date and a code 15
  // record. Both with parameter files.
  void TwoCorrectors() {
    WriteCorParFile(db.ctx(), QStringLiteral("t000101"), QStringLiteral("000101"), kOrg30, kBranch20);
    WriteCorParFile(db.ctx(), QStringLiteral("t000102"), QStringLiteral("000102"));
    Alarm(QStringLiteral("t000101"), AtMin(1, 9, 0), QDate(2024, 3, 1), kCode16, "0000");
    Alarm(QStringLiteral("t000101"), AtMin(1, 10, 0), QDate(2024, 3, 1), kCode1, "0000");
    Alarm(QStringLiteral("t000101"), AtMin(1, 12, 0), QDate(2024, 3, 1), "0000", kCode3);
    Alarm(QStringLiteral("t000101"), AtMin(1, 12, 1), QDate(2024, 3, 1), kCode16, "0000");
    Alarm(QStringLiteral("t000102"), AtMin(1, 11, 0), QString(), kCode16, "0000");
    Alarm(QStringLiteral("t000102"), AtMin(1, 11, 30), QDate(2024, 3, 1), kCode15, "0000");
    Grid({QStringLiteral("t000101"), QStringLiteral("t000102")});
  }
  QStringList Rows() {
    EXPECT_TRUE(dbreports::StartGroupAlarmPeriod(db.ctx()));
    return db.Run([this] { dbreports::StepGrAlarmRep(db.ctx()); });
  }
  dbreports::SelectState& state() { return db.ctx().Part<dbreports::SelectState>(); }

  BodiesDb db;
};

// The model of version V47a.
const QString kModel = QStringLiteral(u"МЕСК-1.02Р");
const QString kHead = QStringLiteral(u"|корректор   | N    |организация              |ветка          |01|03|16|");
QString Lead(const QString& serial, const QString& org, const QString& branch) {
  return C(kModel, 12) + C(serial, 6) + C(org, 25) + C(branch, 15);
}

// The codes chosen give their head cells in ascending order, code 15 never; without a code the
// header has no code cell.
TEST_F(GroupAlarm, TheHeaderHasACellPerChosenCode) {
  const QString rule = shell::TableRuleLine(int(kHead.size()));
  Mask(0xC005, 0);  // codes 1, 3, 15 and 16
  EXPECT_EQ(db.Run([this] { dbreports::PrGrAlarmHead(db.ctx()); }), (QStringList{rule, kHead, rule}));
  Mask(0, 0);
  const QString bare = QStringLiteral(u"|корректор   | N    |организация              |ветка          |");
  EXPECT_EQ(db.Run([this] { dbreports::PrGrAlarmHead(db.ctx()); }).value(1), bare);
}

// The period takes 10:00 and the end time in and 09:00 out; a record with an invalid date and a
// code that is not chosen add nothing, so without "every corrector" only A has a row. The
// enterprise is cut to 25 characters, the branch to 15.
TEST_F(GroupAlarm, RowsOfTheCorrectorsWithAChosenCode) {
  TwoCorrectors();
  const QString rowA = Lead(QStringLiteral("000101"), kOrg30.left(25), kBranch20.left(15)) + QStringLiteral("|* |* |- |");
  auto& wait = db.ctx().Part<reports::WaitPrRecord>();
  wait.GaugeMax = 2;
  EXPECT_EQ(Rows(), Framed(rowA));
  EXPECT_EQ(db.ctx().Part<reports::CorReportState>().GrAlarmAnyRec, 1);
  EXPECT_EQ(state().SelCorRow, 3);
  EXPECT_EQ(wait.Value(reports::WaitPrRecord::Gauge_StepPrn), 2);

  Mask(0x8005, 1);
  const QString rowB = Lead(QStringLiteral("000102"), QStringLiteral(u"ООО Газ"), QStringLiteral("B")) +
                       QStringLiteral("|- |- |- |");
  EXPECT_EQ(Rows(), Framed(rowA) + Framed(rowB));
}

// A begin after the end is no period, nor is a date that does not read; a time with seconds
// is taken to the minute.
TEST_F(GroupAlarm, ThePeriodOfThePickers) {
  SetPeriod("01.03.2024", "10:00:45", "02.03.2024", "9:30");
  state().SelCorRow = 7;
  EXPECT_TRUE(dbreports::StartGroupAlarmPeriod(db.ctx()));
  EXPECT_EQ(state().SelBeg, shell::ProgDateTime(QDate(2024, 3, 1), QTime(10, 0)));
  EXPECT_EQ(state().SelEnd, shell::ProgDateTime(QDate(2024, 3, 2), QTime(9, 30)));
  EXPECT_EQ(state().GrRowTime, state().SelBeg);
  EXPECT_EQ(state().SelCorRow, 1);

  const struct {
    const char *d1, *t1, *d2, *t2;
    bool valid;
  } cases[] = {
      {"01.03.2024", "10:00", "01.03.2024", "10:00", true},
      {"01.03.2024", "10:01", "01.03.2024", "10:00", false},
      {"02.03.2024", "00:00", "01.03.2024", "23:59", false},
      {"31.02.2024", "10:00", "01.03.2024", "10:00", false},
      {"01.03.2024", "", "01.03.2024", "10:00", false},
  };
  for (const auto& c : cases) {
    SetPeriod(c.d1, c.t1, c.d2, c.t2);
    EXPECT_EQ(dbreports::GetRepPeriodBD(db.ctx()), c.valid) << c.d1 << " " << c.t1 << " - " << c.d2 << " " << c.t2;
  }
}

// Through the mask window: a begin after the end is refused with its message, the window stays
// closed.
TEST_F(GroupAlarm, TheMaskWindowRefusesABadPeriod) {
  SetPeriod("02.03.2024", "10:00", "01.03.2024", "10:00");
  EXPECT_FALSE(reports::ShowMaskAl(db.ctx()));
  EXPECT_EQ(db.ui().messages, QStringList{QStringLiteral("Ошибка выбранного периода!!!")});
  EXPECT_TRUE(db.ui().opened.isEmpty());
}

// A model name longer than its cell widens the row and its rule.
TEST_F(GroupAlarm, ALongModelWidensRowAndRule) {
  db.InHand(QStringLiteral("000101"), QStringLiteral(u"ООО Газ"), QStringLiteral("B"));
  db.ctx().Part<params::ModelProfile>().ModelName = QStringLiteral(u"ТАВО-2.01ВЧ-EX");  // 14 characters
  db.ctx().Part<reports::AlarmState>().AlarmWordGr = 0x8000;
  const QStringList lines = db.Run([this] { dbreports::PrGrAlarmRow(db.ctx()); });
  const QString row = QStringLiteral(u"|ТАВО-2.01ВЧ-EX|000101|ООО Газ                  |B              |- |- |* |");
  EXPECT_EQ(lines, Framed(row));
  EXPECT_EQ(row.size(), kHead.size() + 2);
}

// A corrector of the grid without its parameter file stops the table there with the message
// naming it; the rows before it stay.
TEST_F(GroupAlarm, AMissingParameterFileStopsTheTable) {
  TwoCorrectors();
  db.Registry(QStringLiteral("t000103"), {{mesk::kSerialNum, QStringLiteral("000103")}, {mesk::kTypeMesk, QStringLiteral(u"ТАВО-1.01")}});
  Grid({QStringLiteral("t000101"), QStringLiteral("t000103"), QStringLiteral("t000102")});
  Mask(0x8005, 1);
  const QStringList lines = Rows();
  EXPECT_EQ(lines.size(), 2);
  EXPECT_EQ(db.ui().messages, QStringList{QStringLiteral(u"Внимание!!! Нет файла параметров для корректора - ТАВО-1.01 N000103")});
  EXPECT_EQ(db.ctx().Part<reports::ReportState>().RepStopFlag, 1);
  EXPECT_EQ(state().SelCorRow, 2);
}

// The progress window's tAlarmGr with the registered slots: no code chosen and not every
// corrector listed writes the header without code cells and the line that no records were.
TEST_F(GroupAlarm, NoCodeAndNotEveryCorrectorGivesTheNoRecordLine) {
  TwoCorrectors();
  Mask(0, 0);
  db.ctx().Part<reports::BdReportHooks>().BuildRepTitleBD = [this] { reports::WrRepLine(db.ctx(), QStringLiteral("TITLE")); };
  ASSERT_TRUE(dbreports::StartGroupAlarmPeriod(db.ctx()));
  const QString bare = QStringLiteral(u"|корректор   | N    |организация              |ветка          |");
  const QString rule = shell::TableRuleLine(int(bare.size()));
  EXPECT_EQ(db.Run([this] { reports::WaitPrAlarmGrTick(db.ctx()); }),
            (QStringList{rule, bare, rule, QStringLiteral(u" **записей не было**"), QString(), QStringLiteral("TITLE")}));
}

}  // namespace
