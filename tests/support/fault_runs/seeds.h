#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace faultruns {

// A seed's run, judged.
struct SeedVerdict {
  QString failure;  // empty when it kept the rules, else the seed, what went wrong and the schedule's journal
  bool success = false;
  bool noAnswer = false;  // it ended because the device did not answer
};

// The verdict of a seed's run: `fault` (empty when it kept the rules) with the seed, its
// replay line, a note on how it ran and the schedule's journal.
SeedVerdict Verdict(quint32 seed, bool success, bool noAnswer, const QString& fault, const QStringList& journal,
                    const QString& note = {});

// The seeds first .. first + count - 1; with TAVO_FAULT_SEED=n set, the seed n alone for
// the shard that starts at 0 and none for the others, so that one seed can be replayed.
QList<quint32> SeedsToRun(quint32 first, int count);
// The failures of the seeds SeedsToRun gives, each run and judged by `run`.
QStringList SeedFailures(quint32 first, int count, const std::function<SeedVerdict(quint32)>& run);

}  // namespace faultruns
