#pragma once
#include <QString>

namespace polling {

// Result codes of the manual modem window: 1 CONNECT, 2 OK, 3 RING, 4 NO CARRIER, 5 ERROR,
// 6 NO DIALTONE, 7 BUSY; 0 none.
// Worded answers: control characters (0x14 and below) and blanks dropped, the first echo of
// the dial command removed.
int ClassifyModemAnswer(const QString& text, const QString& dialText);
// Numeric answers (the digit and CR), the first echo of the dial command removed.
int ClassifyModemNumeric(const QString& text, const QString& dialText);
// The code of a received text: worded, else numeric.
int ClassifyModemText(const QString& text, const QString& dialText);
// The line without its "//" comment, with every blank removed.
QString CutComment(const QString& line);

}  // namespace polling
