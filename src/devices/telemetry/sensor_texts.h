#pragma once
#include <QChar>
#include <QString>

namespace devices {

constexpr int kCfgTextLen = 32;

// A sensor configuration text, padded on the right with "0" to 32 characters. Positions
// count from 1, as the device numbers them.
class SensorText {
 public:
  explicit SensorText(const QString& text);
  QChar At(int pos) const;   // "0" outside 1..32
  int Action(int pos) const;  // the digit "0".."3" at pos; 0 for anything else
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

// The characters padded on the right with "0" to n (never cut).
QString PadZeros(const QString& s, int n);

}  // namespace devices
