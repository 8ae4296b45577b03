/*
 * Builds three service dialogs as views over form objects fetched from the application context.
 * Each constructor creates the widgets, binds them to the form's control record, and opens the
 * form last, so that changes made while opening find their bindings in place. User actions go to
 * form methods, and results come back through the record's Changed signal, the grid models or the
 * log signals. Each dialog overrides done() to close its form, since accept() and reject() both
 * end there.
 */
#include "service_windows.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "devices/uvor/contr_mod_form.h"
#include "devices/uvor/diag_flags_form.h"
#include "devices/uvor/task_form.h"
#include "log_html.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace devices {

// Shows a grid model in a table view with both Qt headers hidden; the parent widget owns the view.
// The model sets the column widths, and the view copies them now and on each later change.
QTableView* MakeGridView(QWidget* parent, const QString& name, shell::GridModel& grid, int rowHeight) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setAccessibleName(name);
  view->setModel(&grid);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(rowHeight);
  const auto widths = [view, &grid] {
    for (int c = 0; c < grid.ColCount(); ++c) view->setColumnWidth(c, grid.ColWidth(c));
  };
  widths();
  QObject::connect(&grid, &shell::GridModel::ColWidthChanged, view, widths);
  // A model reset rebuilds the header sections, so the widths are applied again. The connection is
  // made after setModel, which lets the view handle the reset first. With the view as context, it
  // ends when the view is destroyed, even if the model lives on.
  QObject::connect(&grid, &QAbstractItemModel::modelReset, view, widths);
  return view;
}

// The binder is built from the form's record, so form_ must be declared before bind_ in the class.
TfDiagFlags::TfDiagFlags(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint), form_(ctx.Part<DiagFlagsForm>()),
      bind_(new shell::RecordBinder(form_.Record(), this)) {
  using R = DiagFlagsRecord;
  setObjectName(QStringLiteral("fDiagFlags"));
  move(0, 0);
  resize(860, 600);
  auto* l = new QVBoxLayout(this);
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("TB_FlTM"));
  auto* bl = new QHBoxLayout(bar);
  bl->setContentsMargins(0, 0, 0, 0);
  // Each toolbar button is a control id paired with a form method, so another button needs just
  // another pair here.
  const std::pair<R::Id, void (DiagFlagsForm::*)()> buttons[] = {
      {R::TB_Flags, &DiagFlagsForm::FlagsClick},         {R::TB_TM, &DiagFlagsForm::TelemetryClick},
      {R::TB_Task, &DiagFlagsForm::TaskClick},           {R::TB_setTM, &DiagFlagsForm::SetTelemetryClick},
      {R::tbResetModem, &DiagFlagsForm::ResetModemClick}, {R::TB_NumSIM, &DiagFlagsForm::NumSimClick},
      {R::ToolButton10, &DiagFlagsForm::MonitorClick}};
  for (const auto& [id, action] : buttons) {
    auto* b = new QToolButton(bar);
    bl->addWidget(b);
    // The action is copied by name because C++17 does not let a lambda capture a structured
    // binding directly.
    bind_->Bind(b, id, [this, action = action] { (form_.*action)(); });
  }
  // The stretch pushes the exit button to the far end of the toolbar.
  bl->addStretch(1);
  auto* exit = new QToolButton(bar);
  bl->addWidget(exit);
  bind_->Bind(exit, R::TB_Exit, [this] { reject(); });
  l->addWidget(bar);
  auto* phone = new QHBoxLayout;
  auto* lPhone = new QLabel(this);
  auto* number = new QLabel(this);
  phone->addWidget(lPhone);
  phone->addWidget(number);
  phone->addStretch(1);
  l->addLayout(phone);
  bind_->Bind(lPhone, R::Label3);
  bind_->BindValue(number, R::stNumPhone);
  number->setAccessibleDescription(QStringLiteral("Label3"));
  auto* grids = new QHBoxLayout;
  auto* flags = new QVBoxLayout;
  auto* telem = new QVBoxLayout;
  auto* lFlags = new QLabel(this);
  auto* lTelem = new QLabel(this);
  bind_->Bind(lFlags, R::Label1);
  bind_->Bind(lTelem, R::Label2);
  flags->addWidget(lFlags);
  flags->addWidget(MakeGridView(this, R::kFlagGrid, form_.Record().Flags(), 17), 1);
  telem->addWidget(lTelem);
  telem->addWidget(MakeGridView(this, R::kTelemGrid, form_.Record().Telem(), 20), 1);
  grids->addLayout(flags, 1);
  grids->addLayout(telem, 1);
  l->addLayout(grids, 1);
  bind_->BindWindow(this, R::fDiagFlags);
  DiagFlagsRecord& rec = form_.Record();
  // The record's value for the window control is a height in pixels. The width stays as it is, and
  // a value of zero or less is ignored.
  connect(&rec, &R::Changed, this, [this, &rec](int id) {
    if (id == R::fDiagFlags && rec.Value(id) > 0) resize(width(), int(rec.Value(id)));
  });
  form_.Open();
}

