#pragma once
#include <functional>

namespace archives {

// Work of the read-progress window TfWrRdEEp that the read operations start; an empty slot
// does nothing.
struct ExchHooks {
  std::function<void()> CloseProgressWindow;
  std::function<void()> ReReadDeviceLists;  // the tail of modes 1, 3, 4 and 5
  std::function<void()> ProgressChanged;    // a second passed: the progress line and gauge
};

}  // namespace archives
