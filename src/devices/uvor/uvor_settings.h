#pragma once
#include <QtGlobal>

namespace devices {

// Settings of the uVor dialogues.
struct UvorSettings {
  // The guard word of command 113 (modem restart with the current task cleared): the device
  // restarts only on this value, sent low byte first.
  quint16 RestartGuard = 0x5AA5;
};

}  // namespace devices
