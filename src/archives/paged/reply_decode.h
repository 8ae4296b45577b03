#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <utility>

namespace shell {
class AppContext;
}

namespace archives {

// The text a field slot was last given and the field bytes it came from (size -1: none yet).
struct FieldSlotText {
  std::array<char, 4> field{};
  qint8 fieldSize = -1;
  bool mpa = false;  // converted to MPa
  quint8 size = 0;
  std::array<char, 64> text{};
};

// Configuration bytes 1..32 of the parameter reply (page bytes 16..47); entry 0 unused.
// ConfPosNewC: the index of configuration byte 24 and its page position (counted from 1).
// FieldText: the buffer the fields shown as numbers are decoded into, kept from page to page.
// FieldSlots: the texts of slots 32..70 as FillFieldSlots last made them, so that a field that
// reads the same again (the page read once more) takes its text without a decoding.
struct ReplyState {
  std::array<quint8, 33> ConfigBytesNewC{};
  std::pair<int, int> ConfPosNewC{};
  QByteArray FieldText;
  std::array<FieldSlotText, 39> FieldSlots{};
};

// ParamTable slots 0..72 := four NUL characters each.
void ResetParTableNewC(shell::AppContext& ctx);
// The bytes of reply field n in the page, read in place (none for a field that is not there).
QByteArray ReplyFieldBytes(int n, const QByteArray& page);
// Text of reply field n (0..119) of the page.
QString DecodeFieldNewC(shell::AppContext& ctx, int n, const QByteArray& page);
// The same text in code page 1251 in out, as a parameter slot keeps it; out's buffer serves
// again when it is its own.
void DecodeFieldIntoNewC(int n, const QByteArray& page, QByteArray& out);
// Reply field n as a number, as its text reads (0 for a text that is none), without the text
// where the field is a number.
double DecodeFieldValueNewC(shell::AppContext& ctx, int n, const QByteArray& page);
// The reply field that holds parameter id 32..70, -1 none.
int ReplyFieldMap(int id);
// RawPageNewC as page 1 into ParamTable and TCorrect; mode != 0 refreshes the display.
void ShowParReplyNewC(shell::AppContext& ctx, int mode);
void ShowConstFlagsNewC(shell::AppContext& ctx);
// The status fields of the page, four characters each, run together in the EIC line.
void ShowEicLine(shell::AppContext& ctx);
void HideEicLine(shell::AppContext& ctx);
QString MeterReaderType(int row, int lang);
QString ConsumerCategory(int row, int lang);

}  // namespace archives
