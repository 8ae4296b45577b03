#pragma once
#include <QString>

class QWidget;

namespace platform {

// Opens a local document (PDF, help file) with the desktop's viewer; false when refused.
bool OpenDocument(const QString& path);
// Opens an address (web or mail) with the desktop's handler; false when refused.
bool OpenAddress(const QString& address);
// Draws attention to a window (the title-bar blink of the original design) while on.
void FlashWindow(QWidget* window, bool on);

}  // namespace platform
