#include <benchmark/benchmark.h>

#include "archives/classic/arc_decoders.h"
#include "archives/classic/memory_map.h"
#include "shell/grid_model.h"
#include "shell/state.h"
#include "sim/archive_image.h"

namespace {

// A full image: every record of every archive written with data.
sim::ArchiveImage FullImage() {
  sim::ArchiveImage img;
  sim::HourRec h;
  h.vWork = 12.5f;
  h.vStd = 10.f;
  h.pressure = 1200;
  h.temp = 1500;
  h.kCompr = 9990;
  h.kCorr = 9876;
  h.statusA = 0x7001;
  for (int i = 0; i < 1632; ++i) {
    h.minutes = 60 * (i + 1);
    img.Put(sim::kHourBlock, i, sim::HourRecord(h));
  }
  sim::DayRec d;
  d.base = h;
  d.meterCount = 123456;
  d.totalCount = 654321;
  for (int i = 0; i < 128; ++i) img.Put(sim::kDayBlock, i, sim::DayRecord(d));
  for (int i = 0; i < 32; ++i) img.Put(sim::kMonthBlock, i, sim::DayRecord(d));
  sim::AlarmRec a{100, 0x12, 0x34, 1.f, 2.f};
  for (int i = 0; i < 832; ++i) img.Put(sim::kAlarmBlock, i, sim::AlarmRecord(a));
  sim::IntervRec v{100, 45, 0x31, QByteArray(4, '\1'), QByteArray(4, '\2')};
  for (int i = 0; i < 1024; ++i) img.Put(sim::kIntervBlock, i, sim::IntervRecord(v));
  sim::OperRec o{100, 1200, 1500, 9876, 250, 1000};
  for (int i = 0; i < 2040; ++i) img.Put(sim::kOperBlock, i, sim::OperRecord(o));
  sim::ServRec s{100, 1, 2};
  for (int i = 0; i < 768; ++i) img.Put(sim::kServBlock, i, sim::ServRecord(s));
  return img;
}

// Decodes the first `blocks` blocks of the image (repeating it when more are asked), each
// by the decoder of its area, into one grid per area. Returns the records decoded.
int DecodeBlocks(const sim::ArchiveImage& img, int blocks) {
  shell::State sh;
  archives::ArcDecodeCfg cfg;
  cfg.pulseConst = 10;
  cfg.servLimit = 759;
  cfg.readToEmpty = false;
  cfg.intervTexts = [](const QString&) { return archives::IntervTexts{}; };
  archives::ArcRdState st;
  shell::GridModel grid(17, 2);
  int records = 0;
  quint8 kind = 0;
  for (int i = 0; i < blocks; ++i) {
    const int b = i % archives::kArcBlockCount;
    for (quint8 k : {3, 4, 5, 6, 7, 9, 10}) {
      const auto area = *archives::ArcAreaOf(k);
      if (b < area.firstBlock || b >= area.firstBlock + area.blockCount) continue;
      if (k != kind || b == area.firstBlock) {
        kind = k;
        st = {};
        grid.SetRowCount(2);
      }
      const archives::ArcDecodeEnv env{st, sh, cfg};
      const int before = st.ArcRecNo;
      const QByteArray block = img.Block(b);
      switch (k) {
        case 3: archives::DecodeArcHour(env, block, grid); break;
        case 4: case 5: archives::DecodeArcDayMon(env, block, grid, k); break;
        case 6: archives::DecodeArcAlarm(env, block, grid); break;
        case 7: archives::DecodeArcInterv(env, block, grid); break;
        case 9: archives::DecodeArcOper(env, block, grid); break;
        default: archives::DecodeArcServ(env, block, grid); break;
      }
      records += st.ArcRecNo - before;
    }
  }
  return records;
}

void BM_DecodeArchiveImage(benchmark::State& state) {
  const sim::ArchiveImage img = FullImage();
  int records = 0;
  for (auto _ : state) records = DecodeBlocks(img, int(state.range(0)));
  state.SetItemsProcessed(state.iterations() * records);
  state.SetComplexityN(records);
  state.counters["records"] = records;
}
// 512 blocks are the whole 128 KB image; 1024 and 2048 decode it two and four times.
BENCHMARK(BM_DecodeArchiveImage)->Arg(128)->Arg(512)->Arg(1024)->Arg(2048)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The hourly area decoded again and again into one growing grid: rows keep adding up, so
// the time per record must stay flat as the grid grows.
void BM_DecodeHourRowsIntoOneGrid(benchmark::State& state) {
  const sim::ArchiveImage img = FullImage();
  shell::State sh;
  archives::ArcDecodeCfg cfg;
  cfg.readToEmpty = false;
  const int blocks = int(state.range(0));
  for (auto _ : state) {
    archives::ArcRdState st;
    shell::GridModel grid(12, 2);
    for (int i = 0; i < blocks; ++i)
      archives::DecodeArcHour({st, sh, cfg}, img.Block(sim::kHourBlock + i % 204), grid);
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.SetItemsProcessed(state.iterations() * blocks * 8);
  state.SetComplexityN(blocks * 8);
}
BENCHMARK(BM_DecodeHourRowsIntoOneGrid)->Arg(204)->Arg(816)->Arg(3264)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
