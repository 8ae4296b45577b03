#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include <QByteArrayView>
#include <QVarLengthArray>

#include "app_context.h"
#include "byte_conv.h"
#include "hooks.h"
#include "str_routines.h"

namespace shell {

namespace {

bool AllOf(const QString& s, bool (*ok)(char16_t)) {
  for (QChar c : s)
    if (!ok(c.unicode())) return false;
  return !s.isEmpty();
}

bool IsAsciiDigit(char16_t u) { return u >= '0' && u <= '9'; }

// A number laid out in a buffer of its own: the longest double has 309 integer digits, and
// at most 255 places follow the point.
struct FixedBuffer {
  char text[1 + 309 + 1 + 255 + 1];
  int size = 0;
  int point = -1;  // index of the "." in text, -1 without places
};

// The value with `places` places, rounded half away from zero from its 18 significant
// digits; no blanks, no "-" on a zero result.
void FixedText(double v, int places, FixedBuffer& out) {
  v = SafeDouble(v);
  const bool neg = v < 0;
  char sci[64];
  const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific, 17);
  // "d.ddddddddddddddddde+XX": 18 digits, the "e" always at 19, then a sign and two or three
  // digits.
  char digits[19];
  int count = 18;
  digits[0] = sci[0];
  std::memcpy(digits + 1, sci + 2, 17);
  int exponent = 0;
  for (const char* e = sci + 21; e < res.ptr; ++e) exponent = exponent * 10 + (*e - '0');
  int point = (sci[20] == '-' ? -exponent : exponent) + 1;
  const int keep = point + places;
  if (keep < 0) {
    count = 0;
  } else if (keep < count) {
    const bool up = digits[keep] >= '5';
    count = keep;
    if (up) {
      int i = keep - 1;
      for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        std::memmove(digits + 1, digits, size_t(count));
        digits[0] = '1';
        ++count;
        ++point;
      }
    }
  }
  // Lay the digits out around the point, after room for the sign. The digits laid out are
  // digits[0..count) (count never passes point + places), zeros before and after them; the
  // first digit is 0 only for a zero value, and a carry makes it 1.
  char* body = out.text + 1;
  int n = 0;
  if (point > 0) {
    const int whole = qMin(point, count);
    std::memcpy(body, digits, size_t(whole));
    std::memset(body + whole, '0', size_t(point - whole));
    n = point;
  } else {
    body[n++] = '0';
  }
  int dot = -1;
  if (places > 0) {
    dot = n;
    body[n++] = '.';
    const int lead = qBound(0, -point, places);  // zeros between the point and the first digit
    std::memset(body + n, '0', size_t(lead));
    const int from = qMax(point, 0);
    const int taken = qMax(0, count - from);
    if (taken > 0) std::memcpy(body + n + lead, digits + from, size_t(taken));
    std::memset(body + n + lead + taken, '0', size_t(places - lead - taken));
    n += places;
  }
  const bool zero = count == 0 || digits[0] == '0';
  const int sign = neg && !zero ? 1 : 0;
  if (sign) out.text[0] = '-';
  else std::memmove(out.text, body, size_t(n));
  out.size = n + sign;
  out.point = dot < 0 ? -1 : dot + sign;
}

// Cuts trailing "0" of the first `scan` places after the point, and the point when nothing
// is left; what follows them goes too.
void CutTrailingZeros(FixedBuffer& t, int scan) {
  if (t.point < 0) return;
  int last = t.point;
  for (int i = t.point + 1; i <= t.point + scan && i < t.size; ++i)
    if (t.text[i] != '0') last = i;
  t.size = last > t.point ? last + 1 : t.point;
}

// FloatToTextTrim's text in the buffer.
void TrimmedText(double value, quint8 places, FixedBuffer& t) {
  FixedText(value, places, t);
  if (places >= 6) CutTrailingZeros(t, 6);
}

// FloatToText95's text in the buffer, without the blanks before it.
void Text95(double value, FixedBuffer& t) {
  FixedText(value, 5, t);
  CutTrailingZeros(t, 5);
}

