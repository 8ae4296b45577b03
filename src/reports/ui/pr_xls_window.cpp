/*
 * Runs the Excel export dialog over PrXlsRecord. The boxes are bound to the record, the write and
 * stop buttons call the export functions, and the gauge follows the record's Changed signal. Write
 * decides from the export's outcome whether the window stays open, closes, or closes after opening
 * the workbook.
 */
#include "pr_xls_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>

#include "reports/pr_xls_record.h"
#include "reports/xls_export.h"
#include "shell/app_context.h"
#include "shell/ui/desktop_services.h"
#include "shell/ui/record_binder.h"

namespace reports {

using X = PrXlsRecord;

TPrXls::TPrXls(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), bind_(new shell::RecordBinder(ctx.Part<X>(), this)), Gauge1_(new QProgressBar(this)) {
  X& rec = ctx.Part<X>();
  // Comes before the bindings, so the widgets start from the cleared record and not from the
  // previous export.
  rec.Reset();
  bind_->BindWindow(this, X::TPrXls);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* layout = new QGridLayout(this);
  Gauge1_->setObjectName(QStringLiteral("Gauge1"));
  Gauge1_->setAccessibleName(rec.Caption(X::Gauge1));
  layout->addWidget(Gauge1_, 0, 0, 1, 3);
  int row = 1;
  for (X::Id box : {X::CheckBox1, X::CheckBox2, X::CheckBox3, X::CheckBox4, X::CheckBox5, X::CheckBox6}) {
    auto* check = new QCheckBox(this);
    bind_->Bind(check, box);
    layout->addWidget(check, row++, 0, 1, 3);
  }
  const std::pair<X::Id, std::function<void()>> buttons[] = {
      {X::BitBtn2, [this] { Write(); }}, {X::BitBtn1, [this] { BitBtn1Click(ctx_); }}, {X::BitBtn3, [this] { reject(); }}};
  int col = 0;
  // The box loop has left row at 7, so the three buttons share the row under the last box.
  for (const auto& [id, click] : buttons) {
    auto* b = new QPushButton(this);
    bind_->Bind(b, id, click);
    b->setDefault(id == X::BitBtn2);
    layout->addWidget(b, row, col++);
  }
  connect(&rec, &shell::ControlRecord::Changed, this, [this](int id) {
    if (id == X::Gauge1) ShowGauge();
  });
  ShowGauge();
}

void TPrXls::ShowGauge() {
  const X& rec = ctx_.Part<X>();
  // A maximum below 1 is raised to 1, because a progress bar with the range 0 to 0 shows a busy
  // animation.
  Gauge1_->setRange(0, std::max(1, rec.GaugeMax));
  // A progress bar ignores values outside its range, so a value of 5 with a maximum of 3 is shown
  // as 3.
  Gauge1_->setValue(std::min(int(rec.Value(X::Gauge1)), Gauge1_->maximum()));
}

void TPrXls::Write() {
  const XlsOutcome done = BitBtn2Click(ctx_);
  // An idle outcome keeps the window open; the others close it, and a saved file is opened first
  // if the desktop hook is set.
  if (done.kind == XlsOutcome::Idle) return;
  if (done.kind == XlsOutcome::Saved)
    if (const auto& open = ctx_.Part<shell::DesktopServices>().OpenDocument) open(done.path);
  accept();
}

}  // namespace reports
