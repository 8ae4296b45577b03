// The sensor-bus controller's reply checks while its engine window is open. Input: the
// dialogue kind (read, write, archive records, alarm pages), the read command, the archive
// kind, the record or page number, then the chunk stream of EncodeChunks as the port
// delivers it (a length byte 0: the reply time-out fires).
#include "archives/paged/page_file.h"
#include "devices/xmc/xmc_engine.h"
#include "devices/xmc/xmc_frames.h"
#include "devices/xmc/xmc_register.h"
#include "devices/xmc/xmc_state.h"
#include "link/receive_dispatcher.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"
#include "support/link_logs.h"

namespace {

// The exchange engine is made once, with the context: an input reaches only its reply checks,
// which start and stop its timers and write its window record. At the end of the input the
// timers stand stopped, the reply time-out in manual mode, and the record as it was before the
// first input.
class EngineRound {
 public:
  explicit EngineRound(devices::XmcEngine& engine) : engine_(engine) {
    static const bool saved = (engine.tOutRS_TavoM.SetManual(true), engine.Record().Save(), true);
    Q_UNUSED(saved);
  }
  ~EngineRound() {
    for (devlink::LinkTimer* t : {&engine_.tInitSXM, &engine_.tOutRS_TavoM, &engine_.tContrRS, &engine_.tStepRdArc,
                                  &engine_.tStepRdEEx, &engine_.tRdFile})
      t->Stop();
    engine_.Record().Restore();
  }
  EngineRound(const EngineRound&) = delete;
  EngineRound& operator=(const EngineRound&) = delete;

 private:
  devices::XmcEngine& engine_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<devices::XmcState, archives::PageFileState> round(true);
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  static const bool registered = (devices::RegisterXmc(ctx), true);
  Q_UNUSED(registered);
  auto& st = ctx.Part<devices::XmcState>();
  auto& engine = ctx.Part<devices::XmcEngine>();
  const EngineRound engineRound(engine);
  const fuzzsupport::LinkLogs logs(fc);
  st.XmcActive = 1;
  st.XmcDlgKind = quint8(devices::kXmcRead + in.Byte() % 4);
  st.XmcCmdNo = quint8(1 + in.Byte() % devices::kXmcReadCmds);
  st.XmcArcKind = quint8(in.Byte() % 4);
  st.XmcArcRecNo = st.XmcPageNo = in.Word();
  st.XmcTryMax = 3;
  while (!in.AtEnd()) {
    const quint8 n = in.Byte();
    if (n == 0)
      engine.tOutRS_TavoM.Fire();
    else
      devlink::ReceiveDispatch(ctx, in.TakeRaw(n));
    fc.Flush();
  }
  return 0;
}
