#pragma once
#include <QString>
#include <functional>

namespace reports {

// Texts of the coefficient tables that the companion-device subsystem owns; its registration
// fills them. An empty slot gives an empty text.
struct CoefTextHooks {
  // Entry i (1-based) of the JLR and Z-300 coefficient tables.
  std::function<QString(int i)> CoefTextJLR, CoefTextK300;
  // The Z-300 constant description of row 0..7, padded to 58: language 1 Ukrainian, else Russian.
  std::function<QString(int row, int lang)> K300ConstName;
};

}  // namespace reports
