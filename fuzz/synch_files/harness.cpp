// The files of a synchronisation folder that another installation fills, taken as the
// synchronisation window takes them: the instructions Work\SynDir.000, the countdown settings
// Synchr\Inst.000, and the folder's files copied over the local ones (the corrector list
// Current\SynCor.000, the group index Group\name_G.000, table files checked on their way
// in, other files as they are). Input: a length word and that many bytes of SynDir.000, a
// length word and that many bytes of Inst.000, then files of the synchronisation folder: a
// byte choosing the name (modulo the names below), a length word and that many bytes. The
// program folder holds the structure files of the two table kinds that can come over, as the
// program installs them, so that the check of a table loads its kind's structure as the first
// synchronisation after the program's start does.
#include <QFile>
#include <QMap>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "database/field_defs.h"
#include "database/kinds.h"
#include "polling/packs/dir_synch.h"
#include "polling/packs/synch_countdown.h"
#include "polling/packs/synch_state.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

namespace {

// A file the program installs: its path below the program folder and its bytes.
struct Installed {
  explicit Installed(const QString& rel) : relative(rel) {
    QFile f(QStringLiteral(":/defaults/") + QString(rel).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "the program installs no %s\n", qPrintable(rel));
      std::abort();
    }
    bytes = f.readAll();
  }
  QString relative;
  QByteArray bytes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"Current\\SynCor.000", "Data\\Bd_Mesk.DB",  "Data\\Bd_Mesk.val",
                                       "nHour\\nh_4711.db",   "nHour\\nh_4711.val", "Param\\p_4711.000",
                                       "Group\\name_G.000",   "Group\\g1",          "Work\\FileInRS.000"};
  static const Installed kStructures[] = {Installed(QStringLiteral("Work\\Bd_Mesk.txt")),
                                          Installed(QStringLiteral("Work\\Bd_nHour.txt"))};
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<polling::SynchState, polling::SynchProgress> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  // The folders every input writes to are there for every input.
  static const bool folders = (fc.KeepFolders({QStringLiteral("Work"), QStringLiteral("Synchr"), QStringLiteral("SynchFrom")}), true);
  Q_UNUSED(folders);
  // The field lists of the kinds that can come over (the only ones a check loads) are empty
  // until the check loads them from the structure files.
  for (const quint32 bit : {database::kind::Mesk, database::kind::nHour})
    ctx.Part<database::FieldDefsBD>().Of(bit) = database::FieldDefs(database::FindKind(bit)->limit);
  for (const Installed& st : kStructures) fc.WriteKept(ctx.Path(st.relative), st.bytes);
  fc.Write(ctx.Path(QStringLiteral("Work\\SynDir.000")), in.Take(in.Word()));
  fc.Write(ctx.Path(QStringLiteral("Synchr\\Inst.000")), in.Take(in.Word()));
  const QString folder = ctx.Path(QStringLiteral("SynchFrom\\"));
  // A file named again replaces the one before; each is written once.
  QMap<const char*, QByteArray> files;
  while (!in.AtEnd()) {
    const char* name = kNames[in.Byte() % std::size(kNames)];
    files.insert(name, in.Take(in.Word()));
  }
  for (auto it = files.cbegin(); it != files.cend(); ++it)
    fc.Write(folder + QString::fromLatin1(it.key()).replace(QLatin1Char('\\'), QLatin1Char('/')), it.value());
  polling::RdSynchInst(ctx);
  ctx.shell.DirSynch = folder;
  polling::RunSynInstructions(ctx, {});
  return 0;
}
