#pragma once
#include <QString>

#include "serial_component.h"

namespace platform {

// A person-readable reason for a failed open, in the interface language (1 UA, 2 RU,
// 3 EN); empty when there is nothing to add.
QString OpenFailureText(OpenFailure failure, const QString& name, int lang);

// What a probe of the port found, for the lines under a port error: the device and the
// system's reason ("/dev/ttyS1: Permission denied"), then the remedy for lack of rights or
// a port held by another program; the device alone when it opened. Empty when the probe
// knows nothing.
QString PortProbeText(const PortProbe& probe, const QString& name, int lang);

}  // namespace platform
