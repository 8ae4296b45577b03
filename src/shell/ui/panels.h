#pragma once
#include <QColor>
#include <QFrame>

class QDialog;
class QLabel;

namespace shell {

// Lays the frame over the whole window as its panel "Panel1" (a 2-pixel bevel) and returns it.
QFrame* FillWithPanel(QWidget* window, QFrame* panel, QFrame::Shadow shadow = QFrame::Raised);
// Bold italic caption in the colour and pixel size, as the wait windows show it.
void StyleWaitCaption(QLabel* label, const QColor& colour, int pixelSize);
// Makes a borderless wait window of the given size whose one panel is the caption
// "ОЖИДАЙТЕ", and returns the panel.
QLabel* MakeWaitPanel(QDialog* window, int width, int height, const QColor& colour, int pixelSize);

}  // namespace shell
