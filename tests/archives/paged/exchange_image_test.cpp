/*
 * Checks that two ways from a simulated device to the archive grids agree. On the first, each page
 * is requested, its answer checked and its block written to the page file; on the second, the
 * device's memory is written to a file directly. Both files go through the same loader, each in
 * its own context so that the grids stay apart, and are then compared row by row.
 */
#include <gtest/gtest.h>

#include "archives/paged/page_file.h"
#include "archives/paged/page_loaders.h"
#include "archives/paged/page_request.h"
#include "archives/paged/paged_state.h"
#include "link/crc16.h"
#include "link/new_link.h"
#include "params/correct_record.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"
#include "support/temp_home.h"

namespace {

using namespace archives;

// Every page served by the simulator and stored where the exchange stores it gives the
// device's image byte for byte, and that file decodes into the same grids as the image.
TEST(ExchangeImage, PagesReadFromTheDeviceDecodeExactly) {
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 4711;
  dev.SetIdent(id);
  const LayoutSel sel{10, 0, 2};
  for (int kind = 0; kind < 8; ++kind)
    sim::FillArcArea(dev, kind, 5, [&](int n) {
      sim::ArcRecordBuilder b(kind, sel);
      b.U16(0, quint16(n)).U32(1, 86400u * 3 + 600u * quint32(n));
      if (kind < 6) b.U32(2, 1000u * quint32(n));
      if (kind >= 6) b.AlarmEntry(2, 5, 9, 4, 1, 700, 800, 2.25f);
      return b.Bytes();
    });

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  // Set before the page file is opened: no identification is read here, and the file is looked for
  // below under the serial number padded to six digits.
  ctx.Part<PagedState>().IdentRecNewC[0] = "4711";
  ASSERT_TRUE(OpenDevPageFile(ctx));
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  dev.output = [&](const QByteArray& answer) {
    nl.RxBufNewP = answer;
    // A failed check returns from this lambda only: the page is then not written, while the loop
    // over the pages goes on.
    ASSERT_EQ(devlink::CheckAnswerBlock(nl), 1);
    WriteCurPage(ctx, nl.RxBlock);
  };
  // WriteCurPage is given no page number, so each answer has to be stored before the next request
  // is built.
  for (int n = 0; n < sim::PagedCorrector::kPages; ++n)
    dev.Feed(devlink::AddCrc16Inv(PageRequestAddress(ctx, quint16(n))));
  ClosePageFile(ctx);
  const QByteArray stored = home.Read("EEx_NewC\\pb_004711.prb");
  ASSERT_EQ(stored, sim::PageFileImage(dev));

  ASSERT_TRUE(OpenPageFile(ctx, home.Path("EEx_NewC\\pb_004711.prb")));
  LoadArchivesLoop(ctx);
  ClosePageFile(ctx);
  testsupport::TempHome direct;
  ASSERT_TRUE(sim::WritePageFileImage(dev, direct.Path("EEx_NewC\\pb_004711.prb")));
  ASSERT_TRUE(OpenPageFile(direct.ctx(), direct.Path("EEx_NewC\\pb_004711.prb")));
  LoadArchivesLoop(direct.ctx());
  ClosePageFile(direct.ctx());
  for (const QString& g : params::CorrectRecord::GridNames()) {
    const shell::GridModel& a = ctx.Part<params::CorrectRecord>().Grid(g);
    const shell::GridModel& b = direct.ctx().Part<params::CorrectRecord>().Grid(g);
    ASSERT_EQ(a.RowCount(), b.RowCount()) << g.toStdString();
    for (int r = 0; r < a.RowCount(); ++r) ASSERT_EQ(a.RowTexts(r), b.RowTexts(r)) << g.toStdString() << " " << r;
  }
  const shell::GridModel& hourly = ctx.Part<params::CorrectRecord>().Grid("StringGrid6");
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(hourly.Cell(0, n + 1), QString::number(n));
    EXPECT_EQ(hourly.Cell(1, n + 1), "04.01.2000");
  }
  // Record 4 stands in row 5, and 4 * 600 s after midnight is 00:40.
  EXPECT_EQ(hourly.Cell(2, 5), "00:40");
  EXPECT_EQ(ctx.Part<params::CorrectRecord>().Grid("StringGrid4").RowCount(), 3 + 5) << "one alarm row per daily alarm record";
}

}  // namespace