// MilliToText's text laid out in the buffer.
struct MilliBuffer {
  char text[1 + 20 + sizeof FixedBuffer::text];
  int size = 0;
};

void MilliText(qint64 v, int n, MilliBuffer& out) {
  const bool neg = v < 0;
  const quint64 a = neg ? 0 - quint64(v) : quint64(v);
  quint64 whole = a / 1000;
  const quint64 thousandths = a % 1000;
  double f = double(thousandths) / 1000.0;
  if (n < 3) {
    quint64 scale = 1, pow10 = 1;
    for (int i = n; i < 3; ++i) scale *= 10;
    for (int i = 0; i < n; ++i) pow10 *= 10;
    quint64 r = (thousandths + scale / 2) / scale;
    if (r == pow10) { ++whole; r = 0; }
    f = double(r) / double(pow10);
  }
  char* const text = out.text;
  char* end = text;
  if (neg) *end++ = '-';
  end = std::to_chars(end, text + sizeof out.text, whole).ptr;
  if (n > 0) {
    // The fraction as FloatToTextTrim(1, n, f) lays it out, from its point on, n + 1 at most.
    FixedBuffer t;
    TrimmedText(f, quint8(n), t);
    const int take = qBound(0, t.size - 1, n + 1);
    std::memcpy(end, t.text + 1, size_t(take));
    end += take;
  }
  out.size = int(end - text);
}

QString MilliText(qint64 v, int n) {
  MilliBuffer t;
  MilliText(v, n, t);
  return QString::fromLatin1(t.text, t.size);
}

// Code units of a text as numbers: a byte as unsigned.
char16_t Unit(char16_t u) { return u; }
char16_t Unit(char c) { return char16_t(uchar(c)); }

// A number text already checked to hold ASCII only, converted without the locale machinery
// (correctly rounded, as QString::toDouble); ok false when it does not convert whole.
template <class Char>
double AsciiToDouble(const Char* text, qsizetype size, bool* ok) {
  char buffer[64];
  std::string heap;
  char* chars = buffer;
  if (size > qsizetype(sizeof buffer)) {
    heap.resize(size_t(size));
    chars = heap.data();
  }
  for (qsizetype k = 0; k < size; ++k) chars[k] = char(text[k]);
  const char* from = chars;
  const char* end = chars + size;
  if (from < end && *from == '+') ++from;  // from_chars takes no plus sign
  double v = 0;
  const auto [stop, error] = std::from_chars(from, end, v);
  *ok = error == std::errc() && stop == end;
  return v;
}

// IsRealText over code units.
template <class Char>
bool IsRealChars(const Char* text, qsizetype size) {
  // Without its blanks: not empty, only sign, point, "E" and digits, and not signs alone.
  bool any = false, nonSign = false;
  for (qsizetype k = 0; k < size; ++k) {
    const char16_t u = Unit(text[k]);
    if (u == ' ') continue;
    const bool sign = u == '+' || u == '-' || u == '.' || u == 'E';
    if (!sign && !IsAsciiDigit(u)) return false;
    any = true;
    nonSign = nonSign || !sign;
  }
  return any && nonSign;
}

// TextToRealSafe over code units.
template <class Char>
double RealOfChars(AppContext& ctx, const Char* text, qsizetype n) {
  if (n == 0) {
    ReportConvError(ctx);
    return 0;
  }
  if (!IsRealChars(text, n)) return 0;
  // [blanks] [sign] digits [. digits] [E [sign] digits], at least one mantissa digit.
  qsizetype i = 0;
  auto at = [&](char16_t u) { return i < n && Unit(text[i]) == u; };
  auto digits = [&] {
    const qsizetype from = i;
    while (i < n && IsAsciiDigit(Unit(text[i]))) ++i;
    return i - from;
  };
  while (at(' ')) ++i;
  const qsizetype start = i;
  if (at('+') || at('-')) ++i;
  qsizetype mantissa = digits();
  if (at('.')) {
    ++i;
    mantissa += digits();
  }
  bool ok = mantissa > 0;
  if (ok && at('E')) {
    ++i;
    if (at('+') || at('-')) ++i;
    ok = digits() > 0;
  }
  double v = 0;
  if (ok && i == n) v = AsciiToDouble(text + start, n - start, &ok);
  if (!ok || i != n || !std::isfinite(v)) {
    ReportConvError(ctx);
    return 0;
  }
  return v;
}

}  // namespace

