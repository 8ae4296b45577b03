#pragma once
#include <QList>

#include "device_seeds.h"

namespace fuzzsupport {

// Seeds of the file and reply readers written by the program's own writers and the uVor
// simulator: permission-table templates, uVor replies past the link's check, calibration
// table replies, the small option files and table files the program made.
QList<DeviceSeed> ReaderSeeds();

}  // namespace fuzzsupport
