// The last-poll file of a paged-memory corrector (LastQuiz\lq_<stem>.prb): the input is
// the file, loaded as the exchange window loads it for a device.
#include "archives/common/last_poll_state.h"
#include "archives/paged/last_poll_file.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/rs_newc_record.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<archives::LastPollState, archives::PagedState, archives::RsNewCRecord> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const QString serial = QStringLiteral("4711");
  fc.Write(archives::LastQuizPath(ctx, archives::SerialStem(ctx, serial)), in.Rest());
  archives::LoadLastQuiz(ctx, serial);
  archives::CloseLastQuiz(ctx);
  return 0;
}
