/*
 * Lays out one row per archive, a tick box with start and stop record edits, and binds them to the
 * run's record. The start button hands over to the run; each way of closing ends in done(), which
 * closes the run once.
 */
#include "rd_arc_xm_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "devices/xmc/rd_arc_xm.h"
#include "shell/ui/record_binder.h"

namespace devices {

using A = RdArcXMRecord;

TfRdArcXM::TfRdArcXM(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), run_(new RdArcXMRun(ctx, this)) {
  A& rec = run_->Record();
  setObjectName(QStringLiteral("TfRdArcXM"));
  setWindowTitle(rec.Caption(A::TfRdArcXM));
  setAccessibleName(rec.Caption(A::TfRdArcXM));
  auto* bind = new shell::RecordBinder(rec, this);
  auto* grid = new QGridLayout(this);
  const struct {
    A::Id box, start, stop;
  } kRows[] = {{A::cbArcCur, A::eArcCur_Start, A::eArcCur_Stop},
               {A::chArcChg, A::eArcChg_Start, A::eArcChg_Stop},
               {A::cbArcAlarm, A::eArcAl_Start, A::eArcAl_Stop}};
  int row = 0;
  for (const auto& r : kRows) {
    auto* box = new QCheckBox(this);
    bind->Bind(box, r.box);
    grid->addWidget(box, row, 0);
    int col = 1;
    // Columns 1..4 become label, edit, label, edit, which puts the exit button under the last
    // edit.
    for (A::Id edit : {r.start, r.stop}) {
      auto* label = new QLabel(rec.Caption(edit), this);
      auto* e = new QLineEdit(this);
      bind->Bind(e, edit, label);
      // Names the archive for screen readers, since the edit's own label tells just which end of
      // the range it is.
      e->setAccessibleDescription(rec.Caption(r.box));
      grid->addWidget(label, row, col++);
      grid->addWidget(e, row, col++);
    }
    ++row;
  }
  auto* start = new QPushButton(this);
  auto* exit = new QPushButton(this);
  bind->Bind(start, A::bStart, [this] { run_->StartClick(); });
  bind->Bind(exit, A::bExit, [this] { reject(); });
  grid->addWidget(start, row, 0);
  grid->addWidget(exit, row, 4);
  connect(run_, &RdArcXMRun::CloseRequested, this, &QDialog::reject, Qt::QueuedConnection);
}

// accept() and reject() both pass through here. The flag is set before Close(), so a queued
// CloseRequested or a second call can't close the run again.
void TfRdArcXM::done(int result) {
  if (!closed_) {
    closed_ = true;
    run_->Close();
  }
  QDialog::done(result);
}

}  // namespace devices
