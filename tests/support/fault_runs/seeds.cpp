#include "seeds.h"

#include <QtGlobal>

namespace faultruns {

QList<quint32> SeedsToRun(quint32 first, int count) {
  bool ok = false;
  const quint32 one = qEnvironmentVariable("TAVO_FAULT_SEED").toUInt(&ok);
  if (ok) return first == 0 ? QList<quint32>{one} : QList<quint32>{};
  QList<quint32> seeds;
  for (int i = 0; i < count; ++i) seeds << first + quint32(i);
  return seeds;
}

}  // namespace faultruns