// The form is closed before the dialog finishes, whichever way the user leaves the window.
void TfDiagFlags::done(int result) {
  form_.Close();
  QDialog::done(result);
}

// The window lets the user choose a span of hours, start a device read or pick an old file;
// TaskEExForm does the work and fills the grid.
TfTaskEEx::TfTaskEEx(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), form_(ctx.Part<TaskEExForm>()), bind_(new shell::RecordBinder(form_.Record(), this)) {
  using R = TaskEExRecord;
  setObjectName(QStringLiteral("fTaskEEx"));
  move(0, 0);
  resize(1000, 560);
  auto* l = new QVBoxLayout(this);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("pTask_Start"));
  auto* pl = new QHBoxLayout(panel);
  auto* lStart = new QLabel(panel);
  auto* start = new QSpinBox(panel);
  auto* lStop = new QLabel(panel);
  auto* stop = new QSpinBox(panel);
  // The range matches the hours StartRead accepts, but the order of the two boxes is not enforced
  // here; StartRead checks it.
  for (QSpinBox* s : {start, stop}) s->setRange(0, 23);
  // As a buddy, the spin box receives the focus when the label's shortcut key is pressed.
  lStart->setBuddy(start);
  lStop->setBuddy(stop);
  auto* read = new QPushButton(panel);
  auto* old = new QPushButton(panel);
  auto* exit = new QPushButton(panel);
  auto* legend = new QVBoxLayout;
  auto* bars = new QGridLayout;
  // The casts give the list a single element type; with mixed widget pointers the compiler could
  // not deduce one.
  for (QWidget* w : {static_cast<QWidget*>(lStart), static_cast<QWidget*>(start), static_cast<QWidget*>(lStop),
                     static_cast<QWidget*>(stop), static_cast<QWidget*>(read), static_cast<QWidget*>(old)})
    pl->addWidget(w);
  pl->addLayout(legend);
  pl->addLayout(bars);
  pl->addStretch(1);
  pl->addWidget(exit);
  for (R::Id id : {R::Label3, R::Label4, R::Label5}) {
    auto* label = new QLabel(panel);
    legend->addWidget(label);
    bind_->Bind(label, id);
  }
  const std::pair<R::Id, R::Id> barRows[] = {{R::Label6, R::PrBar_Wr}, {R::Label7, R::PrBar_Rd}};
  int row = 0;
  for (const auto& [labelId, barId] : barRows) {
    auto* label = new QLabel(panel);
    auto* bar = new QProgressBar(panel);
    // The range equals the limit that StepRdBar and StepWrBar pass to the record, so a record
    // value maps straight onto the bar.
    bar->setRange(0, R::kBarMax);
    bar->setTextVisible(false);
    bars->addWidget(label, row, 0);
    bars->addWidget(bar, row, 1);
    ++row;
    bind_->Bind(label, labelId);
    bind_->BindVisible(bar, barId);
    bar->setAccessibleName(form_.Record().Name(barId));
    // Changed fires for any control of the record, so each bar picks out its own id. The bar is
    // the context object, which ends the connection together with the bar.
    connect(&form_.Record(), &R::Changed, bar, [this, bar, id = barId](int changed) {
      if (changed == id) bar->setValue(int(form_.Record().Value(id)));
    });
  }
  bind_->Bind(lStart, R::Label1);
  bind_->Bind(lStop, R::Label2);
  bind_->Bind(start, R::seStart, lStart);
  bind_->Bind(stop, R::seStop, lStop);
  bind_->Bind(read, R::rxStartRdTaskEEx, [this] { form_.StartRead(); });
  bind_->Bind(old, R::rxRdOldTask, [this] { ReadOld(); });
  bind_->Bind(exit, R::sbExit, [this] { reject(); });
  l->addWidget(panel);
  auto* grid = MakeGridView(this, R::kGrid, form_.Record().Grid(), 20);
  // Selecting whole rows lets one quantity be followed across the hours.
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->addWidget(grid, 1);
  bind_->BindWindow(this, R::fTaskEEx);
  // The captions arrive a moment later, from the timer that Open starts.
  form_.Open();
}

