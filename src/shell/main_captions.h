#pragma once
#include <QString>

namespace shell {

// Caption of the main window by edition, set on the first start-up tick.
QString MainWindowCaption(quint8 edition);
// Text of the information box shown on a right click on the tray icon; empty for none.
QString TrayEditionText(quint8 edition);

}  // namespace shell
