// The calibration files of Report\ chosen in the file menu: a *.jlr file into the cells of
// the JLR calibration window, a *.whi file into those of the K300 window. Input: a byte
// (bit 0: the *.whi file), the rest the file.
#include "devices/calibration/cal_files.h"
#include "devices/calibration/cal_records.h"
#include "shell/text_lines.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  // The windows the files fill go back to their start after every input.
  fuzzsupport::Round<devices::JlrRecord, devices::K300Record> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const bool whi = in.Byte() & 1;
  const QString path = ctx.Path(whi ? QStringLiteral("Report\\a.whi") : QStringLiteral("Report\\a.jlr"));
  fc.Write(path, in.Rest());
  if (!whi) {
    devices::RdFileJLR(ctx, path);
  } else if (const auto lines = shell::ReadTextLines(path)) {
    devices::ApplyK300FileLines(ctx, *lines);
  }
  devices::JlrFileLines(ctx);
  devices::K300FileLines(ctx);
  return 0;
}
