/*
 * Lays a bevelled frame over a whole window and gives the wait windows their caption style.
 * MakeWaitPanel applies both helpers to a QLabel, which can serve as the frame because QLabel
 * derives from QFrame. FillWithPanel installs a new layout, so the window must not have one yet.
 */
#include "panels.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace shell {

QFrame* FillWithPanel(QWidget* window, QFrame* panel, QFrame::Shadow shadow) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(shadow);
  panel->setLineWidth(2);
  layout->addWidget(panel);
  return panel;
}

void StyleWaitCaption(QLabel* label, const QColor& colour, int pixelSize) {
  QFont font = label->font();
  font.setBold(true);
  font.setItalic(true);
  font.setPixelSize(pixelSize);
  label->setFont(font);
  // name() gives #rrggbb, so QColor(128, 0, 0) becomes "color: #800000;".
  label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
  label->setAlignment(Qt::AlignCenter);
}

QLabel* MakeWaitPanel(QDialog* window, int width, int height, const QColor& colour, int pixelSize) {
  window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  window->setFixedSize(width, height);
  auto* panel = new QLabel(QStringLiteral("ОЖИДАЙТЕ"), window);
  FillWithPanel(window, panel);
  StyleWaitCaption(panel, colour, pixelSize);
  panel->setAccessibleName(panel->text());
  return panel;
}

}  // namespace shell
