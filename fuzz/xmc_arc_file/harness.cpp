// The sensor-bus controller's archive file, loaded into the work window's grids phase by
// phase as engine mode 5 loads it. Input: a byte whose bit 7 makes a file of full size
// with the rest of the input at the start of the area its bits 0-1 choose (operative,
// interventions, service, alarm pages; the trailer when the area is 3 and bit 6 is set),
// else the rest of the input is the whole, likely short, file.
#include "archives/paged/page_file.h"
#include "devices/xmc/xmc_arc_file.h"
#include "devices/xmc/xmc_register.h"
#include "devices/xmc/xmc_state.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<devices::XmcState, archives::PageFileState> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  static const bool registered = (devices::RegisterXmc(ctx), true);
  Q_UNUSED(registered);
  const quint8 layout = in.Byte();
  const QByteArray rest = in.Rest();
  // One buffer of the full size for every input (filled anew): no fresh mapping per input.
  static QByteArray whole;
  const QByteArray* file = &rest;
  if (layout & 0x80) {
    const qint64 at = (layout & 0x43) == 0x43 ? devices::XmcTrailerPos(0) : devices::ArcFilePos(layout & 3, 0);
    whole.fill(char(0xFF), devices::kXmcArcFileSize);
    whole.replace(at, qMin<qint64>(rest.size(), whole.size() - at), rest.left(whole.size() - at));
    file = &whole;
  }
  const QString path = ctx.Path(QStringLiteral("XMC\\004711.xmc"));
  fc.Write(path, *file);
  if (devices::OpenOrCreateArcFileXMC(ctx, path)) {
    for (int phase = 0; phase < 8 && devices::LoadArcFileStep(ctx); ++phase) fc.Flush();
    devices::CloseArcFileXMC(ctx);
  }
  return 0;
}
