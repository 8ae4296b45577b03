/*
 * Brings .prb file names to a fixed form, so that the number ending the stem has at least six
 * digits: "a12.prb" becomes "a000012.prb".
 */
#include "prb_names.h"

#include <QDir>
#include <QFile>

#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace archives {

bool NormPrbName(const QString& path, QString& normalised) {
  // Cuts four characters, so the path must end in a suffix like ".prb".
  const QString stem = path.left(path.size() - 4);
  // isDigit also accepts digits of other scripts, hence the extra ASCII limit.
  int start = int(stem.size());
  while (start > 0 && stem[start - 1].isDigit() && stem[start - 1].unicode() < 128) --start;
  const QString digits = stem.mid(start);
  if (digits.size() >= 6) {
    normalised = path;
    return false;
  }
  normalised = stem.left(start) + shell::PadLeft('0', digits, 6) + ".prb";
  return true;
}

bool RenamePrbFiles(const shell::AppContext& ctx, const QString& folder) {
  const QDir dir(ctx.Path(folder));
  // The list is complete before the first rename, so renamed files do not disturb the walk.
  const QStringList names =
      dir.entryList({"*.prb"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& name : names) {
    QString target;
    if (NormPrbName(dir.filePath(name), target)) QFile::rename(dir.filePath(name), target);
  }
  return !names.isEmpty();
}

}  // namespace archives
