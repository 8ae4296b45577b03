#include "../archives/classic/archive_fixture.h"

#include "database/db_register.h"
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

// Not registered: the configurator is asked for and no write is pending.
TEST_F(ReadAndWrite, AnUnregisteredCorrectorOpensTheConfigurator) {
  ASSERT_TRUE(ReadThroughWindow(2));
  shell::Call(ctx.Part<archives::Hooks>().StartWrBD, 5);
  ASSERT_TRUE(WaitFor([this] { return home.ui().opened.contains("TfEdCorBD:0"); }, 2000));
  EXPECT_EQ(ctx.Part<database::WriteState>().DbWritePending, 0);
}

}  // namespace
