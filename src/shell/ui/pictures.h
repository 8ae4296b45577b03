#pragma once
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace shell {

// The program's own pictures, drawn rather than shipped: the picture of the main, splash and
// About windows and the program icon.
QPixmap MainPicture(const QSize& size);
QIcon AppIcon();

}  // namespace shell
