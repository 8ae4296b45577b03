#pragma once
#include <QString>

namespace faultruns {

// A seed's run, judged.
struct SeedVerdict {
  QString failure;  // empty when it kept the rules, else the seed, what went wrong and the schedule's journal
  bool success = false;
  bool noAnswer = false;  // it ended because the device did not answer
};

}  // namespace faultruns
