/*
 * Stateless XOR formulas derive 16-bit codes; a challenge's two halves are folded together.
 */
#include "jlr_rule.h"

namespace sim {

quint16 JlrCalCode(quint16 param70Word) { return quint16(param70Word ^ 0xA55A); }

quint16 JlrChallengeAnswer(quint32 challengeWord) { return quint16((challengeWord >> 16) ^ challengeWord ^ 0x3C3C); }

}  // namespace sim
