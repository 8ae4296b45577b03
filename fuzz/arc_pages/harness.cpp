// The archive page decoders of the paged-memory line, as the page-file load calls them.
// Input: the edition, the data set (archive kind 0..7), the language, the model flags, then
// pages of 528 bytes decoded one after another into the kind's grid.
#include "archives/common/last_poll_state.h"
#include "archives/paged/arc_grid_setup.h"
#include "archives/paged/arc_page_decode.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  // The grids the pages fill, the record state and the alarm slots the decoders write go back
  // to their start after every input, so that no input reads what another left.
  fuzzsupport::Round<params::ModelProfile, params::CorrectRecord, archives::ArcRecState, archives::LastPollState> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  ctx.shell.ProgEdition = in.Byte() % 11;
  const int kind = in.Byte() % 8;
  ctx.shell.LangUI = quint8(1 + in.Byte() % 3);
  auto& profile = ctx.Part<params::ModelProfile>();
  const quint16 flags = in.Word();
  for (int i = 0; i < int(profile.ModelFlags.size()); ++i) profile.Set(i, (flags >> i) & 1);
  archives::SetNewCArcGrids(ctx);
  while (!in.AtEnd()) archives::DecodeArcPageByEdition(ctx, kind, in.Take(528).leftJustified(528, '\0'));
  return 0;
}
