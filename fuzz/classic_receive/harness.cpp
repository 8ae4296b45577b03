// The classic receive dispatcher. Input: a byte choosing the request of the program in
// flight (scenarios.h), its option byte, then the chunk stream of EncodeChunks as the port
// delivers it (a length byte 0: the reply time-out fires).
#include "archives/classic/archive_state.h"
#include "classic_receive/scenarios.h"
#include "link/classic_link.h"
#include "link/receive_dispatcher.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "shell/poll_flags.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"
#include "support/link_logs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<params::CorrectRecord, archives::ArchiveState, params::ParamState, params::ModelProfile,
                     polling::PollFlags>
      round(true);
  fuzzsupport::FuzzContext& fc = round.fc();
  const fuzzsupport::LinkLogs logs(fc);
  shell::AppContext& ctx = fc.ctx();
  const int scenario = in.Byte() % classicfuzz::kScenarios;
  classicfuzz::StartRequest(ctx, scenario, in.Byte());
  fc.Flush();
  auto& L = ctx.Part<devlink::ClassicLink>();
  while (!in.AtEnd()) {
    const quint8 n = in.Byte();
    if (n == 0)
      L.Timer1.Fire();
    else
      devlink::ReceiveDispatch(ctx, in.TakeRaw(n));
    fc.Flush();
  }
  return 0;
}
