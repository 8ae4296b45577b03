#pragma once
#include <QtGlobal>

namespace devices {

// Settings of the telemetry module's own commands.
struct TmCommandGuard {
  // The data byte of the pressure-zero command: the module zeroes its pressure sensor only on
  // this value; bit 0 is the coil and is always sent set.
  quint8 ZeroPressGuard = 0xA5;
};

}  // namespace devices