void TfTaskEEx::ReadOld() {
  const QString name = QFileDialog::getOpenFileName(this, QString(), form_.OldFileFolder(),
                                                    QStringLiteral("Файл в формате (*.tsk)") + QStringLiteral(" (*.tsk)"));
  // A cancelled dialog gives an empty name. ReadOldFile itself refuses the file while a device
  // read is running.
  if (!name.isEmpty()) form_.ReadOldFile(name);
}

void TfTaskEEx::done(int result) {
  // Closing the form stops its timers and closes the task file, so neither stays active after the
  // window has gone.
  form_.Close();
  QDialog::done(result);
}

// A progress window: labels and a bar follow the record, while the form's log is mirrored line by
// line into a text view.
TfContrMod::TfContrMod(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowTitleHint), form_(ctx.Part<ContrModForm>()),
      bind_(new shell::RecordBinder(form_.Record(), this)) {
  using R = ContrModRecord;
  setObjectName(QStringLiteral("fContrMod"));
  move(0, 0);
  resize(640, 520);
  auto* l = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* info = new QLabel(this);
  auto* seconds = new QLabel(this);
  auto* errors = new QLabel(this);
  top->addWidget(info);
  top->addWidget(seconds);
  top->addStretch(1);
  top->addWidget(errors);
  l->addLayout(top);
  auto* bar = new QProgressBar(this);
  bar->setRange(0, R::kBarMax);
  bar->setTextVisible(false);
  bar->setAccessibleName(QStringLiteral("prStepProgr"));
  l->addWidget(bar);
  auto* log = new QTextEdit(this);
  log->setObjectName(QStringLiteral("reWinContrMod"));
  log->setAccessibleName(QStringLiteral("reWinContrMod"));
  log->setReadOnly(true);
  // Without focus the log cannot take key presses, so Space and F10 reach keyPressEvent of the
  // dialog.
  log->setFocusPolicy(Qt::NoFocus);
  QFont font(QString::fromLatin1(polling::ColouredLog::kFont));
  font.setPointSize(8);
  log->setFont(font);
  l->addWidget(log, 1);
  auto* stop = new QLabel(this);
  l->addWidget(stop);
  bind_->Bind(info, R::Label1);
  bind_->BindValue(seconds, R::lTM_Contr);
  bind_->BindValue(errors, R::lErr);
  bind_->BindValue(stop, R::lStop);
  bind_->BindVisible(bar, R::prStepProgr);
  bind_->BindWindow(this, R::fContrMod);
  ContrModRecord& rec = form_.Record();
  // The bar position is taken from the record whenever this one control changes; other ids are
  // left to the binder.
  connect(&rec, &R::Changed, bar, [&rec, bar](int id) {
    if (id == R::prStepProgr) bar->setValue(int(rec.Value(id)));
  });
  // Each appended line arrives as a signal and becomes its own paragraph in the view. Both log
  // connections must exist before the form opens, or lines written while opening would be missed.
  connect(&form_.Log(), &polling::ColouredLog::Appended, log,
          [log](const polling::ColouredLine& line) { log->append(ColouredHtml(line)); });
  connect(&form_.Log(), &polling::ColouredLog::Cleared, log, &QTextEdit::clear);
  form_.Open();
}

void TfContrMod::keyPressEvent(QKeyEvent* event) {
  // Either key closes the window as accepted, which runs done() and so closes the form.
  if (event->key() == Qt::Key_F10 || event->key() == Qt::Key_Space) {
    accept();
    return;
  }
  // Escape is swallowed here because QDialog would otherwise reject the dialog on it.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

// The form is closed first here too, so its work ends before the result is reported.
void TfContrMod::done(int result) {
  form_.Close();
  QDialog::done(result);
}

}  // namespace devices
