#pragma once
#include <QtGlobal>
#include <memory>

namespace devices {

// The device's calibration access rules: the access code sent on the classic link, made
// from parameter 70 of the last parameter read, and the answer to the newer line's
// challenge. The program holds no rule of its own; without one the access exchange is not
// offered.
class CalAccessRule {
 public:
  virtual ~CalAccessRule() = default;
  virtual quint16 CalCodeJLR(quint16 param70Word) const = 0;
  virtual quint16 ChallengeAnswer(quint32 challengeWord) const = 0;
};

// The rule in force (none by default).
struct CalAccessRuleSlot {
  std::shared_ptr<const CalAccessRule> rule;
};

}  // namespace devices
