/*
 * Builds the shared frame of the progress windows and funnels the stop button, F10 and Space into
 * the virtual AskStop. Derived classes start the work, update the gauge and set running_ around
 * the run. While that flag is set reject does nothing, but accept still closes the window.
 */
#include "stop_progress_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/ui/panels.h"

namespace database {

// The strings in names are copied into the object names, so they need to live only until the
// constructor returns.
StopProgressWindow::StopProgressWindow(const Names& names, const QString& title, const QString& hint, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QLatin1String(names.window));
  setFixedSize(460, 104);
  QFrame* panel1 = shell::FillWithPanel(this, new QFrame(this), QFrame::Plain);
  panel1->setObjectName("Panel1");
  auto* layout = new QVBoxLayout(panel1);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  title_ = new QLabel(title, panel1);
  title_->setObjectName(QLatin1String(names.title));
  title_->setFixedHeight(24);
  title_->setFrameShape(QFrame::Panel);
  title_->setFrameShadow(QFrame::Sunken);
  title_->setAlignment(Qt::AlignCenter);
  title_->setStyleSheet(QStringLiteral("color: navy; font-weight: bold; font-style: italic;"));
  title_->setAccessibleName(title);
  layout->addWidget(title_);

  gauge_ = new QProgressBar(panel1);
  gauge_->setObjectName(QLatin1String(names.gauge));
  gauge_->setFixedHeight(34);
  gauge_->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: green; }"));
  gauge_->setAccessibleName(title);
  layout->addWidget(gauge_);

  auto* panel3 = new QWidget(panel1);
  panel3->setObjectName("Panel3");
  auto* row = new QHBoxLayout(panel3);
  row->setContentsMargins(4, 0, 4, 0);
  hint_ = new QLabel(hint, panel3);
  hint_->setObjectName(QLatin1String(names.hint));
  hint_->setStyleSheet(QStringLiteral("color: maroon;"));
  hint_->setAccessibleName(hint);
  stop_ = new QToolButton(panel3);
  stop_->setObjectName("sbExit");
  stop_->setText(QStringLiteral(u"Останов"));
  stop_->setToolTip(QStringLiteral(u"Останов"));
  stop_->setAccessibleName(QStringLiteral(u"Останов"));
  // Without focus the button cannot take Space as a click of its own, and the key stays with the
  // dialog.
  stop_->setFocusPolicy(Qt::NoFocus);
  row->addWidget(hint_, 1, Qt::AlignBottom);
  row->addWidget(stop_);
  layout->addWidget(panel3, 1);
  // The lambda makes the virtual call at click time, when the derived object exists; AskStop is
  // pure here and must not be called from this constructor.
  connect(stop_, &QToolButton::clicked, this, [this] { AskStop(); });
}

void StopProgressWindow::reject() {
  if (!running_) QDialog::reject();
}

void StopProgressWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 || event->key() == Qt::Key_Space) {
    AskStop();
    return;
  }
  // QDialog would turn Esc into reject, which closes the window when no run is going, so the key
  // is dropped here.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace database
