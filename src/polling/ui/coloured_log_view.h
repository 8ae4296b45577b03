#pragma once

class QString;
class QTextEdit;
class QWidget;

namespace polling {

class ColouredLog;
struct ColouredLine;

// A read-only rich-text log window without line wrapping, named and captioned.
QTextEdit* MakeLogEdit(QWidget* parent, const QString& name, const QString& caption);
// A line at the end of a rich-text log window, in its colour and size in the log font.
void AppendLogLine(QTextEdit* edit, const ColouredLine& line);
// The window shows the log: its lines now, each line appended later, and its clearing.
void FollowColouredLog(QTextEdit* edit, ColouredLog& log);

}  // namespace polling
