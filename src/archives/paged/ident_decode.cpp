/*
 * Cuts the identification page into fields and keeps them as texts in IdentRecNewC. Both decoders
 * walk a layout table: offset and type code give the bytes, which are logged raw before they are
 * converted. The Keep helpers write an entry only when its text has changed, so decoding the same
 * device again leaves the strings alone.
 */
#include "ident_decode.h"

#include <charconv>

#include <QVarLengthArray>

#include "field_size_tab.h"
#include "page528.h"
#include "paged_state.h"
#include "record_layouts.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"

namespace archives {
namespace {

constexpr int kEntryMax = 42;


// Width 5, 4 places, trailing zeros (and a bare point) cut.
QString PmxText(float v) {
  QString t = shell::FloatToTextTrim(5, 4, v);
  // Zeros are cut only behind a point, so 10 stays 10, while 2.5000 becomes 2.5 and 2.0000 becomes
  // 2.
  if (t.contains(u'.')) {
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
  }
  return t;
}

// Entry := the text cut to its longest, left as it is when it reads so already; a text on
// the stack made a text of its own only then.
void Keep(PagedState& ps, int entry, const QString& text) {
  QString& kept = ps.IdentRecNewC[static_cast<size_t>(entry)];
  if (kept != QStringView(text).left(kEntryMax)) kept = text.left(kEntryMax);
}

void Keep(PagedState& ps, int entry, QStringView text) {
  QString& kept = ps.IdentRecNewC[static_cast<size_t>(entry)];
  text = text.left(kEntryMax);
  // The view may point to a caller's stack buffer, so the entry takes a copy of its own.
  if (kept != text) kept = text.toString();
}

void KeepNumber(PagedState& ps, int entry, quint32 v) {
  // Ten digits hold the largest 32-bit value, 4294967295; to_chars adds no end mark, so the size
  // is taken from the returned pointer.
  char digits[10];
  const int size = int(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
  QChar chars[10];
  for (int i = 0; i < size; ++i) chars[i] = QLatin1Char(digits[i]);
  Keep(ps, entry, QStringView(chars, size));
}

void KeepHex4(PagedState& ps, int entry, quint16 w) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  // Each group of four bits picks one digit, leading zeros included: 0x00A5 gives 00A5.
  const QChar hex[4] = {kDigits[w >> 12], kDigits[(w >> 8) & 15], kDigits[(w >> 4) & 15], kDigits[w & 15]};
  Keep(ps, entry, QStringView(hex, 4));
}

}  // namespace

void DecodeIdentHead(shell::State& st, PagedState& ps, const QByteArray& page, const LogBytesFn& log) {
  for (int f = 0; f < kIdentHeadFields; ++f) {
    const int at = kIdentHeadStart + IdentHeadFieldOffset(f);
    const QByteArray bytes = PageBytes(page, at, FieldSize(IdentHeadFieldType(f)));
    if (log) log(bytes);
    // Field and entry numbers differ here: field 1 goes to entry 7 and field 2 to entry 1. Field 3
    // is logged but not kept.
    switch (f) {
      case 0: KeepNumber(ps, 0, shell::Str4ToDWord(bytes)); break;
      case 1: Keep(ps, 7, shell::SecToDateSlashTime(st, shell::Str4ToDWord(bytes))); break;
      case 2: KeepNumber(ps, 1, shell::Str4ToDWord(bytes)); break;
      case 4: Keep(ps, 2, PmxText(shell::Str4ToSingle(bytes))); break;
      default: break;
    }
  }
}

void DecodeIdentWords(PagedState& ps, const QByteArray& page, const LogBytesFn& log) {
  for (int f = 0; f < kIdentWordFields; ++f) {
    const int at = kIdentWordStart + IdentWordFieldOffset(f);
    const QByteArray bytes = PageBytes(page, at, FieldSize(IdentWordFieldType(f)));
    if (log) log(bytes);
    if (f == 3) {
      // The characters below code 0x20 dropped, on the stack.
      QVarLengthArray<QChar, 64> chars(bytes.size());
      shell::FromCp1251Into(bytes, chars.data());
      // The kept characters move forward in the same array; kept never passes the reading
      // position, so nothing unread is overwritten.
      qsizetype kept = 0;
      for (const QChar c : chars)
        if (c.unicode() >= 0x20) chars[kept++] = c;
      Keep(ps, 3, QStringView(chars.constData(), kept));
    }
    // From field 3 on, the field number is also the entry number; fields 0..2 are only logged.
    if (f >= 4 && f <= 6) KeepHex4(ps, f, shell::Str2ToWord(bytes));
  }
}

}  // namespace archives
