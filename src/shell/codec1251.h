#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace shell {

// The program's one single-byte code page 1251 codec. Lossless for all 256 byte values:
// the unassigned byte 0x98 maps to U+0098 and back. Characters outside the code page
// encode as '?'.
QString FromCp1251(const QByteArray& bytes);
QByteArray ToCp1251(const QString& text);
char ToCp1251Char(QChar ch);
// The text's bytes into out, in out's own memory (resized to the text).
void ToCp1251Into(QStringView text, QByteArray& out);
QChar FromCp1251Char(char byte);
// The bytes' characters into out, which has room for them all.
void FromCp1251Into(QByteArrayView bytes, QChar* out);

}  // namespace shell
