/*
 * Centres a widget within its screen's available geometry, falling back to the primary screen and
 * doing nothing without either.
 */
#include "window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace shell {

void CenterOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace shell
