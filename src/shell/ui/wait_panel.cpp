/*
 * Turns a dialog into a frameless box of fixed size, filled by one raised label with the wait
 * caption. The label is returned so that the caller can change its text, and it belongs to the
 * window, which deletes it. The window must not have a layout beforehand.
 */
#include "wait_panel.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace shell {

QLabel* MakeWaitPanel(QDialog* window, int width, int height, const QColor& colour, int pixelSize) {
  window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  window->setFixedSize(width, height);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QLabel(QStringLiteral("ОЖИДАЙТЕ"), window);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);
  panel->setAlignment(Qt::AlignCenter);
  QFont font = panel->font();
  font.setBold(true);
  font.setItalic(true);
  font.setPixelSize(pixelSize);
  panel->setFont(font);
  panel->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
  panel->setAccessibleName(panel->text());
  layout->addWidget(panel);
  return panel;
}

}  // namespace shell
