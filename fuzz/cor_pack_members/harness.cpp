// A corrector pack's members after unpacking, taken through the pack window's read run as
// UnpackCorStep takes them: the identifier file, the check of each table file, the staging
// beside the data files, the commit, the registry look-up and the parameter file of a new
// corrector. The harness packs the members with the program's own writer, so that the input
// reaches past the pack layout. Input: a byte of options (bit 0: a group run, bit 1: the
// answer to "переписать?"), a length byte and that many bytes of pack\id.000, then members:
// a byte (bits 0-3 the file index of the corrector's files less one, modulo 11; bit 4 its
// .val file), a length word and that many bytes. The members are named by the identifier
// 4711.
#include <QDir>
#include <QMap>
#include <QStringList>

#include "database/table_set.h"
#include "database/write_state.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "polling/packs/cor_pack.h"
#include "polling/packs/cor_pack_files.h"
#include "polling/packs/group_pack_run.h"
#include "polling/packs/pack_folder.h"
#include "polling/packs/packs_register.h"
#include "polling/packs/zlib_codec.h"
#include "shell/ui_port.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<polling::PackState, polling::GroupPackState, database::TableSet, database::WriteState,
                     params::ParamState, params::ModelProfile>
      round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  static const bool registered = (polling::RegisterPacks(ctx), true);
  Q_UNUSED(registered);
  const quint8 options = in.Byte();
  static_cast<shell::RecordingUiPort&>(ctx.ui()).confirmAnswer = options & 2;

  const QString members = ctx.Path(QStringLiteral("Mail_BD\\members\\"));
  fc.Write(members + QStringLiteral("id.000"), in.Take(in.Byte()));
  // A member named again replaces the one before; each file is written once.
  static const QStringList kNames = [] {
    QStringList names;
    for (int pick = 0; pick < 32; ++pick) {
      const int idx = 1 + (pick & 0x0F) % polling::kPackFileCount;
      const QString name = polling::PackCopyFileName(QStringLiteral("4711"), idx, idx > 1 && (pick & 0x10));
      names << name.mid(name.indexOf(QLatin1Char('\\')) + 1);
    }
    return names;
  }();
  QMap<QString, QByteArray> files;
  while (!in.AtEnd()) {
    const QString& name = kNames[in.Byte() & 0x1F];
    files.insert(name, in.Take(in.Word()));
  }
  for (auto it = files.cbegin(); it != files.cend(); ++it) fc.Write(members + it.key(), it.value());
  const QString pack = ctx.Path(QStringLiteral("Mail_BD\\in.qbd"));
  if (!polling::PackFolder(members, pack, polling::PackMemberCompress)) return 0;
  QDir(members).removeRecursively();

  polling::PackState& s = ctx.Part<polling::PackState>();
  s.GroupPackMode = options & 1;
  s.PackOpenName = pack;
  polling::StartCorPack(ctx, 1);
  for (int step = 0; step < 64 && polling::UnpackCorStep(ctx); ++step) fc.Flush();
  return 0;
}
