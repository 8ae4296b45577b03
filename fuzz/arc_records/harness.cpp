// The record decoders of the classic archives, through the decoders the link calls for an
// accepted block. Input: the archive kind, the language, the corrector settings the
// decoders read (pressure unit, pulse weight, flow scale, model flags, energy unit,
// "ЧИТАТЬ ДО ПУСТОЙ СТРОКИ", selective reading, the service limit, the block argument),
// then blocks of 256 bytes decoded one after another as one read.
#include <iterator>

#include "archives/classic/archive_state.h"
#include "archives/common/arc_grids.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/value_texts.h"
#include "shell/caption_tables.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

namespace {

constexpr quint8 kKinds[] = {3, 4, 5, 6, 7, 9, 10};

const devlink::Handlers::Decoder& DecoderOf(const devlink::Handlers& h, quint8 kind) {
  switch (kind) {
    case 3: return h.DecodeArcHour;
    case 4: case 5: return h.DecodeArcDayMon;
    case 6: return h.DecodeArcAlarm;
    case 7: return h.DecodeArcInterv;
    case 9: return h.DecodeArcOper;
    default: return h.DecodeArcServ;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<params::ModelProfile, params::ParamState, archives::ArchiveState> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& ps = ctx.Part<params::ParamState>();
  auto& profile = ctx.Part<params::ModelProfile>();
  const quint8 kind = kKinds[in.Byte() % std::size(kKinds)];
  ctx.shell.LangUI = quint8(1 + in.Byte() % 3);
  const quint8 options = in.Byte();
  ps.PressUnitText = shell::UnitCaps3.Text(options & 1 ? 0 : 1, ctx.shell.LangUI);
  ps.EnergyGJFlag = (options >> 1) & 1;
  ctx.Part<archives::ArchiveState>().rdWr.CheckBox1 = (options >> 2) & 1;
  L.SelRdRun = (options >> 3) & 1;
  ctx.Part<params::CorrectRecord>().SetText(params::ComboBox9, params::PulseWeightText(ctx, in.Byte() % 8));
  ps.QmaxScale = in.Byte() / 16.0;
  const quint16 flags = in.Word();
  for (int i = 0; i < int(profile.ModelFlags.size()); ++i) profile.Set(i, (flags >> i) & 1);
  profile.ServLimit = in.Word();
  L.ReqArgRS = in.Byte();
  L.ReqKind = kind;
  const auto& decode = DecoderOf(ctx.Part<devlink::Handlers>(), kind);
  while (!in.AtEnd()) {
    L.RxPayload = in.Take(256).leftJustified(256, '\0');  // a block reply holds 256 bytes
    decode();
    ++L.ReqArgRS;
  }
  // The archive grids back to the empty rows a read starts from: the rows of one input
  // neither stay for the next nor grow without end.
  for (int grid : {2, 3, 4, 5, 6, 9, 11, 12}) archives::ClearArcGrid(ctx.Part<params::CorrectRecord>(), grid);
  return 0;
}
