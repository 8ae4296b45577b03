// A report file (*.prt) chosen by the user: the input is the file, loaded into the parameters
// window as the file menu loads it.
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "reports/prt_file_reader.h"
#include "reports/zagr_file.h"
#include "shell/app_context.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<reports::ZagrFileState, params::ModelProfile, params::ParamState, params::CorrectRecord> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  const QString path = fc.ctx().Path(QStringLiteral("Report\\a.prt"));
  fc.Write(path, in.Rest());
  reports::ReadPrtFile(fc.ctx(), path);
  return 0;
}
