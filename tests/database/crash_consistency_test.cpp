/*
 * Kills a writing process at many moments and checks that the table files it leaves are sound and
 * hold a whole run or nothing of it. The test binary starts itself: RunChild passes a folder in an
 * environment variable, WriterRun in the child fills the grids and writes them, and the parent
 * reads the files through Inspect. An uninterrupted run comes first, because its duration sets the
 * range of kill times and its files give the identifier for the later inspections.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "database/open_routines.h"
#include "database/write_hooks.h"
#include "database/write_request.h"
#include "write_fixture.h"

namespace {

namespace kind = database::kind;

constexpr char kHomeVar[] = "TAVO_CRASH_HOME";

// A month of hourly rows and its days in the grids of the corrector in hand; the read-book
// row goes into its table after the archives.
void FillMonth(shell::AppContext& ctx) {
  auto& rec = ctx.Part<params::CorrectRecord>();
  archives::SetArcGridDesign(rec);
  rec.SetText(params::StaticText1, QStringLiteral("654321"));
  const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
  shell::GridModel& hours = rec.Grid(QStringLiteral("StringGrid6"));
  hours.SetColCount(12);
  // Row 0 is left unfilled, so the 31 days of 24 hours, 744 records, need 745 rows.
  hours.SetRowCount(745);
  for (int r = 0; r < 744; ++r) {
    const QDateTime t = start.addSecs(3600LL * r);
    QStringList row{QString::number(r + 1), t.toString("dd.MM.yyyy"), t.toString("HH:mm")};
    for (int c = 3; c <= 11; ++c) row << QString::number(r * 0.5 + c, 'f', 2);
    hours.SetRowTexts(r + 1, row);
  }
  shell::GridModel& days = rec.Grid(QStringLiteral("StringGrid1"));
  days.SetColCount(14);
  days.SetRowCount(32);
  for (int d = 0; d < 31; ++d) {
    QStringList row{QString::number(d + 1), start.addDays(d).toString("dd.MM.yyyy"), "10:00"};
    for (int c = 3; c <= 13; ++c) row << QString::number(d * 3 + c);
    days.SetRowTexts(d + 1, row);
  }
  for (const char* g : {"StringGrid3", "StringGrid2", "StringGrid4", "StringGrid5", "StringGrid_Rez", "strGr_AlHour"})
    rec.Grid(QLatin1String(g)).SetRowCount(1);
  ctx.Part<database::WriteHooks>().WrBookQRec = [&ctx](const QString& id) {
    database::KindTables& k = database::Tables(ctx).Of(kind::BookQ);
    const database::FieldDefs& defs = database::Tables(ctx).Defs(kind::BookQ);
    auto value = [&defs](int field) {
      const auto t = defs.TypeAt(field);
      using T = database::FieldType;
      if (t == T::Date || t == T::Time || t == T::DateTime) return QVariant(QDateTime(QDate(2024, 2, 1), QTime(0, 0), Qt::UTC));
      return QVariant(QStringLiteral("0"));
    };
    database::OpenTableAt(ctx, {kind::BookQ, id}, value);
    k.Dat.Bind(&k.T);
    if (!k.T.Open()) return;
    k.T.Insert();
    for (int f = 2; f <= k.info.limit; ++f) k.T.SetValue(f, value(f));
    // Has to follow the loop, which fills field 2 as well; Inspect leaves out rows whose
    // identifier is 0, so a row that kept the filler would be missed.
    k.T.SetValue(2, id);
    k.T.Post();
    database::Tables(ctx).CloseTabBD(kind::BookQ);
  };
}

// The child: one whole write of the month into the folder its parent named.
TEST(CrashChild, WriterRun) {
  const QString home = qEnvironmentVariable(kHomeVar);
  if (home.isEmpty()) GTEST_SKIP() << "run by the crash-consistency test";
  shell::AppContext ctx{shell::ProgPaths(home)};
  ctx.SetUi(std::make_unique<shell::RecordingUiPort>());
  shell::EnsureDataFolders(ctx);
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
  ctx.shell.BDEnabled = 1;
  database::LoadAllStructBD(ctx);
  FillMonth(ctx);
  database::RunWaitWrBD(ctx);
  for (const QString& m : static_cast<shell::RecordingUiPort&>(ctx.ui()).messages) ADD_FAILURE() << m.toStdString();
}

struct Outcome {
  QString integrity;
  int hours = 0, days = 0, books = 0;
};

Outcome Inspect(const QString& home, const QString& id) {
  Outcome o;
  for (quint32 bit : {kind::nHour, kind::nDay, kind::BookQ}) {
    const database::KindInfo& k = *database::FindKind(bit);
    const QString path = home + "/" + database::TableRelPath(k, id).replace('\\', '/');
    // A kill before the file was created leaves the count at 0, a valid outcome; opening the path
    // anyway would make SQLite create an empty database there.
    if (!QFile::exists(path)) continue;
    const auto check = dbtest::RawRows(path, {}, "PRAGMA integrity_check");
    // No row at all means the file could not be opened or queried; it becomes none and is reported
    // as a fault.
    const QString verdict = check.isEmpty() ? QString("none") : check[0].first().toString();
    if (verdict != "ok") o.integrity += QLatin1String(k.name) + ":" + verdict + " ";
    // The column is the kind's letter followed by Identif, as hIdentif in nHour; the condition
    // leaves out the placeholder row, whose identifier is 0.
    const int n = int(dbtest::RawRows(path, {}, QStringLiteral("SELECT * FROM \"%1\" WHERE %2Identif <> '0'")
                                                     .arg(QLatin1String(k.name), QLatin1String(k.letter)))
                          .size());
    (bit == kind::nHour ? o.hours : bit == kind::nDay ? o.days : o.books) = n;
  }
  return o;
}

// Starts the child on a fresh folder and kills it (SIGKILL) after killMs, or lets it end
// when killMs is negative; how long it ran.
qint64 RunChild(const QString& home, int killMs) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kHomeVar, home);
  env.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(env);
  QElapsedTimer clock;
  clock.start();
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CrashChild.WriterRun"});
  if (!child.waitForStarted()) return -1;
  // With killMs 0 the child is killed right after its start; one that ends within the limit is
  // left alone.
  if (killMs >= 0 && !child.waitForFinished(killMs)) child.kill();
  // Needed after kill too, which only sends the signal: the files may be inspected only once the
  // process is gone.
  child.waitForFinished(60000);
  return clock.elapsed();
}

// SQLite through Qt SQL reopens the files after the kill: each table is sound and holds
// none or all of the run's rows; the read-book row stands only with all of them.
TEST(CrashConsistency, AWriterRunKilledAtSeededMomentsIsWholeOrAbsent) {
  QTemporaryDir whole;
  const qint64 full = RunChild(whole.path(), -1);
  ASSERT_GT(full, 0);
  QString ident;
  for (const QFileInfo& f : QDir(whole.path() + "/nHour").entryInfoList({"nh_*.db"}))
    ident = f.completeBaseName().mid(3);
  ASSERT_FALSE(ident.isEmpty());
  const Outcome done = Inspect(whole.path(), ident);
  // Absent tables pass the loop below, so a writer that wrote nothing would go unnoticed without
  // these exact counts.
  ASSERT_EQ(done.hours, 744);
  ASSERT_EQ(done.days, 31);
  ASSERT_EQ(done.books, 1);

  int partial = 0;
  for (quint32 seed = 1; seed <= 30; ++seed) {
    QRandomGenerator rng(seed);
    // The range reaches a tenth past the full duration: with 1000 ms the moments run from 0 to
    // 1099. The seed fixes the random number, but the moment still scales with the measured
    // duration.
    const int killMs = int(rng.bounded(quint32(full + full / 10)));
    SCOPED_TRACE(testing::Message() << "seed " << seed << " kill at " << killMs << " ms of " << full);
    QTemporaryDir home;
    RunChild(home.path(), killMs);
    const Outcome o = Inspect(home.path(), ident);
    EXPECT_TRUE(o.integrity.isEmpty()) << o.integrity.toStdString();
    EXPECT_TRUE(o.hours == 0 || o.hours == 744) << o.hours;
    EXPECT_TRUE(o.days == 0 || o.days == 31) << o.days;
    if (o.books > 0) {
      EXPECT_TRUE(o.hours == 744 && o.days == 31);
    }
    // Hits between the hourly and the daily write depend on timing, so they are recorded and not
    // required.
    if (o.hours == 744 && o.days == 0) ++partial;
  }
  RecordProperty("killed_between_writers", partial);
}

}  // namespace
