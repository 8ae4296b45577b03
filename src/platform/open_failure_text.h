#pragma once
#include <QString>

#include "serial_component.h"

namespace platform {

// A person-readable reason for a failed open, in the interface language (1 UA, 2 RU,
// 3 EN); empty when there is nothing to add.
QString OpenFailureText(OpenFailure failure, const QString& name, int lang);

}  // namespace platform
