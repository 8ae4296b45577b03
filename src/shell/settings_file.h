#pragma once
#include <QString>

namespace shell {
class AppContext;

// Version tag in line 0 of Work\FileInRS.000.
inline const QString kSettingsTag = QStringLiteral("Tavo-3.66");

// "1" or "0".
QString BoolChar(bool b);

// Puts Work\FileInRS.000 into the settings record. A missing, unreadable, empty or short file
// leaves the controls as they are; the answer is true. A port name, speed or number that
// cannot be used takes the control's design-time default, and the person is told once which
// lines were replaced. A wrong version tag resets the settings
// (the reset files are kept in a dated folder and the person is told), asks the main window to
// close and answers false.
bool ReadSettings(AppContext& ctx);

// Writes the 32 lines of Work\FileInRS.000 from the settings record, whole or not at all.
// closeAfter: the settings window closes afterwards, also when nothing was written.
bool WriteSettings(AppContext& ctx, bool closeAfter);

}  // namespace shell
