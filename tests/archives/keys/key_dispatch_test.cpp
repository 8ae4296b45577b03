#include <gtest/gtest.h>

#include "archives/classic/archive_fixture.h"
#include "archives/keys/key_dispatch.h"
#include "archives/keys/key_state.h"
#include "key_image.h"
#include "platform/port_io.h"
#include "sim/i2c_key.h"

namespace {

using KeyDispatch = ArchiveFixture;

// The records of a grid, cell by cell (the head row left out).
QStringList Cells(params::CorrectRecord& rec, const QString& grid) {
  QStringList out;
  const shell::GridModel& g = rec.Grid(grid);
  for (int r = 1; r < g.RowCount(); ++r)
    for (int c = 0; c < g.ColCount(); ++c) out << g.Cell(c, r);
  return out;
}

TEST_F(KeyDispatch, ParallelKeyImageGivesTheGridsOfTheLink) {
  ASSERT_TRUE(ReadThroughWindow(0));
  // The archives the read-all run took (the service archive's top blocks carry the key's
  // parameter copy, so it is left out).
  QStringList grids;
  for (int kind : Order(kinds))
    if (const auto area = archives::ArcAreaOf(quint8(kind)); area && kind != archives::kKindServ) grids << area->grid;
  ASSERT_GE(grids.size(), 5);

  // The same corrector on a parallel key: its archive image, the parameters on top of chip 3.
  testsupport::TempHome home2;
  shell::AppContext& ctx2 = home2.ctx();
  params::RegisterParams(ctx2);
  archives::RegisterArchives(ctx2);
  ctx2.Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::chB_Deb, false);
  KeyImage image;
  image.bytes = dev.archive;
  image.bytes.replace(KeyImage::kChip3 + 32000, 64, dev.slotData.value(0).leftJustified(64, '\0'));
  image.bytes.replace(KeyImage::kChip3 + 32064, 704, dev.paramArea.left(704));
  image.Seal(32064, 32766, true);
  sim::I2cKey key;
  key.options.invertImage = true;  // what the key holds; "ИНВ" on turns it back
  for (int c = 0; c < 4; ++c) key.chips[c] = image.Chip(c);
  auto port = std::make_unique<platform::SimulatedParallelPort>();
  key.Attach(*port);
  ctx2.Part<archives::KeyState>().lpt.port = std::move(port);

  archives::ZagLptRun(ctx2);
  EXPECT_TRUE(home2.ui().messages.isEmpty()) << home2.ui().messages.join('|').toStdString();
  auto& rec2 = ctx2.Part<params::CorrectRecord>();
  EXPECT_EQ(rec2.Text(params::StaticText1), rec.Text(params::StaticText1));
  for (const QString& g : grids) EXPECT_EQ(Cells(rec2, g), Cells(rec, g)) << g.toStdString();
  EXPECT_FALSE(rec2.Grid("StringGrid5").Cell(1, 2040).isEmpty()) << "all 2040 operational records";
}

TEST_F(KeyDispatch, SkippedBlocksByArea) {
  auto& k = ctx.Part<archives::KeyState>();
  struct Case {
    int block, recNo, after;
    const char16_t* name;
    const char* grid;
  };
  for (const Case c : {Case{450, 8, 12, u"суточный", "StringGrid1"}, Case{0, 0, 16, u"аварийный", "StringGrid4"},
                       Case{383, 2032, 2048, u"оперативный", "StringGrid5"},
                       Case{447, 1008, 1024, u"вмешательств", "StringGrid2"},
                       Case{511, 736, 768, u"служебный", "StringGrid_Rez"}}) {
    k.KeyBlockNo = quint16(c.block);
    A.arc.ArcRecNo = quint16(c.recNo);
    EXPECT_EQ(archives::SkipArcBlock(ctx), QString::fromUtf16(c.name));
    EXPECT_EQ(A.arc.ArcRecNo, c.after);
    EXPECT_EQ(rec.Grid(c.grid).RowCount(), c.after + 3);
  }
  k.KeyBlockNo = 512;
  EXPECT_TRUE(archives::SkipArcBlock(ctx).isEmpty());
}

// Each block of the image belongs to the area whose blocks hold it, on both sides of every
// boundary; there is none before the first block or past the last.
TEST(KeyArcArea, BlocksOnTheBoundariesOfTheAreas) {
  struct Case {
    int block;
    int kind;  // 0 none
  };
  using namespace archives;
  for (const Case c : {Case{-1, 0}, Case{0, kKindAlarm}, Case{51, kKindAlarm}, Case{52, kKindHour},
                       Case{255, kKindHour}, Case{256, kKindOper}, Case{383, kKindOper}, Case{384, kKindInterv},
                       Case{447, kKindInterv}, Case{448, kKindDay}, Case{479, kKindDay}, Case{480, kKindMonth},
                       Case{487, kKindMonth}, Case{488, kKindServ}, Case{511, kKindServ}, Case{512, 0},
                       Case{70000, 0}}) {
    const archives::ArcArea* const area = archives::KeyArcAreaOf(c.block);
    ASSERT_EQ(area != nullptr, c.kind != 0) << c.block;
    if (!area) continue;
    EXPECT_EQ(area->kind, c.kind) << c.block;
    EXPECT_EQ(area->firstBlock, archives::ArcAreaOf(quint8(c.kind))->firstBlock) << c.block;
  }
}

// A key block goes to the decoder as a copy in the link's own payload buffer, which the next
// block reuses: the caller's bytes may go as soon as the call returns.
TEST_F(KeyDispatch, BlockIsCopiedIntoThePayloadsOwnBuffer) {
  auto& k = ctx.Part<archives::KeyState>();
  const auto area = archives::KeyArcAreaOf(0);
  ASSERT_TRUE(area);
  k.KeyBlockNo = quint16(area->firstBlock + 1);
  QByteArray first(256, '\xff');
  archives::DispatchKeyBlock(ctx, first);
  EXPECT_EQ(L.RxPayload, first);
  const char* buffer = L.RxPayload.constData();
  EXPECT_NE(buffer, first.constData());
  first.fill('\0');
  EXPECT_EQ(L.RxPayload, QByteArray(256, '\xff')) << "the payload shares nothing with the caller";

  const QByteArray second(256, '\xfe');
  A.arc.ArcEnd = 0;
  archives::DispatchKeyBlock(ctx, QByteArrayView(second));
  EXPECT_EQ(L.RxPayload, second);
  EXPECT_EQ(L.RxPayload.constData(), buffer) << "the buffer of the first block holds the second";
}

}  // namespace
