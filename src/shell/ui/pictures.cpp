/*
 * Paints the program's pictures with QPainter, so no image file is loaded. DrawEmblem works in
 * fractions of the side s, which lets MainPicture shift it into a banner and AppIcon repeat it at
 * several icon sizes. QPixmap needs the GUI application object to exist before either is called.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

// A gas flame over a meter dial, in a square of side s at the origin.
void DrawEmblem(QPainter& p, qreal s) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 248, 252));
  p.drawEllipse(QRectF(0.05 * s, 0.05 * s, 0.9 * s, 0.9 * s));
  p.setPen(QPen(QColor(30, 70, 120), 0.04 * s));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(0.05 * s, 0.05 * s, 0.9 * s, 0.9 * s));
  QPainterPath flame;
  // The two curves share the tip (0.5, 0.18) and the foot (0.5, 0.82), so the outline closes by
  // itself: down the right side, back up the left.
  flame.moveTo(0.5 * s, 0.18 * s);
  flame.cubicTo(0.78 * s, 0.45 * s, 0.72 * s, 0.80 * s, 0.5 * s, 0.82 * s);
  flame.cubicTo(0.28 * s, 0.80 * s, 0.22 * s, 0.52 * s, 0.5 * s, 0.18 * s);
  QLinearGradient fill(0, 0.2 * s, 0, 0.82 * s);
  fill.setColorAt(0, QColor(90, 170, 255));
  fill.setColorAt(1, QColor(20, 80, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(flame);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QRectF(0.43 * s, 0.55 * s, 0.14 * s, 0.2 * s));
}

}  // namespace

QPixmap MainPicture(const QSize& size) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, size.width(), size.height());
  back.setColorAt(0, QColor(18, 52, 96));
  back.setColorAt(1, QColor(36, 120, 150));
  // A new QPixmap has undefined content, so this fill must cover all of it first.
  p.fillRect(pixmap.rect(), back);
  // A 240x80 picture gets a 56-pixel emblem at (12, 12) and text from x = 80 in a box 152 wide.
  const qreal s = size.height() * 0.7;
  p.save();
  p.translate(size.height() * 0.15, size.height() * 0.15);
  DrawEmblem(p, s);
  p.restore();
  p.setPen(QColor(240, 245, 250));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(qMax(12, int(size.height() * 0.28)));
  p.setFont(font);
  const QRectF text(size.height(), 0, size.width() - size.height() * 1.1, size.height() * 0.62);
  p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("ТАВО"));
  font.setBold(false);
  // At height 80 a tenth is 8, so the minimum of 9 applies.
  font.setPixelSize(qMax(9, int(size.height() * 0.1)));
  p.setFont(font);
  p.setPen(QColor(200, 220, 235));
  p.drawText(QRectF(size.height(), size.height() * 0.64, text.width(), size.height() * 0.3),
             Qt::AlignLeft | Qt::AlignTop, QStringLiteral("gas volume correctors"));
  return pixmap;
}

QIcon AppIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(side, side);
    // The corners outside the round dial stay see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawEmblem(p, side);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace shell
