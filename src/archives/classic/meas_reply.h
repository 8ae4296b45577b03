#pragma once
#include <QByteArray>

namespace shell {
class ControlRecord;
struct State;
}  // namespace shell

namespace archives {

// What the snapshot replies read besides the payload.
struct MeasCfg {
  bool pressMPa = false;  // PressUnitText is the MPa caption
  bool jlr = false;       // ModelFlags[9] or [10]
  bool stdFlow = false;   // ModelFlags[7], [9] or [10]: the standard flow is shown
};

// Flags a reply raises for the dialogue that asked.
struct MeasOutcome {
  bool identReplyOk = false;  // identification answered (IdentReplyOk)
  bool replyDone = false;     // measured values answered (ReplyDone)
};

// The identification (12), clock (14), measured values (15) and supply (16) replies of a
// read command 0x00 into the controls of TCorrect; other kinds do nothing.
MeasOutcome ShowMeasReply(shell::ControlRecord& rec, shell::State& sh, quint8 reqKind, const QByteArray& payload,
                          const MeasCfg& cfg);

}  // namespace archives
