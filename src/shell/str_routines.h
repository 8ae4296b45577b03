#pragma once
#include <QString>

namespace shell {

// Free routines on texts and on numbers written in a base. Only the blank (32) counts as
// white space; every routine returns a new text.
QString RemoveSpaces(const QString& s);
QString RemoveSpaces(QStringView s);
QString RemoveChar(const QString& s, QChar c);
// Empty or only blanks: what RemoveSpaces leaves empty.
bool IsBlank(QStringView s);
// "1" among blanks: what RemoveSpaces leaves as "1".
bool IsOneAmongBlanks(QStringView s);
QString TrimLeadingSpaces(const QString& s);
QString TrimTrailingSpaces(const QString& s);
QString TrimSpaces(const QString& s);
// Every run of blanks becomes one blank.
QString CollapseSpaces(const QString& s);
// n copies of c; empty for n below 1.
QString RepeatChar(QChar c, int n);
// Fills in front (PadLeft) or at the end (PadRight) up to n characters; never cuts.
QString PadLeft(QChar fill, const QString& s, int n);
QString PadRight(QChar fill, const QString& s, int n);

// Upper-case hexadecimal with at least `digits` digits; a negative 32-bit value is written
// as its 32-bit pattern.
QString IntToHexText(qint64 value, int digits);
// The text as a hexadecimal number ("$" put in front unless it holds one); 0 when it is
// none. Eight digits wrap to a signed 32-bit value ("FFFFFFFF" is -1).
qint32 HexTextToInt(QStringView s);
// The value in the base (digits 0-9, then A, B, ...), padded with "0" to n characters;
// "0" for 0; empty for a negative value or a base below 2.
QString IntToBaseText(qint32 value, int n, int base);
// The text read in the base, in 32-bit arithmetic; characters are not checked against the
// base: a code above 64 counts code - 55, any other code - 48 (code page 1251 codes).
qint32 BaseTextToInt(const QString& s, int base);

}  // namespace shell
