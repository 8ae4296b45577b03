/*
 * Puts texts, numbers, grid heads and captions into controls while reusing the strings made
 * before, so that a refresh with unchanged values formats nothing anew. shown_ keeps the last text
 * of each control, together with the number and format it came from, and heads_ keeps one string
 * per kind of head.
 */
#include "correct_record.h"

#include <bit>
#include <charconv>

#include "joined_text.h"
#include "param_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"

namespace params {

void CorrectRecord::ShowText(Ctl c, QStringView text) {
  if (State(c).text == text) return;
  // An empty text keeps no memory: the one made before stays for the next time.
  if (text.isEmpty()) return SetText(c, QString());
  Shown& last = shown_[size_t(c)];
  if (last.text != text) {
    last.text = text.toString();
    // Width -1 marks the text as not made from a number, so the next ShowNumber formats afresh
    // instead of trusting an old value.
    last.width = -1;
  }
  SetText(c, last.text);
}

void CorrectRecord::ShowNumber(Ctl c, int width, int places, double value) {
  Shown& last = shown_[size_t(c)];
  // Bits are compared, so a NaN matches itself and -0.0 differs from 0.0.
  const bool same = last.width == width && last.places == places &&
                    std::bit_cast<quint64>(last.value) == std::bit_cast<quint64>(value);
  if (!same) {
    shell::FloatToTextTrimInto(numberText_, quint8(width), quint8(places), value);
    last.value = value;
    last.width = width;
    last.places = places;
    const QString& shown = State(c).text;
    last.text = shown == QLatin1StringView(numberText_) ? shown : QString::fromLatin1(numberText_);
  }
  SetText(c, last.text);  // which leaves a control that shows the text already as it is
}

void CorrectRecord::ShowWhole(Ctl c, qint64 value, int width, int base) {
  char digits[66];
  const int size = int(std::to_chars(digits, digits + sizeof digits, value, base).ptr - digits);
  QChar text[80];
  // Zeros fill up to the width within the 80-character buffer: 0xAB at width 4 in base 16 gives
  // "00AB".
  const int pad = qBound(0, width - size, 80 - size);
  for (int i = 0; i < pad; ++i) text[i] = u'0';
  for (int i = 0; i < size; ++i) {
    const char d = digits[i];
    text[pad + i] = QLatin1Char(d >= 'a' && d <= 'z' ? char(d - 'a' + 'A') : d);
  }
  ShowText(c, QStringView(text, pad + size));
}

void CorrectRecord::ShowSlot(Ctl c, int slot) { ShowText(c, SlotChars(ctx_.Part<ParamState>(), slot).View()); }

void CorrectRecord::ShowHeads(HeadKind kind, std::initializer_list<HeadCell> cells,
                              std::initializer_list<QStringView> pieces) {
  QString& head = heads_[size_t(kind)];
  for (const HeadCell& cell : cells) {
    shell::GridModel& grid = Grid(cell.grid);
    if (IsJoined(grid.Cell(cell.col, 0), pieces)) continue;
    // Built at the first cell that differs; further cells of the call share the string.
    if (!IsJoined(head, pieces)) head = Joined(pieces);
    grid.SetCell(cell.col, 0, head);
  }
}

void CorrectRecord::ShowCaption(Ctl c, std::initializer_list<QStringView> pieces) {
  if (IsJoined(State(c).caption, pieces)) return;
  QString& last = shown_[size_t(c)].caption;
  if (!IsJoined(last, pieces)) last = Joined(pieces);
  SetCaption(c, last);
}

}  // namespace params
