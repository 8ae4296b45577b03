#pragma once
#include <QString>
#include <array>

namespace shell {

// The hidden maintenance buttons SpeedButton1..SpeedButton23 of the main window: each loads
// the structure file of one table kind and opens that table for the corrector "0".
struct TableButton {
  const char* caption;
  quint32 kindBit;
  int fieldCount;
  const char* structFile;
  bool newKind;    // loaded with LoadStructBDNewC
  bool corrector;  // opened for the corrector "0" (the list and the gas table take none)
};

extern const std::array<TableButton, 23> kTableButtons;

}  // namespace shell
