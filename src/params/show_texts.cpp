#include "correct_record.h"

#include <bit>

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

void CorrectRecord::ShowSlot(Ctl c, int slot) { ShowText(c, SlotChars(ctx_.Part<ParamState>(), slot).View()); }

void CorrectRecord::ShowCaption(Ctl c, std::initializer_list<QStringView> pieces) {
  if (!IsJoined(State(c).caption, pieces)) SetCaption(c, Joined(pieces));
}

}  // namespace params
