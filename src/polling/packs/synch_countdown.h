#pragma once
#include <QString>
#include <QTime>

namespace shell {
class AppContext;
}

namespace polling {

// Synchr\Inst.000 into SynchState: defaults first; true when the file was read.
bool RdSynchInst(shell::AppContext& ctx);

// Seconds from the time of day `from` ("HH:mm:ss") to `to`; a synchronisation over midnight
// counts on into the next day. 0 for an empty or unreadable `from`.
qint64 SecondsSinceTimeOfDay(const QString& from, const QTime& to);

// Restarts the countdowns after a synchronisation (viewer edition): console fields, the
// countdowns less the time the synchronisation took, the marker files removed, tSetSynch on.
void StartSynchCountdown(shell::AppContext& ctx);

// One tick of the console's tSetSynch: counts down, writes Synchr\Wait.000 one second before
// its time, and at the end writes Synchr\Start.000 and runs the synchronisation.
void TickSetSynch(shell::AppContext& ctx);

// The marker files: "СТАРТ" and "ОЖИДАЙТЕ"; a failure is a red line in the polling log.
void WriteStartMarker(shell::AppContext& ctx);
void WriteWaitMarker(shell::AppContext& ctx);

}  // namespace polling
