#pragma once
#include <QString>

namespace polling {

// PollStepTexts: 0..11 the task names of the log, 12..20 the outcome texts of a device.
QString PollStepText(int index);

}  // namespace polling
