/*
 * Picks the seeds of a shard, runs each through the caller's function and gathers the failure
 * texts, which Verdict builds with the line that replays the seed.
 */
#include "seeds.h"

#include <QtGlobal>

namespace faultruns {

SeedVerdict Verdict(quint32 seed, bool success, bool noAnswer, const QString& fault, const QStringList& journal,
                    const QString& note) {
  SeedVerdict v;
  v.success = success;
  v.noAnswer = noAnswer;
  if (!fault.isEmpty())
    v.failure = QStringLiteral("seed %1 (replay with TAVO_FAULT_SEED=%1%2): %3\n  %4")
                    .arg(seed)
                    .arg(note.isEmpty() ? QString() : QStringLiteral(", ") + note, fault,
                         journal.join(QStringLiteral("\n  ")));
  return v;
}

QList<quint32> SeedsToRun(quint32 first, int count) {
  bool ok = false;
  // An unset or unreadable value leaves ok false, and the whole range runs: first 100 and count 3
  // give 100, 101, 102. With the variable at 7, the shard from 0 runs seed 7 and the shard from
  // 100 runs none.
  const quint32 one = qEnvironmentVariable("TAVO_FAULT_SEED").toUInt(&ok);
  if (ok) return first == 0 ? QList<quint32>{one} : QList<quint32>{};
  QList<quint32> seeds;
  for (int i = 0; i < count; ++i) seeds << first + quint32(i);
  return seeds;
}

QStringList SeedFailures(quint32 first, int count, const std::function<SeedVerdict(quint32)>& run) {
  QStringList failures;
  for (quint32 seed : SeedsToRun(first, count)) {
    const QString failure = run(seed).failure;
    if (!failure.isEmpty()) failures << failure;
  }
  return failures;
}

}  // namespace faultruns