bool IsDigitText(const QString& s) { return AllOf(RemoveSpaces(s), IsAsciiDigit); }

bool IsIntText(const QString& s) {
  return AllOf(RemoveSpaces(s), [](char16_t u) { return u == '-' || IsAsciiDigit(u); });
}

bool IsHexText(const QString& s) {
  const QString t = RemoveSpaces(s);
  return t != "-" && AllOf(t, [](char16_t u) {
           return IsAsciiDigit(u) || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
         });
}

bool HasNonSignChars(const QString& s) {
  for (QChar c : s)
    if (c != '-' && c != '+' && c != '.' && c != 'E') return true;
  return false;
}

bool IsRealText(const QString& s) { return IsRealChars(reinterpret_cast<const char16_t*>(s.constData()), s.size()); }

bool IsRealTextWarn(AppContext& ctx, const QString& s) {
  if (RemoveSpaces(s).isEmpty()) {
    ReportConvError(ctx);
    return false;
  }
  return IsRealText(s);
}

bool CheckLen32(AppContext& ctx, const QString& s) {
  if (s.size() <= 32) return true;
  ctx.ui().Message(QStringLiteral("Ошибка!!! В строке больше 32 символов"), UiPort::Icon::Error);
  return false;
}

bool IsEven(qint32 n) { return n % 2 == 0; }

void ShowConvError(AppContext& ctx) {
  ctx.ui().Message(QStringLiteral("ОШИБКА ПРЕОБРАЗОВАНИЯ \"Str->Real\""), UiPort::Icon::Error);
}

void ReportConvError(AppContext& ctx) {
  const auto& log = ctx.Part<Hooks>().PollLogRed;
  if (!(log && log(QStringLiteral("ОШИБКА ПРЕОБРАЗОВАНИЯ \"Str->Real\"")))) ShowConvError(ctx);
}

double TextToRealSafe(AppContext& ctx, const QString& s) {
  return RealOfChars(ctx, reinterpret_cast<const char16_t*>(s.constData()), s.size());
}

double BytesToRealSafe(AppContext& ctx, QByteArrayView bytes) {
  // A text that from_chars takes whole, finite and without a small "e", reads as the checks
  // below would read it: they pass it, and they hand it to from_chars as it is.
  if (!bytes.isEmpty()) {
    double v = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), v);
    if (error == std::errc() && end == bytes.data() + bytes.size() && std::isfinite(v) &&
        std::memchr(bytes.data(), 'e', size_t(bytes.size())) == nullptr)
      return v;
  }
  return RealOfChars(ctx, bytes.data(), bytes.size());
}

float TextToSingleSafe(AppContext& ctx, const QString& s) { return SafeSingle(float(TextToRealSafe(ctx, s))); }

double TextToReal(AppContext& ctx, const QString& s) { return TextToRealSafe(ctx, s); }

qint64 TextToInt64Safe(QStringView s) {
  // The text without its blanks, taken in place: no allocation for a line of a file.
  QVarLengthArray<char, 32> bare;
  for (const QChar c : s) {
    const char16_t u = c.unicode();
    if (u == ' ') continue;
    if (u != '-' && !IsAsciiDigit(u)) return 0;
    bare.append(char(u));
  }
  bool ok = false;
  const qint64 v = QByteArrayView(bare.constData(), bare.size()).toLongLong(&ok);
  return ok ? v : 0;
}

QString Int64ToText(qint64 v) { return QString::number(v); }

