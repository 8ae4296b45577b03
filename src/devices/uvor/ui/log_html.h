#pragma once
#include <QString>

#include "polling/coloured_log.h"

namespace devices {

// A coloured log line as rich text for a log view.
QString ColouredHtml(const polling::ColouredLine& line);

}  // namespace devices
