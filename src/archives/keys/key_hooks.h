#pragma once
#include <QByteArray>
#include <functional>

namespace archives {

// Work of the windows that the memory-key readers start; an empty slot does nothing.
struct KeyHooks {
  // The DRN-1-16 window closes (its Timer7).
  std::function<void()> CloseDrnWindow;
  // The link debugger logs a key block with its number (LogRxSumRS).
  std::function<void(const QByteArray& block, int blockNo)> LogRxSumRS;
};

}  // namespace archives