bool CharToBool(QChar c) { return c == '1'; }

QChar BoolToChar(bool b) { return b ? '1' : '0'; }

double SafeDouble(double v) { return std::isfinite(v) ? v : 0.0; }

float SafeSingle(float v) { return std::isfinite(v) ? v : 0.0f; }

QString FloatToTextTrim(quint8 width, quint8 places, double value) {
  Q_UNUSED(width);  // the blanks that align the text are removed again
  FixedBuffer t;
  TrimmedText(value, places, t);
  return QString::fromLatin1(t.text, t.size);
}

void FloatToTextTrimInto(QByteArray& out, quint8 width, quint8 places, double value) {
  Q_UNUSED(width);
  FixedBuffer t;
  TrimmedText(value, places, t);
  AssignBytes(out, QByteArrayView(t.text, t.size));
}

double FloatToTextTrimValue(AppContext& ctx, quint8 places, double value) {
  FixedBuffer t;
  TrimmedText(value, places, t);
  return BytesToRealSafe(ctx, QByteArrayView(t.text, t.size));
}

QString FloatToText95(double value) {
  FixedBuffer t;
  Text95(value, t);
  const int blanks = qMax(0, 9 - (t.point + 6));  // the width 9 counted before the cut
  QString out(blanks + t.size, u' ');
  for (int i = 0; i < t.size; ++i) out[blanks + i] = QLatin1Char(t.text[i]);
  return out;
}

void FloatToText95Into(QByteArray& out, double value) {
  FixedBuffer t;
  Text95(value, t);
  AssignBytes(out, QByteArrayView(t.text, t.size));
}

QString MilliToText(const AppContext& ctx, qint64 v) { return MilliText(v, ctx.shell.VolDecimals); }

QString MilliToTextPlus1(const AppContext& ctx, qint64 v) { return MilliText(v, ctx.shell.VolDecimals + 1); }

void MilliToTextInto(QByteArray& out, const AppContext& ctx, qint64 v) {
  MilliBuffer t;
  MilliText(v, ctx.shell.VolDecimals, t);
  AssignBytes(out, QByteArrayView(t.text, t.size));
}

double MilliToTextValue(AppContext& ctx, qint64 v) {
  const int n = ctx.shell.VolDecimals;
  const quint64 a = v < 0 ? 0 - quint64(v) : quint64(v);
  if (n <= 3 && a < (quint64(1) << 52)) {
    // The text's digits as a whole number over a power of ten: both exact, so their quotient is
    // the double nearest the text, as its reading gives it.
    static constexpr quint64 kPow10[4] = {1, 10, 100, 1000};
    const quint64 pow10 = kPow10[n], scale = 1000 / pow10;
    quint64 whole = a / 1000;
    quint64 r = (a % 1000 + (n < 3 ? scale / 2 : 0)) / scale;  // half up, as MilliText rounds
    if (r == pow10) {
      ++whole;
      r = 0;
    }
    const double value = double(whole * pow10 + r) / double(pow10);
    return v < 0 ? -value : value;
  }
  MilliBuffer t;
  MilliText(v, n, t);
  return BytesToRealSafe(ctx, QByteArrayView(t.text, t.size));
}

QString FloatToGeneral(double value, int digits) {
  QString text = QString::number(value, 'g', digits);
  const qsizetype e = text.indexOf(u'e');
  if (e < 0) return text;
  // "e+07" becomes "E7", "e-07" "E-7": the exponent's sign dropped unless negative, its leading
  // zeros too but for the last digit; rewritten in place.
  text[e] = u'E';
  qsizetype from = e + 1;
  const bool negative = from < text.size() && text[from] == u'-';
  if (from < text.size()) ++from;
  while (text.size() - from > 1 && text[from] == u'0') ++from;
  qsizetype to = e + 1;
  if (negative) text[to++] = u'-';
  while (from < text.size()) text[to++] = text[from++];
  text.truncate(to);
  return text;
}

}  // namespace shell
