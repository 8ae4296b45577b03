#include "correct_record.h"

#include <bit>
#include <charconv>

#include "joined_text.h"
#include "param_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"

namespace params {

void CorrectRecord::ShowText(Ctl c, QStringView text) {
  if (State(c).text != text) SetText(c, text.toString());
}

void CorrectRecord::ShowNumber(Ctl c, int width, int places, double value) {
  NumberShown& last = numbersShown_[size_t(c)];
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
  if (State(c).text != last.text) SetText(c, last.text);
}

void CorrectRecord::ShowWhole(Ctl c, qint64 value, int width, int base) {
  char digits[66];
  const int size = int(std::to_chars(digits, digits + sizeof digits, value, base).ptr - digits);
  QChar text[80];
  const int pad = qBound(0, width - size, 80 - size);
  for (int i = 0; i < pad; ++i) text[i] = u'0';
  for (int i = 0; i < size; ++i) {
    const char d = digits[i];
    text[pad + i] = QLatin1Char(d >= 'a' && d <= 'z' ? char(d - 'a' + 'A') : d);
  }
  ShowText(c, QStringView(text, pad + size));
}

void CorrectRecord::ShowSlot(Ctl c, int slot) { ShowText(c, SlotChars(ctx_.Part<ParamState>(), slot).View()); }

void CorrectRecord::ShowCaption(Ctl c, std::initializer_list<QStringView> pieces) {
  if (!IsJoined(State(c).caption, pieces)) SetCaption(c, Joined(pieces));
}

}  // namespace params
