// Regeneration of the older tables from the newer-type tables, on real table files that the
// program makes and that the tests read back through Qt SQL with its SQLite driver.
#include <gtest/gtest.h>

#include <QTimer>

#include "database/regen_tables.h"
#include "registry_fixture.h"
#include "shell/check_list_model.h"

namespace {

using database::RegenKindDef;
using database::RegenKinds;
namespace kind = database::kind;
using dbtest::RawRows;

const QString kId = QStringLiteral("t123456");

class RegenHome : public dbtest::RegistryHome {
 public:
  RegenHome() { EXPECT_TRUE(Register("123456")); }

  QString File(quint32 bit, const QString& stage = {}) const {
    return Path(database::TableRelPath(*database::FindKind(bit), kId)) + stage;
  }
  QList<QVariantMap> Rows(quint32 bit) const { return RawRows(File(bit), database::FindKind(bit)->name); }
  database::RegenState& st() { return ctx().Part<database::RegenState>(); }
  void Run() {
    st().RegenStop = 0;
    database::RegenAllCors(ctx());
  }

  // Rows of a newer-type table: record number i in field 6 (a device time for the hourly
  // table, where field 6 is a number too), a date-time at midnight in the first row.
  void Fill(quint32 newer, int rows) {
    for (int i = 1; i <= rows; ++i) {
      QMap<int, QVariant> f{{5, QDateTime(QDate(2024, 3, i % 28 + 1), i == 1 ? QTime(0, 0) : QTime(13, 0, i % 60))}};
      if (newer != kind::Meas) f.insert(6, i);
      else f.insert(6, QStringLiteral("p%1").arg(i));
      if (newer == kind::Hour)
        for (int n = 9; n <= 25; ++n)
          if (n != 18) f.insert(n, QStringLiteral("h%1_%2").arg(n).arg(i));
      Append(newer, kId, f);
    }
  }
};

// Every stored record of the older table after its placeholder carries the copied fields of
// the newer record of the same place as stored, and "0" in the fill range.
void ExpectCopied(RegenHome& home, const RegenKindDef& d, int rows) {
  const QList<QVariantMap> older = home.Rows(d.older), newer = home.Rows(d.newer);
  ASSERT_EQ(newer.size(), rows + 1);
  ASSERT_EQ(older.size(), rows + 1) << database::FindKind(d.older)->name;
  EXPECT_EQ(older[0].value(home.FieldName(d.older, 2)).toString(), "0");  // its own placeholder
  for (int r = 1; r <= rows; ++r) {
    for (int f = 2; f <= d.copiedTo; ++f)
      EXPECT_EQ(older[r].value(home.FieldName(d.older, f)).toString(), newer[r].value(home.FieldName(d.newer, f)).toString())
          << database::FindKind(d.older)->name << " row " << r << " field " << f;
    for (int f = d.zeroFrom; d.zeroFrom && f <= d.zeroTo; ++f)
      EXPECT_EQ(older[r].value(home.FieldName(d.older, f)).toString(), "0") << f;
  }
}

TEST(RegenTables, EachMissingOlderTableGetsTheNewerRowsInRecordOrder) {
  RegenHome home;
  const int rows[] = {3, 5, 2, 2, 2, 2, 2};
  for (int i = 0; i < 7; ++i) home.Fill(RegenKinds()[i].newer, rows[i]);
  home.ctx().Part<shell::CorCheckList>().Add("stale item");
  home.Run();
  EXPECT_EQ(home.ctx().Part<shell::CorCheckList>().Count(), 0) << "the console's list is emptied";
  EXPECT_EQ(home.st().GaugeMax, 1);
  for (int i = 0; i < 7; ++i) ExpectCopied(home, RegenKinds()[i], rows[i]);
  // The midnight date-time is copied whole, not cut to its date.
  EXPECT_EQ(home.Rows(kind::nHour)[1].value("hDateTime").toString(), "2024-03-02 00:00:00");
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("\n").toStdString();
  for (const RegenKindDef& d : RegenKinds()) EXPECT_FALSE(QFile::exists(home.File(d.older, ".part")));
}

TEST(RegenTables, ACorrectorWithEveryOlderTableIsPassedOverWithoutOpeningATable) {
  RegenHome home;
  for (const RegenKindDef& d : RegenKinds()) database::OpenTabBD(home.ctx(), d.older, kId);
  home.Run();
  for (const RegenKindDef& d : RegenKinds()) {
    EXPECT_FALSE(QFile::exists(home.File(d.newer))) << "no newer-type table was opened (or made)";
    EXPECT_EQ(home.Rows(d.older).size(), 1);
  }
}

TEST(RegenTables, APlaceholderOnlySourceGivesAPlaceholderOnlyTable) {
  RegenHome home;
  database::OpenTab_Hour(home.ctx(), kId);
  home.Run();
  const QList<QVariantMap> rows = home.Rows(kind::nHour);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].value("hIdentif").toString(), "0");
}

