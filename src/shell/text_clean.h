#pragma once
#include <QString>

namespace shell {

// Cleaning of received texts; each returns a new text of any length.
QString DropCtrlChars20(const QString& s);    // codes 0..20 removed
QString DropCtrlChars(const QString& s);      // codes below 32 removed
QString DropCtrlCharsW(const QString& s);     // the same, for long texts
QString CtrlCharsToBlank(const QString& s);   // codes 0..15 become blanks
QString DropFrameCtrlChars(const QString& s); // 0x00, 0x01, 0x02, LF and CR removed
QString DigitsAndMinusOnly(const QString& s); // only "-" and 0-9 kept
QString NumSignToN(const QString& s);         // the numero sign becomes "N"

}  // namespace shell
