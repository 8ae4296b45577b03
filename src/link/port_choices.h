#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "platform/port_map.h"

namespace shell {
class AppContext;
}

namespace devlink {

// One entry of a port list of the settings window: the text shown, the COM name it stands
// for and, for a device no COM name reaches yet, the device that Ports/COMn will point to.
struct PortChoice {
  QString item;
  QString name;
  QString device;
};

// Where the serial devices come from (the system's list; tests put their own), and the
// choices the port lists offer now.
struct PortChoiceState {
  std::function<QList<platform::SerialDevice>()> Devices = platform::SerialDevices;
  QList<PortChoice> offered;
};

// The serial devices that no COM name up to ComPortCount reaches yet, each under the first
// free COM name (no entry Ports/COMn and no serial device at /dev/ttyS<n-1>), shown as
// "COM3 (/dev/ttyUSB0: FT232R USB UART)".
QList<PortChoice> NewDeviceChoices(shell::AppContext& ctx);
// The COM names that exist, then NewDeviceChoices.
QList<PortChoice> PortChoices(shell::AppContext& ctx);

// The items of the port list `list` (a control of the settings record) become `choices`
// after the bare COM names it holds (keepNames) or instead of them.
void OfferPortChoices(shell::AppContext& ctx, int list, const QList<PortChoice>& choices, bool keepNames);

// The control `list` holds an offered item: a new device gets its link Ports/COMn, and the
// control then holds the bare COM name, as the settings file keeps it. Any other text is
// left as it is. False, after a message, when the link cannot be made.
bool TakePortChoice(shell::AppContext& ctx, int list);

}  // namespace devlink
