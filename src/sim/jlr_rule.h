#pragma once
#include <QtGlobal>

namespace sim {

// The simulators' own calibration access rules, made up for them: the device's real rules
// are not known here. Tests install them as the program's rule.
quint16 JlrCalCode(quint16 param70Word);
quint16 JlrChallengeAnswer(quint32 challengeWord);

}  // namespace sim
