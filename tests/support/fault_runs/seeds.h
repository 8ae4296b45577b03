#pragma once
#include <QList>
#include <QString>

namespace faultruns {

// A seed's run, judged.
struct SeedVerdict {
  QString failure;  // empty when it kept the rules, else the seed, what went wrong and the schedule's journal
  bool success = false;
  bool noAnswer = false;  // it ended because the device did not answer
};

// The seeds first .. first + count - 1; with TAVO_FAULT_SEED=n set, the seed n alone for
// the shard that starts at 0 and none for the others, so that one seed can be replayed.
QList<quint32> SeedsToRun(quint32 first, int count);

}  // namespace faultruns
