/*
 * Fills the parameter slots of ParamTable from a reply page and joins slots into display lines.
 * TakeConfigBytes stores the configuration bytes, and PlaceConfigByte then spreads them over slot
 * positions. FillFieldSlots decodes the numeric parameters and remembers each result, so a page
 * read again costs only a comparison. FillIdentSlots has to run after it, because both write slots
 * 63 and 70. Slots hold code page 1251 bytes, and the joined lines are made from them only when
 * they are shown.
 */
#include "reply_slots.h"

#include <cstring>

#include <QVarLengthArray>

#include "paged_state.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "record_layouts.h"
#include "reply_decode.h"
#include "rs_newc_record.h"
#include "frame_log.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"

namespace archives {

namespace {

params::ParamState& Ps(shell::AppContext& ctx) { return ctx.Part<params::ParamState>(); }

// The slots that FillFieldSlots converts when the pressure unit is MPa; they come from reply
// fields 23, 24, 25, 17 and 34.
bool IsPressureSlot(int n) { return n == 45 || n == 46 || n == 47 || n == 55 || n == 64; }

}  // namespace

void TakeConfigBytes(shell::AppContext& ctx, const QByteArray& page) {
  ReplyState& st = ctx.Part<ReplyState>();
  RsNewCRecord& log = ctx.Part<RsNewCRecord>();
  const bool logged = DebugLogOn(log);
  for (int n = 1; n <= 32; ++n) {
    // Configuration byte n is page byte 15 + n, and a page too short for it gives 0, so no byte of
    // an earlier page remains.
    const quint8 b = 15 + n < page.size() ? quint8(page[15 + n]) : 0;
    st.ConfigBytesNewC[size_t(n)] = b;
    // Byte 24 has page index 39, which is position 40 when counted from 1.
    if (n == 24) st.ConfPosNewC = {24, 40};
    if (logged)
      DebugLogLine(log, 0, QString::number(n) + " / " + QString::number(b) + " / " + shell::IntToHexText(b, 2) + " ");
  }
}

// Positions count from 1, so pos must be at least 1. A shorter slot is first filled up with NULs:
// position 3 of an empty slot gives two NULs and the byte.
void SetSlotChar(shell::AppContext& ctx, int n, int pos, quint8 byte) {
  QByteArray& s = Ps(ctx).ParamTable[n];
  if (s.size() < pos) s.append(pos - s.size(), '\0');
  s[pos - 1] = char(byte);
}

// The index is not checked and has to be 1..32.
void PlaceConfigByte(shell::AppContext& ctx, int n, int pos, int index) {
  SetSlotChar(ctx, n, pos, ctx.Part<ReplyState>().ConfigBytesNewC[size_t(index)]);
}

void SetSlot(shell::AppContext& ctx, int n, const QString& text) {
  QByteArray& slot = Ps(ctx).ParamTable[n];  // written in its own buffer when it has one
  // Slot texts are held to 64 characters, one byte each; the rest of a longer text is dropped.
  const qsizetype size = qMin<qsizetype>(text.size(), 64);
  slot.resize(size);
  char* bytes = slot.data();
  for (qsizetype i = 0; i < size; ++i) bytes[i] = shell::ToCp1251Char(text[i]);
}

void FillFieldSlots(shell::AppContext& ctx, const QByteArray& page) {
  params::ParamState& ps = Ps(ctx);
  auto& kept = ctx.Part<ReplyState>().FieldSlots;
  // The unit is known only by its text, so it is compared with the spelling of the current
  // interface language.
  const bool inMpa = ps.PressUnitText == QStringView(ctx.shell.LangUI == 3 ? u"MPa" : u"МПа");
  for (int id = 32; id <= 70; ++id) {
    QByteArray& slot = ps.ParamTable[id];
    const int field = ReplyFieldMap(id);
    const bool mpa = inMpa && IsPressureSlot(id);
    const QByteArray bytes = ReplyFieldBytes(field, page);
    FieldSlotText& last = kept[size_t(id - 32)];
    const qsizetype n = bytes.size();
    // The size, the unit and the bytes must all match. The initial size of -1 matches nothing, so
    // the first pass decodes each slot, and a change of unit also forces a new decoding.
    const bool same = last.fieldSize == n && last.mpa == mpa &&
                      (n == 0 || std::memcmp(last.field.data(), bytes.constData(), size_t(n)) == 0);
    if (same) {
      const QByteArrayView text(last.text.data(), last.size);
      // The slot may have been changed since, as 63 and 70 are by FillIdentSlots, so the kept text
      // is compared with it and put back where it differs.
      if (QByteArrayView(slot) != text) shell::AssignBytes(slot, text);
      continue;
    }
    DecodeFieldIntoNewC(field, page, slot);
    // Converts the text just decoded, so the field's own rounding comes first. The number is read
    // before the slot is overwritten, which lets one slot be both source and target; 20.39432
    // becomes 2.
    if (mpa) shell::FloatToTextTrimInto(slot, 9, 4, TextReal(ctx, slot) / 10.19716);
    // The cut also ensures that the text fits the 64 characters of the kept copy.
    slot.truncate(64);
    // Kept for the next reading of the same bytes; a text field in MPa, whose reading may
    // tell of an error, is read again each time.
    if (n > qsizetype(last.field.size()) || (mpa && ReplyFieldType(field) == 14)) continue;
    // Kept last, so the copy holds the text after conversion and cut, and later passes need
    // neither.
    last.fieldSize = qint8(n);
    last.mpa = mpa;
    if (n > 0) std::memcpy(last.field.data(), bytes.constData(), size_t(n));
    last.size = quint8(slot.size());
    if (!slot.isEmpty()) std::memcpy(last.text.data(), slot.constData(), size_t(slot.size()));
  }
}

void FillTextSlots(shell::AppContext& ctx, const QByteArray& page) {
  RsNewCRecord& log = ctx.Part<RsNewCRecord>();
  const bool logged = DebugFrameLogOn(log);
  auto& table = Ps(ctx).ParamTable;
  auto slotFromField = [&](int slot, int field) {
    QByteArray& bytes = table[slot];
    DecodeFieldIntoNewC(field, page, bytes);
    bytes.truncate(64);
    if (logged) DebugLogFrame(log, ctx.clock().Now(), 1, bytes);
  };
  // Slots 81..85 take the fields of the same number, slot 100 takes the number in field 87, and
  // slots 105..136 take fields 88..119, so slot 105 is field 88.
  for (int n = 81; n <= 85; ++n) slotFromField(n, n);
  slotFromField(100, 87);
  for (int n = 105; n <= 136; ++n) slotFromField(n, n - 17);
}

void FillIdentSlots(shell::AppContext& ctx) {
  const PagedState& ps = ctx.Part<PagedState>();
  SetSlot(ctx, 63, ps.IdentRecNewC[2]);
  SetSlot(ctx, 99, ps.IdentRecNewC[0]);
  SetSlot(ctx, 70, ps.IdentRecNewC[7]);
}

namespace {

// The characters of slots from..to above code 20, run together on the stack.
using JoinedChars = QVarLengthArray<QChar, 128>;
// Sizes the buffer for all slots first, then decodes each slot at the end of the characters kept
// so far and closes the gaps in place. The write position never passes the read position, so
// nothing unread is lost. AB and CD, each padded with two NULs, give ABCD; blanks stay, as their
// code is 32.
JoinedChars JoinedSlotChars(shell::AppContext& ctx, int from, int to) {
  const auto& table = Ps(ctx).ParamTable;
  qsizetype size = 0;
  for (int n = from; n <= to; ++n) size += table[n].size();
  JoinedChars out(size);
  QChar* const chars = out.data();
  qsizetype kept = 0;
  for (int n = from; n <= to; ++n) {
    const QByteArray& slot = table[n];
    const qsizetype at = kept;
    shell::FromCp1251Into(slot, chars + at);
    for (qsizetype i = 0; i < slot.size(); ++i)
      if (chars[at + i].unicode() > 20) chars[kept++] = chars[at + i];
  }
  out.resize(kept);
  return out;
}

}  // namespace

QString JoinedSlots(shell::AppContext& ctx, int from, int to) {
  const JoinedChars chars = JoinedSlotChars(ctx, from, to);
  return QStringView(chars.constData(), chars.size()).trimmed().toString();
}

void ShowJoinedSlots(shell::AppContext& ctx, params::Ctl c, int from, int to) {
  const JoinedChars chars = JoinedSlotChars(ctx, from, to);
  // The view points into chars, which lives only until this function returns.
  ctx.Part<params::CorrectRecord>().ShowText(c, QStringView(chars.constData(), chars.size()).trimmed());
}

double TextReal(shell::AppContext& ctx, QByteArrayView text) {
  // A text of blanks alone is no real text and reads as 0 without the error too.
  return text.isEmpty() ? 0.0 : shell::BytesToRealSafe(ctx, text);
}

}  // namespace archives
