/*
 * Keeps a configuration text padded with "0" and reads it by 1-based position, so a missing
 * position or a non-action character reads as zero.
 */
#include "sensor_texts.h"

#include "shell/str_routines.h"

namespace devices {

SensorText::SensorText(const QString& text) : text_(PadZeros(text, kCfgTextLen)) {}

QChar SensorText::At(int pos) const { return pos >= 1 && pos <= text_.size() ? text_[pos - 1] : QChar(u'0'); }

int SensorText::Action(int pos) const {
  const QChar c = At(pos);
  return c >= u'0' && c <= u'3' ? c.unicode() - u'0' : 0;
}

QString PadZeros(const QString& s, int n) { return shell::PadRight(u'0', s, n); }

}  // namespace devices
