// The telemetry module's reply checks and decoders. Input: the request in flight (current
// measurements, a volume block, a coil command), the volume block number, then the chunk
// stream of EncodeChunks (a length byte 0: the collected reply is dropped, as a new request
// drops it); an accepted reply is decoded as its request's window decodes it.
#include "devices/telemetry/tm_cur_met_decode.h"
#include "devices/telemetry/tm_cur_met_state.h"
#include "devices/telemetry/tm_reply_checks.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"
#include "support/link_logs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<params::CorrectRecord, devices::TmCurMetState, params::ModelProfile> round(true);
  fuzzsupport::FuzzContext& fc = round.fc();
  const fuzzsupport::LinkLogs logs(fc);
  shell::AppContext& ctx = fc.ctx();
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  auto& tm = ctx.Part<devices::TmCurMetState>();
  auto& nl = ctx.Part<devlink::NewLink>();
  nl.AdrMB = 1;
  const quint8 request = in.Byte() % 3;
  tm.TmCurMetActive = request == 0;
  tm.TmCurVActive = request == 1;
  tm.TmZeroActive = request == 2;
  const int block = 1 + in.Byte() % 6;
  while (!in.AtEnd()) {
    const quint8 n = in.Byte();
    if (n == 0) {
      nl.RxBufNewP.clear();
      continue;
    }
    nl.RxBufNewP.append(in.Take(n));
    if (!devices::TelemetryReceive(ctx)) continue;
    const QByteArray& payload = ctx.Part<devlink::ClassicLink>().RxPayload;
    if (request == 0) devices::ShowCurMet(ctx, payload);
    if (request == 1) devices::ShowVolumeBlock(ctx, block, payload);
    nl.RxBufNewP.clear();
    fc.Flush();
  }
  return 0;
}
