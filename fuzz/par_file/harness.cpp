// The corrector's parameter file Param\p_<id>.000, as an older program, another installation
// or a pack leaves it: the input is the file, read into the parameters window (headers,
// version, archive presence, parameter and coefficient tables) and shown there.
#include "database/param_file.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<params::ParamState, params::ModelProfile, params::CorrectRecord> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const QString stem = QStringLiteral("004711");
  fc.Write(database::ParFilePath(ctx, stem), in.Rest());
  database::RdParFile(ctx, stem);
  return 0;
}
