#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// The value a write of the index (0..8) takes from TfTavoTM_C, without the serial number in
// front. A value that cannot be written whole (a sensor address outside 0..255, a date or time
// that is none) gives false and the error text; nothing is to be sent then.
bool XmcWriteValue(shell::AppContext& ctx, int index, QByteArray* value, QString* error);

}  // namespace devices
