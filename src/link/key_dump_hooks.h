#pragma once
#include <functional>

namespace devlink {

// The debugger's dump of the parallel-port memory key, served by the memory-key subsystem.
// The window's "LPT/пуск", "LPT/стоп", "ИНВ" and block edits are enabled only while every
// slot is filled.
struct KeyDumpHooks {
  std::function<void()> Start;               // "LPT/пуск": dumps blocks Edit1..Edit2
  std::function<void()> Stop;                // "LPT/стоп": ends a running dump
  std::function<void(bool on)> SetInvert;    // "ИНВ": the key's bytes are inverted on reading

  bool Filled() const { return Start && Stop && SetInvert; }
};

}  // namespace devlink
