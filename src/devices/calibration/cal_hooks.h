#pragma once
#include <functional>

namespace devices {

// Windows the calibration code opens; filled by the registration with the form openers.
struct CalHooks {
  std::function<void()> ShowEditJLR;  // the cell editor, modal; returns when it closes
};

}  // namespace devices
