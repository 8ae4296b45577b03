/*
 * Shows a ColouredLog in a read-only rich-text window. The lines already in the log are copied
 * first; after that its signals add or clear text, so the window follows the log without reading
 * it again.
 */
#include "coloured_log_view.h"

#include <QScrollBar>
#include <QTextEdit>

#include "polling/coloured_log.h"

namespace polling {

QTextEdit* MakeLogEdit(QWidget* parent, const QString& name, const QString& caption) {
  auto* edit = new QTextEdit(parent);
  edit->setObjectName(name);
  edit->setAccessibleName(caption);
  edit->setReadOnly(true);
  edit->setLineWrapMode(QTextEdit::NoWrap);
  return edit;
}

void AppendLogLine(QTextEdit* edit, const ColouredLine& line) {
  QTextCharFormat f;
  f.setForeground(QColor::fromRgb(quint32(line.colour)));
  f.setFontFamilies({QString::fromLatin1(ColouredLog::kFont), QStringLiteral("monospace")});
  f.setFontFixedPitch(true);
  f.setFontPointSize(line.pointSize);
  QTextCursor c(edit->document());
  c.movePosition(QTextCursor::End);
  // A new document already holds one empty block, so the first text goes into it: three non-empty
  // lines give three blocks and no blank line on top.
  if (!edit->document()->isEmpty()) c.insertBlock();
  c.insertText(line.text, f);
  // The caret follows the text, and the view goes to the end: the newest line is in sight.
  edit->setTextCursor(c);
  QScrollBar* bar = edit->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void FollowColouredLog(QTextEdit* edit, ColouredLog& log) {
  edit->clear();
  for (const ColouredLine& line : log.Lines()) AppendLogLine(edit, line);
  // With the edit as context object, Qt drops the connection when the edit is destroyed, so the
  // captured pointer is not used afterwards.
  QObject::connect(&log, &ColouredLog::Appended, edit, [edit](const ColouredLine& line) { AppendLogLine(edit, line); });
  QObject::connect(&log, &ColouredLog::Cleared, edit, &QTextEdit::clear);
}

}  // namespace polling
