#pragma once
#include <QtGlobal>
#include <array>

namespace archives {

constexpr int kPassLevels = 5;

// State of the exchange window and its progress window that outlives them.
struct ExchWindowState {
  // Operator A, B, C, administrator, verifier: the level whose password was entered last.
  std::array<quint8, kPassLevels> PassLevelFlags{};
  quint8 DeviceRead = 0;      // a device was read while the exchange window was open
  quint8 FromFileAnswer = 0;  // 1: the group write goes on without the page file
  // Progress window.
  qint32 WrRdSeconds = 0;
};

}  // namespace archives
