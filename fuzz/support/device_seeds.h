#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace fuzzsupport {

// A seed input of a harness.
struct DeviceSeed {
  const char* harness;
  QString name;
  QByteArray bytes;
};

// The companion devices' simulators answering the program's own requests: the sensor-bus
// controller's registers, archive records and alarm pages, the uVor's identification and
// table page, the telemetry module's measurements, volumes and coil commands.
QList<DeviceSeed> DeviceSeeds();

}  // namespace fuzzsupport
