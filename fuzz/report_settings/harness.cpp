// The small settings files of the database reports and charts, read as their windows read
// them: Graph\ColorG.000, Current\GrStyle.000, Current\graph.000, Current\tr_gr.000,
// Current\PutSet.000, Current\track.000 and Work\Compr.000. Input: the first byte picks the
// file (modulo their count), the rest is its content.
#include <iterator>

#include "dbreports/chart_output/jpeg_settings.h"
#include "dbreports/charts/chart_colors.h"
#include "dbreports/charts/chart_settings.h"
#include "dbreports/charts/chart_style.h"
#include "dbreports/charts/graph_period_file.h"
#include "dbreports/group/select_state.h"
#include "dbreports/group/tr_gr_file.h"
#include "dbreports/statistics/put_set_file.h"
#include "dbreports/statistics/splitter_file.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kFiles[] = {"Graph\\ColorG.000",   "Current\\GrStyle.000", "Current\\graph.000",
                                       "Current\\tr_gr.000",  "Current\\PutSet.000",  "Current\\track.000",
                                       "Work\\Compr.000"};
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<dbreports::ChartSettings, dbreports::SelectState, dbreports::StatSelection> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const int pick = in.Byte() % int(std::size(kFiles));
  fc.Write(ctx.Path(QString::fromLatin1(kFiles[pick])), in.Rest());
  switch (pick) {
    case 0:
      if (dbreports::LoadChartColors(ctx)) dbreports::ShowColorChoices(ctx);
      break;
    case 1: dbreports::LoadChartStyle(ctx); break;
    case 2: {
      dbreports::GraphPeriod period;
      dbreports::LoadGraphPeriod(ctx, period);
      break;
    }
    case 3: dbreports::RdTrGr(ctx); break;
    case 4:
      dbreports::RdPutSetFile(ctx);
      dbreports::PutSetChecks(ctx);
      break;
    case 5: dbreports::RdSplitterPos(ctx); break;
    default: dbreports::LoadJpegQuality(ctx); break;
  }
  return 0;
}
