// A data pack (*.qbd) from another installation: the input is the pack, read as its layout
// and unpacked below a folder of the program as a corrector or group pack is opened.
#include <QDir>

#include "polling/packs/pack_folder.h"
#include "polling/packs/pack_format.h"
#include "polling/packs/zlib_codec.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const QByteArray pack = in.Rest();
  polling::ReadPackLayout(pack);
  const QString path = ctx.Path(QStringLiteral("Mail_BD\\in.qbd"));
  fc.Write(path, pack);
  const QString folder = ctx.Path(QStringLiteral("Mail_BD\\out\\"));
  QDir().mkpath(folder);
  polling::UnpackFolder(folder, path, polling::PackMemberExpand);
  return 0;
}
