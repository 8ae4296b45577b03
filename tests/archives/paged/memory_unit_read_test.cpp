/*
 * Runs a whole read of a memory unit against a simulated one and checks the messages, the page
 * requests and the stored pages. Two callbacks join the sides: bytes written to the port are fed
 * to the device, and the device's output is delivered back into the port. Empty or absent pages
 * have to be set on the device before ReadUnit starts and runs the mode.
 */
#include "exchange_fixture.h"

#include "archives/paged/memory_unit_read.h"
#include "archives/paged/read_operations.h"
#include "platform/in_process_serial.h"

using namespace archives;

namespace {

// The simulated unit behind its own in-process high-speed port.
class MemoryUnitFixture : public ExchangeFixture {
 protected:
  void SetUp() override {
    ExchangeFixture::SetUp();
    auto port = std::make_unique<platform::InProcessSerial>();
    // The plain pointer is taken before the move, because the state owns the port from SetPort on.
    drn = port.get();
    drn->SetPeer([this](const QByteArray& b) { dev.Feed(b); });
    dev.output = [this](const QByteArray& b) { drn->Deliver(b); };
    ctx.Part<MemoryUnitState>().SetPort(std::move(port));
  }
  void ReadUnit() {
    StartReadMode(ctx, kReadMemoryUnit);
    RunReadMode(ctx, kReadMemoryUnit);
  }
  platform::InProcessSerial* drn = nullptr;
};

}  // namespace

TEST_F(MemoryUnitFixture, EmptyUnitEndsWithItsErrorAndAsksNothingMore) {
  dev.emptyPages << 0;
  ReadUnit();
  EXPECT_EQ(ctx.Part<PageFileState>().FileStepDone, 1);
  ASSERT_FALSE(home.ui().messages.isEmpty());
  EXPECT_TRUE(home.ui().messages.last().contains(QString::fromUtf8("ОШИБКА! Данные корректора не записаны на ДРН")))
      << home.ui().messages.last().toStdString();
  // One request for page 0 is enough to end the read, before a page file is created.
  EXPECT_EQ(dev.pageRequests, QList<int>{0});
  EXPECT_FALSE(QFile::exists(home.Path(PageFile())));
}

TEST_F(MemoryUnitFixture, OneReadStoresEveryPageOfTheUnit) {
  const int absent = AreaFirst(2) + 7;
  dev.absentPages << absent;
  ReadUnit();
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
  EXPECT_EQ(ex().ExchErrorText, QString());
  const int first = ArcAreaCell(1, kAreaFirstPage);
  for (int p = 0; p <= 4; ++p) EXPECT_EQ(StoredPage(p), dev.HeaderedPage(p)) << p;
  for (int p = first; p <= kLastDevicePage; ++p) {
    const QByteArray want = p == absent ? MakeNoInfoPage(quint16(p)) : dev.HeaderedPage(p);
    ASSERT_EQ(StoredPage(p), want) << p;
  }
  // Pages 0 to 4 and those from first to the last are asked for once each, the absent one
  // included. Its place in the file is taken by a no-info page.
  EXPECT_EQ(dev.pageRequests.size(), 5 + kLastDevicePage + 1 - first);
  EXPECT_EQ(drn->BaudRate(), kDrnBaud);
}
