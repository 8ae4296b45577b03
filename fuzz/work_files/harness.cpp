// The one-value work files of Work\ (energy unit, port count, volume decimals, database
// kind, access codes, language): the input is each of them, read as the start reads them.
#include <array>

#include "shell/language.h"
#include "shell/work_files.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  // The program folder stays the same from input to input, and so do the files, kept from one
  // input to the next: each input writes only the blocks in which its bytes differ.
  static const std::array<QString, 6> paths = [&ctx] {
    std::array<QString, 6> out;
    const char* names[] = {"dimE", "Q_RS", "Qdel", "TypeBD_C", "AccCodes", "Type_Leng"};
    for (size_t k = 0; k < out.size(); ++k) out[k] = ctx.Path(QStringLiteral("Work\\%1.000").arg(QLatin1String(names[k])));
    return out;
  }();
  const QByteArray bytes = in.Rest();
  for (const QString& path : paths) fc.WriteKept(path, bytes);
  shell::ReadUnitIdx(ctx);
  shell::ReadPortCount(ctx);
  ctx.shell.VolDecimals = shell::ReadVolDecimals(ctx);
  shell::ReadTypeBD(ctx);
  shell::ReadAccessCodes(ctx);
  shell::ReadLanguage(ctx);
  return 0;
}
