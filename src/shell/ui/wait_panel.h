#pragma once
#include <QColor>

class QDialog;
class QLabel;

namespace shell {

// Fills a borderless wait window of the given size with its one panel caption "ОЖИДАЙТЕ"
// (bold italic, in the colour) and returns the panel.
QLabel* MakeWaitPanel(QDialog* window, int width, int height, const QColor& colour, int pixelSize);

}  // namespace shell
