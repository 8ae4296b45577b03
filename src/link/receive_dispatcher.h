#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace devlink {

// The unasked alarm-change signal of a corrector.
inline const QByteArray kSignalAlarmChange = QByteArray::fromHex("9E0601310F89");

// Every received chunk, whatever the dialogue, enters here and goes to the dialogue that
// runs, in a fixed order of tests; classic replies are assembled, checked and routed.
void ReceiveDispatch(shell::AppContext& ctx, const QByteArray& chunk);
// How many leading bytes of `rx` equal the alarm signal (at most 6).
int MatchAlarmSig(const QByteArray& rx);

}  // namespace devlink
