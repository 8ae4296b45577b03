#include "correct_record.h"
#include "joined_text.h"
#include "param_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"

namespace params {

void CorrectRecord::ShowText(Ctl c, QStringView text) {
  if (State(c).text != text) SetText(c, text.toString());
}

void CorrectRecord::ShowNumber(Ctl c, int width, int places, double value) {
  shell::FloatToTextTrimInto(numberText_, quint8(width), quint8(places), value);
  if (State(c).text != QLatin1StringView(numberText_)) SetText(c, QString::fromLatin1(numberText_));
}

void CorrectRecord::ShowSlot(Ctl c, int slot) { ShowText(c, SlotChars(ctx_.Part<ParamState>(), slot).View()); }

void CorrectRecord::ShowCaption(Ctl c, std::initializer_list<QStringView> pieces) {
  if (!IsJoined(State(c).caption, pieces)) SetCaption(c, Joined(pieces));
}

}  // namespace params
