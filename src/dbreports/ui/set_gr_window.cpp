/*
 * Edits the chart line style held in ChartSettings. A delayed call loads the stored style into the
 * controls, and done builds a new style from them and saves it. Because accept and reject both end
 * in done, leaving by Esc keeps the choice just as "Выход" does. Esc is taken on key release,
 * either by the window itself or by the event filter on the buttons and grid boxes.
 */
#include "set_gr_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dbreports/charts/chart_settings.h"
#include "dbreports/charts/chart_style.h"
#include "released_key.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kInitMs = 50;

// Returns the widget with its own type, so creating, naming and assigning to a member fit in one
// expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

}  // namespace

TfSet_Gr::TfSet_Gr(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("TfSet_Gr"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  auto* lay = new QVBoxLayout(this);
  rbSolid = Named(new QRadioButton(QStringLiteral(u"Сплошная линия"), this), "rbSolid");
  rbStyleGr = Named(new QRadioButton(QStringLiteral(u"Прерывистая линия"), this), "rbStyleGr");
  chBlack = Named(new QCheckBox(QStringLiteral(u"Черно-белые линии "), this), "chBlack");
  pHeigLine = Named(new QWidget(this), "pHeigLine");
  auto* widthLay = new QHBoxLayout(pHeigLine);
  widthLay->setContentsMargins(0, 0, 0, 0);
  auto* widthLabel = new QLabel(QStringLiteral(u"толщина линий"), pHeigLine);
  spHeigLine = Named(new QSpinBox(pHeigLine), "spHeigLine");
  spHeigLine->setRange(1, 5);
  spHeigLine->setAccessibleName(widthLabel->text());
  widthLabel->setBuddy(spHeigLine);
  widthLay->addWidget(widthLabel);
  widthLay->addWidget(spHeigLine);
  auto* gridLabel = new QLabel(QStringLiteral(u"Сетка"), this);
  chVertic = Named(new QCheckBox(QStringLiteral(u"Вертикальные линии"), this), "chVertic");
  chHoriz = Named(new QCheckBox(QStringLiteral(u"Горизонтальные линии"), this), "chHoriz");
  auto* buttons = new QHBoxLayout;
  BitBtn_Color = Named(new QPushButton(QStringLiteral(u"Цвет"), this), "BitBtn_Color");
  BitBtn_Exit = Named(new QPushButton(QStringLiteral(u"Выход"), this), "BitBtn_Exit");
  buttons->addWidget(BitBtn_Color);
  buttons->addWidget(BitBtn_Exit);
  for (QWidget* w : std::initializer_list<QWidget*>{rbSolid, rbStyleGr, chBlack, pHeigLine, gridLabel, chVertic, chHoriz})
    lay->addWidget(w);
  lay->addLayout(buttons);
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbSolid, rbStyleGr, chBlack, chVertic, chHoriz, BitBtn_Color, BitBtn_Exit})
    b->setAccessibleName(b->text());
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn_Color, BitBtn_Exit, chVertic, chHoriz}) w->installEventFilter(this);
  // Width applies to solid lines only, so its row disappears while dashes are chosen.
  connect(rbStyleGr, &QRadioButton::toggled, pHeigLine, [this](bool on) { pHeigLine->setVisible(!on); });
  connect(BitBtn_Color, &QPushButton::clicked, this, [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfColorG"), 0); });
  connect(BitBtn_Exit, &QPushButton::clicked, this, &QDialog::accept);
  ctx.clock().CallAfter(kInitMs, this, [this] { tInitTimer(); });
}

void TfSet_Gr::tInitTimer() {
  LoadChartStyle(ctx_);
  const ChartStyle& s = ctx_.Part<ChartSettings>().style;
  chBlack->setChecked(s.blackWhite());
  // The spin box clamps to 1..5, so a stored width of 8 shows as 5, and 5 is what closing then
  // saves.
  spHeigLine->setValue(s.width());
  if (s.solid()) {
    rbSolid->setChecked(true);
    // Checking rbSolid in a fresh window does not toggle rbStyleGr, so its signal cannot be relied
    // on and the row is shown explicitly.
    pHeigLine->show();
  } else {
    rbStyleGr->setChecked(true);
    // A style loaded as dashed starts from width 1, whatever was stored. Switching from solid to
    // dashed by hand only hides the row: a width of 3 stays in the spin and is passed on by done.
    spHeigLine->setValue(1);
    pHeigLine->hide();
  }
  chVertic->setChecked(s.verticalGrid());
  chHoriz->setChecked(s.horizontalGrid());
}

void TfSet_Gr::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) reject();
  else QDialog::keyReleaseEvent(event);
}

bool TfSet_Gr::eventFilter(QObject* watched, QEvent* event) {
  if (ReleasedKey(event) == Qt::Key_Escape) {
    reject();
    // Swallowing the release keeps it from travelling on to keyReleaseEvent, which would reject a
    // second time.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// May be entered more than once, for instance by an Esc press that QDialog handles and then by its
// release. The style is saved on the first entry only; saved_ is never reset, so one window object
// saves once.
void TfSet_Gr::done(int result) {
  if (!saved_) {
    saved_ = true;
    SaveChartStyle(ctx_, StyleFromControls(rbSolid->isChecked(), chVertic->isChecked(), chHoriz->isChecked(),
                                           chBlack->isChecked(), spHeigLine->value()));
  }
  QDialog::done(result);
}

}  // namespace dbreports
