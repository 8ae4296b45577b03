#pragma once

class QTextEdit;

namespace polling {

class ColouredLog;
struct ColouredLine;

// A line at the end of a rich-text log window, in its colour and size in the log font.
void AppendLogLine(QTextEdit* edit, const ColouredLine& line);
// The window shows the log: its lines now, each line appended later, and its clearing.
void FollowColouredLog(QTextEdit* edit, ColouredLog& log);

}  // namespace polling
