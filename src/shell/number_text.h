#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace shell {

class AppContext;

// Number-text checks; each removes all blanks first.
bool IsDigitText(const QString& s);  // non-empty, only 0-9
bool IsIntText(const QString& s);    // non-empty, only "-" and 0-9
bool IsHexText(const QString& s);    // non-empty, not "-", only 0-9 A-F a-f
// Non-empty, HasNonSignChars, only "+", "-", ".", 0-9 and upper-case "E".
bool IsRealText(const QString& s);
// Something is left once every "-", "+", "." and "E" is removed (blanks kept).
bool HasNonSignChars(const QString& s);
// As IsRealText; an empty text also reports the conversion error.
bool IsRealTextWarn(AppContext& ctx, const QString& s);
// At most 32 characters; a longer text shows an error and gives false.
bool CheckLen32(AppContext& ctx, const QString& s);
bool IsEven(qint32 n);

// The conversion error "ОШИБКА ПРЕОБРАЗОВАНИЯ "Str->Real"": to the poll log while a group
// poll runs, else as an error dialog (ShowConvError).
void ReportConvError(AppContext& ctx);
void ShowConvError(AppContext& ctx);

// Text to number with "." as the point whatever the locale; never raises. Empty text:
// conversion error, 0. Not IsRealText: 0 silently. A text that passes IsRealText but is
// no number as given (only leading blanks are skipped): conversion error, 0.
double TextToRealSafe(AppContext& ctx, const QString& s);
// The same for a text kept as code-page 1251 bytes (a parameter slot).
double BytesToRealSafe(AppContext& ctx, QByteArrayView bytes);
float TextToSingleSafe(AppContext& ctx, const QString& s);
double TextToReal(AppContext& ctx, const QString& s);
// 0 unless IsIntText and a 64-bit integer once blanks are removed.
qint64 TextToInt64Safe(QStringView s);
QString Int64ToText(qint64 v);
bool CharToBool(QChar c);  // "1" is true
QChar BoolToChar(bool b);  // "1" / "0"

double SafeDouble(double v);  // 0 for NaN and infinities
float SafeSingle(float v);

// Right-aligned in `width` with `places` places (point "."), then with six places or more
// cut after the last non-zero of the first six (the point too when all are zero), then
// every blank removed. Halves round away from zero.
QString FloatToTextTrim(quint8 width, quint8 places, double value);
// The same text as bytes (ASCII) in out, whose buffer serves again when it is its own, for a
// value kept in a byte slot.
void FloatToTextTrimInto(QByteArray& out, quint8 width, quint8 places, double value);
// The number FloatToTextTrim's text reads as (TextToRealSafe), without the text.
double FloatToTextTrimValue(AppContext& ctx, quint8 places, double value);
// General format with up to `digits` significant digits, "." as the point, an exponent as "E"
// with its sign only when negative ("1.5E-7", "1E20").
QString FloatToGeneral(double value, int digits);
// Width 9, five places, trailing zeros of the places cut (the point too); leading blanks stay.
QString FloatToText95(double value);
// The same text without its leading blanks, as bytes (ASCII) in out, whose buffer serves again.
void FloatToText95Into(QByteArray& out, double value);
// A count of thousandths with VolDecimals places (half up); MilliToTextPlus1 with one more.
QString MilliToText(const AppContext& ctx, qint64 v);
QString MilliToTextPlus1(const AppContext& ctx, qint64 v);
// MilliToText's text as bytes (ASCII) in out, whose buffer serves again.
void MilliToTextInto(QByteArray& out, const AppContext& ctx, qint64 v);
// The number MilliToText's text reads as (TextToRealSafe), without the text.
double MilliToTextValue(AppContext& ctx, qint64 v);

}  // namespace shell
