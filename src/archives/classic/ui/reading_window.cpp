/*
 * Shows the state of a reading run and sends the user's actions back to it. Buttons and keys call
 * the run's functions, which work on the context, and Refresh then copies ArchiveState's rdWr into
 * the widgets; a timer repeats Refresh to pick up changes made by the run itself. Closing is
 * decided by the run: once rdWr.open is false, Refresh calls done, which stops the timer and calls
 * CloseRdWr.
 */
#include "reading_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "archives/classic/archive_state.h"
#include "archives/classic/read_run.h"
#include "shell/app_context.h"

namespace archives {
namespace {
constexpr int kViewMs = 50;
}

// The window flags ask for a title and the minimise and maximise buttons but no close button, so
// that the usual way out is through the run.
TRdWrCor::TRdWrCor(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      ctx_(ctx) {
  setObjectName("TRdWrCor");
  setWindowTitle(QStringLiteral(u"ЧТЕНИЕ "));
  setMinimumWidth(360);
  auto* top = new QVBoxLayout(this);
  auto* Label1 = new QLabel(QStringLiteral(u"ЧИТАТЬ ?"), this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setStyleSheet(QStringLiteral("background-color: #C0DCC0; font-weight: bold; padding: 4px;"));
  top->addWidget(Label1);
  Label2_ = new QLabel(this);
  Label2_->setObjectName("Label2");
  Label2_->setAlignment(Qt::AlignCenter);
  top->addWidget(Label2_);

  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  auto* panel = new QVBoxLayout(Panel1);
  Gauge1_ = new QProgressBar(Panel1);
  Gauge1_->setObjectName("Gauge1");
  Gauge1_->setAccessibleName(QStringLiteral(u"Ход чтения"));
  Gauge1_->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: #00A000; }"));
  panel->addWidget(Gauge1_);
  auto* buttons = new QHBoxLayout;
  // The helper captures by reference because it is used only inside the constructor; the connected
  // lambda outlives it and so holds this and action by value. Refresh follows the action at once
  // instead of waiting for the next tick.
  auto button = [&](const char* name, const char16_t* caption, void (*action)(shell::AppContext&)) {
    auto* b = new QPushButton(QString::fromUtf16(caption), Panel1);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, action] {
      action(ctx_);
      Refresh();
    });
    buttons->addWidget(b);
    return b;
  };
  SpeedButton1_ = button("SpeedButton1", u"ДА ", RdWrYes);
  SpeedButton2_ = button("SpeedButton2", u"СТОП ", RdWrStop);
  SpeedButton3_ = button("SpeedButton3", u"НЕТ", RdWrNo);
  panel->addLayout(buttons);
  CheckBox1_ = new QCheckBox(QStringLiteral(u"ЧИТАТЬ ДО ПУСТОЙ СТРОКИ"), Panel1);
  CheckBox1_->setObjectName("CheckBox1");
  CheckBox1_->setCursor(Qt::PointingHandCursor);
  CheckBox1_->installEventFilter(this);
  // This also fires when Refresh calls setChecked, but then it just writes back the value that the
  // record already holds.
  connect(CheckBox1_, &QCheckBox::toggled, this,
          [this](bool on) { ctx_.Part<ArchiveState>().rdWr.CheckBox1 = on; });
  panel->addWidget(CheckBox1_);
  top->addWidget(Panel1, 1);

  view_.setInterval(kViewMs);
  connect(&view_, &QTimer::timeout, this, &TRdWrCor::Refresh);
  view_.start();
  CheckBox1_->setFocus();
  Refresh();
}

void TRdWrCor::Refresh() {
  const RdWrCor& w = ctx_.Part<ArchiveState>().rdWr;
  Label2_->setText(w.Label2);
  // A QProgressBar with minimum and maximum both 0 shows a busy animation, so an empty plan gets
  // maximum 1. Progress is clamped as well: 120 of 100 shows as 100.
  Gauge1_->setMaximum(qMax(1, w.Gauge1Max));
  Gauge1_->setValue(qBound(0, w.Gauge1Progress, Gauge1_->maximum()));
  SpeedButton1_->setEnabled(!w.running);
  SpeedButton3_->setEnabled(!w.running);
  SpeedButton2_->setEnabled(w.running);
  if (CheckBox1_->isChecked() != w.CheckBox1) CheckBox1_->setChecked(w.CheckBox1);
  // The visibility test keeps the constructor's own Refresh from closing a window that has not
  // been shown yet.
  if (!w.open && isVisible()) done(QDialog::Accepted);
}

bool TRdWrCor::eventFilter(QObject* watched, QEvent* event) {
  // Returning true consumes the key. Otherwise Escape would travel on to the dialog, whose reject
  // would call RdWrEscape a second time.
  if (watched == CheckBox1_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RdWrEnter(ctx_);
      Refresh();
      return true;
    }
    if (key == Qt::Key_Escape) {
      RdWrEscape(ctx_);
      Refresh();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// QDialog::reject is not called: the window stays open unless the run has cleared rdWr.open by the
// time Refresh looks.
void TRdWrCor::reject() {
  RdWrEscape(ctx_);
  Refresh();
}

void TRdWrCor::done(int result) {
  // Guards against a second call arriving while CloseRdWr or QDialog::done is still at work, so
  // the run is closed once per closing.
  if (closing_) return;
  closing_ = true;
  view_.stop();
  CloseRdWr(ctx_);
  QDialog::done(result);
  closing_ = false;
}

}  // namespace archives
