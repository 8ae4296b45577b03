#pragma once
#include <QString>

namespace shell {

// The program-wide variables of the shell.
struct State {
  quint8 ProgEdition = 10;  // edition byte 0..10
  quint8 LangUI = 2;        // 1 Ukrainian, 2 Russian, 3 English
};

}  // namespace shell
