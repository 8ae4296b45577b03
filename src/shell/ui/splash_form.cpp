/*
 * Builds a small frameless loading window and calls ReadLanguage shortly afterwards. The
 * constructor starts tInit, whose tick comes after at least 50 ms and only while events are
 * processed, so creating the window does not wait for the reading.
 */
#include "splash_form.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "panels.h"
#include "pictures.h"
#include "window_place.h"
#include "shell/app_context.h"
#include "shell/language.h"

namespace shell {

TSplashForm::TSplashForm(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), ctx_(ctx) {
  setObjectName("TSplashForm");
  setFixedSize(264, 157);
  QFrame* panel = FillWithPanel(this, new QFrame(this));
  // The grey set in the palette below is painted only because the panel fills its own background.
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  panel->setPalette(pal);

  auto* layout = new QVBoxLayout(panel);
  Image1 = new QLabel(panel);
  Image1->setObjectName("Image1");
  Image1->setPixmap(MainPicture(QSize(240, 80)));
  Image1->setAccessibleName(QStringLiteral("ТАВО"));
  Image1->hide();
  Label2 = new QLabel(QStringLiteral("Корректор \"ТАВО\""), panel);
  Label2->setObjectName("Label2");
  Label2->hide();
  Label1 = new QLabel(QStringLiteral("Loading..."), panel);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  QFont bold = Label1->font();
  bold.setBold(true);
  bold.setPointSize(14);
  Label1->setFont(bold);
  Label1->setStyleSheet(QStringLiteral("color: #800000;"));
  Label1->setAccessibleName(Label1->text());
  layout->addWidget(Image1);
  layout->addWidget(Label2);
  // Hidden widgets take no room in a layout, so "Loading..." is centred in the whole panel;
  // showing the picture or Label2 would push it down.
  layout->addWidget(Label1, 1);

  CenterOnScreen(this);

  tInit.setInterval(50);
  connect(&tInit, &QTimer::timeout, this, &TSplashForm::tInitTimer);
  tInit.start();
}

void TSplashForm::tInitTimer() {
  // QTimer repeats by default; stopping it makes this a single run.
  tInit.stop();
  ReadLanguage(ctx_);
}

}  // namespace shell
