#pragma once
#include <QSerialPort>
#include <QString>

#include "serial_component.h"

namespace platform {

// The device behind the port name "COMn" (n from 1): the link Ports/COMn in the program
// folder when it is there (a tty or a pseudo-terminal), else /dev/ttyS<n-1>. Empty for a
// name that is not "COM" followed by a number of 1 or more.
QString PortDevicePath(const QString& dirProg, const QString& portName);
QString PortDevicePath(const QString& dirProg, int n);

// True when the port's device opens for reading and writing, or refuses for lack of rights
// or because another program holds it (the port is there); false otherwise.
bool PortExists(const QString& dirProg, const QString& portName);

// The device behind a port name as a person reads it: its path, and for a link in the
// program folder the link and its target ("/home/u/Ports/COM1 -> /dev/pts/4"). Empty for
// a name that is no port name.
QString PortDeviceText(const QString& dirProg, const QString& portName);

// Opens a device (or the device of a port name) once and closes it again: whether it
// opens, else the kind of failure and the system's reason ("Permission denied").
PortProbe ProbeDevice(const QString& device);
PortProbe ProbePort(const QString& dirProg, const QString& portName);

OpenFailure OpenFailureFromQt(QSerialPort::SerialPortError error);

// A serial device the system offers: its path and what it says it is.
struct SerialDevice {
  QString path;
  QString description;
};
// The serial devices present (USB adapters, ttyACM, serial ports with hardware).
QList<SerialDevice> SerialDevices();

// Makes the link Ports/COMn in the program folder point to a device (a link already there
// is replaced); false when something else is in the way or the link cannot be made.
bool LinkPort(const QString& dirProg, const QString& portName, const QString& device);

}  // namespace platform
