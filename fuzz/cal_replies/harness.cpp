// The calibration devices' replies: on the classic link the JLR table (items 157-184) and the
// Z-300 table (items 145-184), one coefficient reply per item as the read runs, then shown in
// its window's grids (and the JLR chart); on the newer line the JLR flag block and the
// challenge words. A table that the input did not read is empty at every input, its grids the
// same each time: only the grids of the table read are filled, by the read itself when it ends
// and by the harness when the input ends first. Input: a byte (modulo 3: the JLR table, the
// Z-300 table, the newer line), then for a table the replies' payloads, 6 bytes each, until the
// input or the table ends; for the newer line a byte (bit 0: the block's CRC made right), 258
// bytes of the flag block and the rest as the challenge reply's data.
#include "devices/calibration/cal_records.h"
#include "devices/calibration/cal_state.h"
#include "devices/calibration/cal_tables.h"
#include "devices/calibration/cal_classic.h"
#include "devices/calibration/cal_grids.h"
#include "devices/calibration/cal_texts.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/debug_log.h"
#include "link/handlers.h"
#include "link/new_link.h"
#include "params/modbus_hooks.h"
#include "params/param_state.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

namespace {

constexpr int kPayload = 6;

// Replies to the read of the table from `first` on, each taken as the receive dispatcher takes
// it and the next request sent by the read's own timer.
void ReadTable(shell::AppContext& ctx, fuzzsupport::FuzzInput& in, int first, int last,
               const std::function<void()>& reply, devlink::LinkTimer& next) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.WrParId = quint8(first);
  next.SetManual(true);
  while (L.WrParId >= first && L.WrParId <= last) {
    L.RxPayload = in.TakeRaw(kPayload);
    if (L.RxPayload.size() < kPayload) break;
    reply();
    next.Fire();
  }
}

// What a run leaves in the context, released at its end and once before the first input, so
// that every input starts on the same state and keeps nothing but the coefficient entries' memory
// (libFuzzer looks for leaks after every input that keeps more): the entries are emptied in
// place, for the next input's replies.
void Release(shell::AppContext& ctx) {
  auto& params = ctx.Part<params::ParamState>();
  for (QByteArray& e : params.CoefTabJLR) e.truncate(0);
  for (QByteArray& e : params.CoefTabK300) e.truncate(0);
  ctx.Part<devices::JlrRecord>().Reset();
  ctx.Part<devices::K300Record>().Reset();
  ctx.Part<devices::CalClassic>().StopTimers();
  ctx.Part<devices::CalState>() = devices::CalState();
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.RxPayload.clear();
  L.LastFrameRS.clear();
  auto& nl = ctx.Part<devlink::NewLink>();
  nl.RxBufNewP.clear();
  nl.RxBlock.clear();
  auto& log = ctx.Part<devlink::DebugLog>();
  log.Clear(devlink::DebugLog::Memo1);
  log.Clear(devlink::DebugLog::Memo2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::FuzzContext& fc = fuzzsupport::FuzzContext::Next();
  shell::AppContext& ctx = fc.ctx();
  static const bool released = (Release(ctx), true);
  Q_UNUSED(released);
  auto& st = ctx.Part<devices::CalState>();
  auto& classic = ctx.Part<devices::CalClassic>();
  const auto& h = ctx.Part<devlink::Handlers>();
  switch (in.Byte() % 3) {
    case 0:
      st.JLRExchOn = 1;
      ReadTable(ctx, in, devices::kJlrFirstItem, devices::kJlrLastItem, h.JlrTableReply, classic.Timer_RdJlr);
      devices::DrawChartJLR(ctx);
      if (st.JLRExchOn) devices::FillGridJLR(ctx);  // a read cut short: the entries read so far
      break;
    case 1:
      st.K300ExchOn = 1;
      ReadTable(ctx, in, devices::kK300FirstItem, devices::kK300LastItem, h.Z300TableReply, classic.tRdK300);
      devices::SizeTextK300(ctx);
      if (st.K300ExchOn) devices::FillGridK300(ctx);
      break;
    default: {
      const bool seal = in.Byte() & 1;
      QByteArray block = in.Take(258);
      if (seal) block = devlink::AddCrc16Inv(block.left(256));
      auto& mh = ctx.Part<params::ModbusHooks>();
      ctx.Part<devlink::NewLink>().RxBufNewP = block;
      mh.ChkReplyJLR();
      mh.StoreRplDwords(in.Rest());
      break;
    }
  }
  fc.Flush();
  Release(ctx);
  fc.Clear();  // the messages of the input too
  return 0;
}
