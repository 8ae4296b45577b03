#pragma once
#include <functional>

namespace devices {

// Work of other windows that the controller's windows start; an empty slot does nothing.
struct XmcHooks {
  // TfRdArcXM opens: the program's main window goes to the top of the screen at its stored
  // left position.
  std::function<void()> MoveMainWindowTop;
};

}  // namespace devices
