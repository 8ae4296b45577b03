#pragma once
#include <QString>
#include <QStringList>

namespace shell {

// The texts of the serial-link settings.

// n of a port name "COMn", 0 for any other name.
int ComNumber(const QString& portName);
// The eight standard rates as the speed lists show them: "1200" .. "115200".
const QStringList& StandardSpeedTexts();
// The three high rates of the component that takes custom rates: "230Кбод", "460Кбод",
// "921Кбод" (230000, 460000, 921000).
const QStringList& HighSpeedTexts();

}  // namespace shell
