/*
 * Turns the first start argument into at most one set flag; an empty list or any other text leaves
 * both 0.
 */
#include "start_flags.h"

namespace shell {

StartFlags ParseStartFlags(const QStringList& args) {
  StartFlags flags;
  if (args.isEmpty()) return flags;
  const QString first = args.first();
  if (first.compare(QLatin1String("$d"), Qt::CaseInsensitive) == 0) flags.StartFlagD = 1;
  if (first.compare(QLatin1String("$v"), Qt::CaseInsensitive) == 0) flags.StartFlagV = 1;
  return flags;
}

}  // namespace shell