TEST(RegenTables, AnEmptyRegistryEndsAtOnce) {
  dbtest::RegistryHome home;
  home.ctx().Part<database::RegenState>().GaugeMax = 7;
  database::RegenAllCors(home.ctx());
  EXPECT_EQ(home.ctx().Part<database::RegenState>().GaugeMax, 0);
  EXPECT_FALSE(QDir(home.Path("nHour")).entryList(QDir::Files).size() > 0);
}

TEST(RegenTables, AStopLeavesNoFileForTheStoppedKindAndTheNextRunFillsIt) {
  RegenHome home;
  home.Fill(kind::Day, 1);
  home.Fill(kind::Hour, 40);
  // The stop is asked once the first kind's table is in place, while the hourly rows copy.
  QTimer stopper;
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    if (QFile::exists(home.File(kind::nDay))) home.st().RegenStop = 1;
  });
  stopper.start(0);
  database::RegenAllCors(home.ctx());
  stopper.stop();
  ASSERT_EQ(home.st().RegenStop, 1);
  EXPECT_EQ(home.Rows(kind::nDay).size(), 2);
  EXPECT_FALSE(QFile::exists(home.File(kind::nHour)));
  EXPECT_FALSE(QFile::exists(home.File(kind::nHour, ".part")));
  EXPECT_FALSE(QFile::exists(home.File(kind::nHour, ".part-journal")));
  home.Run();
  ExpectCopied(home, RegenKinds()[1], 40);
}

TEST(RegenTables, ADamagedNewerTableIsShownLeavesNoOlderFileAndTheOthersGoOn) {
  RegenHome home;
  home.Write(database::TableRelPath(*database::FindKind(kind::Day), kId), QByteArray(4096, 'x'));
  home.Fill(kind::Hour, 2);
  home.Run();
  EXPECT_FALSE(home.ui().messages.isEmpty()) << "the engine's message is shown";
  EXPECT_FALSE(QFile::exists(home.File(kind::nDay)));
  EXPECT_FALSE(QFile::exists(home.File(kind::nDay, ".part")));
  ExpectCopied(home, RegenKinds()[1], 2);
}

TEST(RegenTables, LeftoversOfAnInterruptedRunAreNotTakenIn) {
  RegenHome home;
  home.Fill(kind::Hour, 3);
  const QString rel = database::TableRelPath(*database::FindKind(kind::nHour), kId);
  home.Write(rel + ".part", QByteArray(2048, 'y'));          // a half-built table of a run cut off
  home.Write(rel + "-journal", QByteArray(1024, 'z'));       // a journal of a table deleted from the place
  home.Run();
  ExpectCopied(home, RegenKinds()[1], 3);
  EXPECT_FALSE(QFile::exists(home.File(kind::nHour, "-journal")));
  EXPECT_FALSE(QFile::exists(home.File(kind::nHour, ".part")));
}

}  // namespace
