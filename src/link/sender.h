#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace devlink {

// Sends a built frame and starts the reply time-out Timer1. A missing port or a failed
// write blocks the link and ends the request through the no-answer outcome.
void SendFrameCor(shell::AppContext& ctx, const QByteArray& frame);
// The reply time-out: repeat, give up, reset the port, report.
void Timer1Timer(shell::AppContext& ctx);
// Re-initialises the port after a failed exchange (unless a modem or a telephone poll).
void ResetPortCor(shell::AppContext& ctx);
// The outcome of a request that got no answer: poll step 70 in a group poll, else Label49,
// the queued follow-up, the reading run stopped and the no-answer message.
void NoAnswerOutcome(shell::AppContext& ctx);
// The open port hung up: the link is blocked and the request in flight ends through the
// no-answer outcome at once, without waiting for its time-outs.
void PortLostCor(shell::AppContext& ctx);

}  // namespace devlink
