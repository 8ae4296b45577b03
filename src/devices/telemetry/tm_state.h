#pragma once
#include <QChar>
#include <QString>
#include <array>

namespace devices {

// The telemetry module's sensors as the last decoding of its configuration texts and the
// last parameter page left them, and the texts the editor hands to the write chain.
// Arrays count from 1 like the positions of the texts; entry 0 is unused.
struct TmState {
  std::array<quint8, 17> AnTypeTM{};  // analog type codes 0..26
  std::array<quint8, 17> AnActTM{};   // alarm actions 0..3
  std::array<QChar, 9> AnChanTM{};    // channel characters (edition 8)
  std::array<quint8, 17> DiTypeTM{};  // discrete type codes 0..12
  std::array<quint8, 17> DiActTM{};
  std::array<QChar, 17> DiChanTM{};
  quint8 AnCountTM = 0;  // leading configured sensors
  quint8 DiCountTM = 0;
  std::array<float, 15> AnMinTM{};  // analog limits from the parameter page
  std::array<float, 15> AnMaxTM{};
  std::array<float, 7> CalATM{};    // calibration pairs (edition 8)
  std::array<float, 7> CalBTM{};
  std::array<QString, 7> CurDeltaTM;  // operative-archive recording deltas (edition 8)

  // Built by the editor's save for the write chain.
  QString AnCfgTextTM;
  QString DiCfgTextTM;

  // The quick discrete choice found at the editor's start: the index 0..6 of the choice and
  // its position 1..6 in the discrete text; position 0 when none was found.
  int QuickDiIdx = 0;
  int QuickDiPos = 0;
};

}  // namespace devices
