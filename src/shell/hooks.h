#pragma once
#include <functional>

#include <QString>

namespace shell {

// Handler slots through which shell routines reach work that higher subsystems own.
// Each subsystem fills its slots when it registers; an empty slot does nothing.
struct Hooks {
};

}  // namespace shell
