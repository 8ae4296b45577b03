// The uVor reply path: the chunk stream of EncodeChunks (a length byte 0: the repeat
// time-out fires) collected and checked as the link collects it; every accepted reply is
// then taken as an identification text and as the page of a CSD/GPRS table read.
#include "devices/uvor/csd_gprs_page.h"
#include "devices/uvor/ident_check.h"
#include "devices/uvor/qzm_link.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/uvor_register.h"
#include "shell/grid_model.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"
#include "support/link_logs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<devices::QzmState, devices::QzmLink> round(true);
  fuzzsupport::FuzzContext& fc = round.fc();
  const fuzzsupport::LinkLogs logs(fc);
  shell::AppContext& ctx = fc.ctx();
  static const bool registered = (devices::RegisterUvor(ctx), true);
  Q_UNUSED(registered);
  auto& s = ctx.Part<devices::QzmState>();
  auto& link = ctx.Part<devices::QzmLink>();
  link.tRePeatRS.SetManual(true);
  shell::GridModel grid;
  devices::FillCsdGrid(grid, 0);
  while (!in.AtEnd()) {
    const quint8 n = in.Byte();
    if (n == 0) {
      link.tRePeatRS.Fire();
    } else {
      s.ReplyGotQZM = 0;
      link.RxReplyQZM(in.Take(n));
      if (s.ReplyGotQZM) {
        devices::ParseIdText(s, s.RxDataQZM);
        devices::CheckIdentQZM(s);
        devices::ParseCsdGprsPage(s.RxDataQZM, grid);
        s.RxBufQZM.clear();
      }
    }
    fc.Flush();
  }
  return 0;
}
