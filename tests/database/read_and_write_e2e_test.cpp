#include "../archives/classic/archive_fixture.h"

#include <QSet>

#include "database/db_register.h"
#include "database/kinds.h"
#include "database/struct_loader.h"
#include "database/write_hooks.h"
#include "database/write_request.h"
#include "db_fixture.h"
#include "write_fixture.h"

namespace {

namespace kind = database::kind;

// The reading run of the classic line against the in-process demo corrector, then the write
// it asks for, into fresh tables; the registry is a stand-in that knows the corrector or not.
class ReadAndWrite : public ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    shell::EnsureDataFolders(ctx);
    shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
    ctx.shell.BDEnabled = 1;
    database::LoadAllStructBD(ctx);
    database::RegisterDatabase(ctx);
    ctx.Part<database::WriteHooks>().SelCorBD = [this](const QString&) { return registered; };
  }

  // One reading and the write that follows it.
  void ReadAndStore() {
    ASSERT_TRUE(ReadThroughWindow(0));
    auto& w = ctx.Part<database::WriteState>();
    if (!w.DbWritePending) shell::Call(ctx.Part<archives::Hooks>().StartWrBD, 5);
    ASSERT_EQ(w.DbWritePending, 1);
    ASSERT_TRUE(WaitFor([this] { return home.ui().opened.contains("TWaitWr_BD:0"); }, 2000));
    home.ui().opened.clear();
    database::RunWaitWrBD(ctx);
    EXPECT_EQ(w.DbWritePending, 0);
  }

  int Stored(quint32 bit) {
    const database::KindInfo& k = *database::FindKind(bit);
    const QString path = ctx.Path(database::TableRelPath(k, archives::GetCorIdent(ctx)));
    return int(dbtest::RawRows(path, {}, QStringLiteral("SELECT * FROM \"%1\" WHERE %2Identif <> '0'")
                                             .arg(QLatin1String(k.name), QLatin1String(k.letter)))
                   .size());
  }
  int DataRows(const char* grid) {
    const auto& g = rec.Grid(grid);
    int n = 0;
    for (int r = 1; r < g.RowCount(); ++r) n += g.Cell(1, r).isEmpty() ? 0 : 1;
    return n;
  }

  bool registered = false;
};

// SQLite through Qt SQL holds what the simulated corrector sent, once.
TEST_F(ReadAndWrite, AReadCorrectorIsStoredAndASecondReadStoresNoRowTwice) {
  registered = true;
  ReadAndStore();
  const int hours = Stored(kind::nHour), days = Stored(kind::nDay), months = Stored(kind::nMon);
  EXPECT_GT(hours, 0);
  EXPECT_EQ(hours, DataRows("StringGrid6"));
  EXPECT_EQ(days, DataRows("StringGrid1"));
  EXPECT_EQ(months, DataRows("StringGrid3"));
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("|").toStdString();

  ReadAndStore();
  EXPECT_EQ(Stored(kind::nHour), hours);
  EXPECT_EQ(Stored(kind::nDay), days);
  EXPECT_EQ(Stored(kind::nMon), months);
}

// The texts a table holds in a field, in stored order, the placeholder row left out.
QStringList StoredTexts(const QString& path, const char* table, const QString& field) {
  QStringList out;
  const QString query = QStringLiteral("SELECT * FROM \"%1\" WHERE cIdentif <> '0'").arg(QLatin1String(table));
  for (const QVariantMap& row : dbtest::RawRows(path, {}, query)) out << row.value(field).toString();
  return out;
}

// Every archive writer of the classic line, the read-book writer and the registry row the read
// asks for, into tables made from the shipped structure files: no value is longer than its
// field (the check that reports a cut stays silent), and the interventions keep their whole
// 20-digit parameter code.
TEST_F(ReadAndWrite, NoValueTheWritersWriteIsCutByTheShippedFields) {
  registered = true;
  ReadAndStore();
  QTest::qWait(20);  // the reports come after the write run
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("|").toStdString();
  const QString id = archives::GetCorIdent(ctx);
  const QString changes = ctx.Path(database::TableRelPath(*database::FindKind(kind::nChang), id));
  const QStringList codes = StoredTexts(changes, "nChang", QStringLiteral("cP_hex"));
  ASSERT_FALSE(codes.isEmpty()) << "the demo corrector has interventions";
  const auto& grid = rec.Grid("StringGrid2");
  QStringList read;
  for (int r = 1; r < grid.RowCount(); ++r)
    if (!grid.Cell(7, r).isEmpty()) read << grid.Cell(7, r);
  for (const QString& code : codes) EXPECT_EQ(code.size(), 20) << code.toStdString();
  EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()), QSet<QString>(read.begin(), read.end()));
}

// A structure file found in an installation narrower than the values: the field keeps what
// fits, and the cut is reported once for the field, not once per row and never silently.
TEST_F(ReadAndWrite, ANarrowerInstalledFieldIsReportedOnce) {
  const QByteArray shipped = home.Read(QStringLiteral("Work\\Bd_nChang.txt"));
  QByteArray narrow = shipped;
  ASSERT_TRUE(narrow.contains("cP_hex              fA20"));
  narrow.replace("cP_hex              fA20", "cP_hex              fA10");
  home.Write(QStringLiteral("Work\\Bd_nChang.txt"), narrow);
  database::LoadAllStructBD(ctx);
  registered = true;
  ReadAndStore();
  QTest::qWait(20);
  const QStringList cuts = home.ui().messages.filter(QStringLiteral("cP_hex"));
  ASSERT_EQ(cuts.size(), 1) << home.ui().messages.join("|").toStdString();
  EXPECT_TRUE(cuts[0].contains(QStringLiteral("Chang"))) << cuts[0].toStdString();
  EXPECT_TRUE(cuts[0].contains(QStringLiteral(u"укороченным"))) << cuts[0].toStdString();
  EXPECT_EQ(home.ui().messages.size(), 1) << "no other field is cut";
  const QString changes =
      ctx.Path(database::TableRelPath(*database::FindKind(kind::nChang), archives::GetCorIdent(ctx)));
  const QStringList codes = StoredTexts(changes, "nChang", QStringLiteral("cP_hex"));
  ASSERT_GE(codes.size(), 2) << "more than one row was cut, one report";
  for (const QString& code : codes) EXPECT_EQ(code.size(), 10) << code.toStdString();

  // Reported once per run of the program: a second read-and-write says nothing more.
  home.ui().messages.clear();
  ReadAndStore();
  QTest::qWait(20);
  EXPECT_TRUE(home.ui().messages.filter(QStringLiteral("cP_hex")).isEmpty());
}

// Not registered: the configurator is asked for and no write is pending.
TEST_F(ReadAndWrite, AnUnregisteredCorrectorOpensTheConfigurator) {
  ASSERT_TRUE(ReadThroughWindow(2));
  shell::Call(ctx.Part<archives::Hooks>().StartWrBD, 5);
  ASSERT_TRUE(WaitFor([this] { return home.ui().opened.contains("TfEdCorBD:0"); }, 2000));
  EXPECT_EQ(ctx.Part<database::WriteState>().DbWritePending, 0);
}

}  // namespace
