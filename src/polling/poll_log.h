#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace polling {

// The console's two logs; each is cleared before a line once it holds kLogLineCap lines.
inline constexpr int kLogLineCap = 1000;

// Step log line: "HH:mm:ss * " + text, through AddPollMsg.
void LogPollLine(shell::AppContext& ctx, quint8 colour, const QString& text);
// The line in the step log: colour 0 black, 2 red; other colours are not shown.
void AddPollMsg(shell::AppContext& ctx, quint8 colour, const QString& line);
// The line in the event log: 0 black, 1 blue, 2 red. A red line starts the alarm sound and
// brings the program back from the tray.
void AddEventMsg(shell::AppContext& ctx, quint8 colour, const QString& line);

// Makes the console's step log the poll-log sink of PollFlags and fills the shell's
// PollLogRed slot.
void RegisterPollLog(shell::AppContext& ctx);

}  // namespace polling
