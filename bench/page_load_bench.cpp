/*
 * Times opening, loading and closing a page file at three fill levels. A simulated corrector gets
 * its archive areas filled to the asked percentage and is written out as a file image once, before
 * the loop. Each iteration then opens that image in a fresh context, so nothing loaded earlier
 * carries over.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_loaders.h"
#include "archives/paged/paged_state.h"
#include "shell/app_context.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"

namespace {

// A page file whose decoded areas hold `percent` % of their records.
QString MakePageFile(const QTemporaryDir& dir, int percent) {
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 4711;
  dev.SetIdent(id);
  const archives::LayoutSel sel{10, 0, 2};
  for (int kind = 0; kind < archives::kArcKinds; ++kind) {
    // Integer division rounds down: 25 % of 10 records would be 2.
    const int count = archives::ArcAreaCell(kind + 1, archives::kAreaRecords) * percent / 100;
    sim::FillArcArea(dev, kind, count, [&](int n) {
      sim::ArcRecordBuilder b(kind, sel);
      // The mask wraps the first field to 0 at n = 2048, while the second keeps growing by 3600 a
      // record.
      b.U16(0, quint16(n & 0x7FF)).U32(1, 86400u + 3600u * quint32(n));
      if (kind >= 6) b.AlarmEntry(1 + n % 21, 1, 2, 3, 1, 1000, 2000, 1.5f);
      return b.Bytes();
    });
  }
  const QString path = dir.filePath("EEx_NewC/pb_004711.prb");
  sim::WritePageFileImage(dev, path);
  return path;
}

void BM_LoadPageFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = MakePageFile(dir, int(state.range(0)));
  for (auto _ : state) {
    shell::AppContext ctx(shell::ProgPaths(dir.path() + "/"));
    archives::OpenPageFile(ctx, path);
    archives::LoadArchivesLoop(ctx);
    archives::ClosePageFile(ctx);
  }
  state.SetLabel(std::to_string(state.range(0)) + "% of the records");
}
BENCHMARK(BM_LoadPageFile)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
