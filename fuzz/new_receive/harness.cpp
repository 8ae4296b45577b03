// The receive path of the newer protocol and Modbus RTU. Input: a byte choosing the
// request of the program in flight (scenarios.h), a byte whose bit 0 puts a corrector
// number into the parameters window, the request's argument word, then the chunk stream
// of EncodeChunks (a length byte 0: the reply time-outs fire).
#include "archives/paged/block_read.h"
#include "link/new_sender.h"
#include "link/receive_dispatcher.h"
#include "new_receive/scenarios.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"
#include "support/link_logs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<params::CorrectRecord, archives::BlockState, params::ParamState, params::ModelProfile> round(true);
  fuzzsupport::FuzzContext& fc = round.fc();
  const fuzzsupport::LinkLogs logs(fc);
  shell::AppContext& ctx = fc.ctx();
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  auto& blocks = ctx.Part<archives::BlockState>();
  blocks.tContrStreamData.SetManual(true);
  blocks.tDebStreamData.SetManual(true);
  const int scenario = in.Byte() % newfuzz::kScenarios;
  ctx.Part<params::CorrectRecord>().SetText(params::StaticText1, in.Byte() & 1 ? QStringLiteral("004711") : QString());
  newfuzz::StartRequest(ctx, scenario, in.Word());
  fc.Flush();
  auto& sender = ctx.Part<devlink::NewSender>();
  while (!in.AtEnd()) {
    const quint8 n = in.Byte();
    if (n == 0) {
      sender.tRSV_ToutC.Fire();
      blocks.tContrStreamData.Fire();
    } else {
      devlink::ReceiveDispatch(ctx, in.TakeRaw(n));
    }
    fc.Flush();
  }
  return 0;
}
