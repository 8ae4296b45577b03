/*
 * Builds the SIM number window, the permission table window and the progress window of a table
 * transfer. The data stays in form and work objects taken from the AppContext; their records drive
 * the widgets through a RecordBinder and through Changed handlers for what the binder is not
 * given. User actions go back as calls such as Start, Read or KeyDown. Each constructor calls Open
 * as its last step, when the listeners are in place, and each done() calls Close before QDialog
 * ends the window.
 */
#include "table_windows.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include "log_html.h"
#include "shell/ui/record_binder.h"
#include "devices/uvor/csd_gprs_form.h"
#include "devices/uvor/csd_gprs_progress.h"
#include "devices/uvor/wr_sim_form.h"
#include "shell/app_context.h"

namespace devices {
namespace {

// The log view: Esc released in it closes the window.
class SimLogView : public QTextEdit {
 public:
  // The owner serves both as parent widget and as the dialogue to reject; it is used unchecked on
  // Esc, so it must not be null.
  SimLogView(QDialog* owner) : QTextEdit(owner), owner_(owner) {}

 protected:
  void keyReleaseEvent(QKeyEvent* e) override {
    // reject() runs the owner's done() at once, and the base handler still follows on this view,
    // so closing must not delete the window synchronously.
    if (e->key() == Qt::Key_Escape) owner_->reject();
    QTextEdit::keyReleaseEvent(e);
  }

 private:
  QDialog* owner_;
};

}  // namespace

TfWrSIM_Ph::TfWrSIM_Ph(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), form_(ctx.Part<WrSimForm>()), bind_(new shell::RecordBinder(form_.Record(), this)) {
  using R = WrSimRecord;
  setObjectName(QStringLiteral("fWrSIM_Ph"));
  move(0, 0);
  resize(520, 380);
  auto* l = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  auto* country = new QComboBox(this);
  auto* oper = new QComboBox(this);
  auto* code = new QLineEdit(this);
  auto* lCountry = new QLabel(this);
  auto* lOper = new QLabel(this);
  auto* lCode = new QLabel(this);
  lCountry->setBuddy(country);
  lOper->setBuddy(oper);
  lCode->setBuddy(code);
  fields->addRow(lCountry, country);
  fields->addRow(lOper, oper);
  fields->addRow(lCode, code);
  auto* simSlots = new QHBoxLayout;
  auto* sim1 = new QRadioButton(this);
  auto* sim2 = new QRadioButton(this);
  simSlots->addWidget(sim1);
  simSlots->addWidget(sim2);
  auto* counter = new QHBoxLayout;
  auto* lTime = new QLabel(this);
  auto* seconds = new QLabel(this);
  auto* lSec = new QLabel(this);
  counter->addWidget(lTime);
  counter->addWidget(seconds);
  counter->addWidget(lSec);
  counter->addStretch();
  auto* log = new SimLogView(this);
  log->setObjectName(QStringLiteral("reLog"));
  log->setReadOnly(true);
  // A fixed name for accessibility tools, as the log has no label of its own.
  log->setAccessibleName(QStringLiteral("log"));
  auto* buttons = new QHBoxLayout;
  auto* start = new QPushButton(this);
  auto* exit = new QPushButton(this);
  buttons->addWidget(start);
  buttons->addWidget(exit);
  l->addLayout(fields);
  l->addLayout(simSlots);
  l->addLayout(counter);
  l->addWidget(log, 1);
  l->addLayout(buttons);
  // Both lists are bound by position, so their entries must keep the order the form works with.
  bind_->Bind(country, R::cbCountry, nullptr, shell::ComboChoice::Index);
  bind_->Bind(oper, R::cbOper, nullptr, shell::ComboChoice::Index);
  bind_->Bind(code, R::leCode);
  bind_->Bind(sim1, R::rbSIM1);
  bind_->Bind(sim2, R::rbSIM2);
  bind_->Bind(start, R::bbStart);
  bind_->Bind(exit, R::bbExit);
  // These labels only display. The first pair fixes the element type for the rest of the list, so
  // each entry has to be a QLabel pointer with a record id.
  for (const auto& [label, id] : {std::pair{lCountry, R::lCountry}, {lOper, R::lOper}, {lTime, R::lTimeWr},
                                  {seconds, R::stTimeWr}, {lSec, R::lSec}})
    bind_->BindValue(label, id);
  WrSimRecord& rec = form_.Record();
  // Covers the window title, the caption of the code field, which is stored under the field's own
  // id, and the accessible name of the counter, which follows its text so that a screen reader
  // gets the current seconds.
  connect(&rec, &R::Changed, this, [this, &rec, lCode, seconds](int id) {
    if (id == R::fWrSIM_Ph) setWindowTitle(rec.Caption(R::fWrSIM_Ph));
    if (id == R::leCode) lCode->setText(rec.Caption(R::leCode));
    if (id == R::stTimeWr) seconds->setAccessibleName(rec.Text(R::stTimeWr));
  });
  // activated fires only when the user picks an entry, not when code sets the index. Values the
  // binder puts into the list therefore do not come back as a mode change; currentIndexChanged
  // would send them back.
  connect(country, qOverload<int>(&QComboBox::activated), this, [this] { form_.ModeChanged(); });
  connect(oper, qOverload<int>(&QComboBox::activated), this, [this] { form_.OperatorChanged(); });
  connect(start, &QPushButton::clicked, this, [this] { form_.Start(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  // The log view is the context object, so no line is delivered once it is destroyed. append()
  // adds each line as a new paragraph, and ColouredHtml supplies it as markup that carries the
  // colour.
  connect(&form_.Log(), &polling::ColouredLog::Appended, log, [log](const polling::ColouredLine& line) { log->append(ColouredHtml(line)); });
  form_.Open();
}

void TfWrSIM_Ph::done(int result) {
  form_.Close();
  QDialog::done(result);
}

// The menu entries and the time-out label are created empty and get their texts from the Changed
// handler. The grid bypasses the binder: the view works directly on the record's own grid model.
TfCSD_GPRS::TfCSD_GPRS(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), form_(ctx.Part<CsdGprsForm>()), bind_(new shell::RecordBinder(form_.Record(), this)) {
  using R = CsdGprsRecord;
  setObjectName(QStringLiteral("fCSD_GPRS"));
  resize(560, 520);
  auto* l = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  auto* rd = menu->addAction(QString());
  auto* save = menu->addAction(QString());
  auto* sample = menu->addMenu(QString());
  auto* bazSave = sample->addAction(QString());
  auto* bazLoad = sample->addAction(QString());
  auto* exit = menu->addAction(QString());
  l->setMenuBar(menu);
  auto* par = new QWidget(this);
  auto* parLayout = new QFormLayout(par);
  auto* timeout = new QLineEdit(par);
  auto* lTimeout = new QLabel(par);
  lTimeout->setBuddy(timeout);
  parLayout->addRow(lTimeout, timeout);
  auto* grid = new QTableView(this);
  grid->setObjectName(R::kGrid);
  // A view does not take ownership of its model, so the grid stays with the record and must live
  // as long as this view.
  grid->setModel(&form_.Record().Grid());
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setAccessibleName(R::kGrid);
  l->addWidget(par);
  l->addWidget(grid, 1);
  bind_->BindVisible(par, R::pPar);
  bind_->Bind(timeout, R::leTime_Out);
  CsdGprsRecord& rec = form_.Record();
  connect(&rec, &R::Changed, this, [this, &rec, rd, save, sample, bazSave, bazLoad, exit, lTimeout](int id) {
    // One id belongs to one caption here; the sample entry is a submenu and so takes setTitle
    // instead of setText. Other ids, such as grid changes, fall through to default.
    switch (id) {
      case R::fCSD_GPRS: setWindowTitle(rec.Caption(id)); break;
      case R::mRd: rd->setText(rec.Caption(id)); break;
      case R::mSave: save->setText(rec.Caption(id)); break;
      case R::mSample: sample->setTitle(rec.Caption(id)); break;
      case R::mBaz_Save: bazSave->setText(rec.Caption(id)); break;
      case R::mBaz_Download: bazLoad->setText(rec.Caption(id)); break;
      case R::mExit: exit->setText(rec.Caption(id)); break;
      case R::leTime_Out: lTimeout->setText(rec.Caption(id)); break;
      default: break;
    }
  });
  connect(rd, &QAction::triggered, this, [this] { form_.Read(); });
  connect(save, &QAction::triggered, this, [this] { form_.Save(); });
  connect(bazSave, &QAction::triggered, this, [this] { SaveTemplate(); });
  connect(bazLoad, &QAction::triggered, this, [this] { LoadTemplate(); });
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  form_.Open();
}

// The dialogue proposes sc.csg in the template folder. Folder and name are joined by plain
// concatenation, so TemplateFolder has to end with a separator: "a/" gives "a/sc.csg", while "a"
// would give "asc.csg". With DontConfirmOverwrite the file dialogue does not ask before an
// existing file is chosen.
void TfCSD_GPRS::SaveTemplate() {
  const QString name = QFileDialog::getSaveFileName(this, QString(), form_.TemplateFolder() + QStringLiteral("sc.csg"),
                                                    QStringLiteral("Файл в формате (*.csg)"), nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
  // A cancelled dialogue returns an empty name, and then nothing is saved.
  if (!name.isEmpty()) form_.SaveCsgTemplate(name);
}

void TfCSD_GPRS::LoadTemplate() {
  const QString name =
      QFileDialog::getOpenFileName(this, QString(), form_.TemplateFolder(), QStringLiteral("Файл в формате (*.csg)"));
  // As with saving, cancelling leaves the form untouched.
  if (!name.isEmpty()) form_.LoadCsgTemplate(name);
}

void TfCSD_GPRS::done(int result) {
  form_.Close();
  QDialog::done(result);
}

// Opened with a mode that goes straight to the work object. With no frame and no buttons, the
// window ends through the Closed signal or through a key that KeyDown acts on.
TfWrRd_CSD_GPRS::TfWrRd_CSD_GPRS(shell::AppContext& ctx, int mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), work_(ctx.Part<WrRdCsdGprs>()),
      bind_(new shell::RecordBinder(work_.Record(), this)) {
  using R = WrRdCsdGprsRecord;
  setObjectName(QStringLiteral("fWrRd_CSD_GPRS"));
  setFixedSize(360, 110);
  auto* l = new QVBoxLayout(this);
  auto* caption = new QLabel(this);
  auto* seconds = new QLabel(this);
  auto* bar = new QProgressBar(this);
  bar->setRange(0, R::kBarMax);
  bar->setTextVisible(false);
  auto* stop = new QLabel(this);
  l->addWidget(caption);
  l->addWidget(seconds);
  l->addWidget(bar);
  l->addWidget(stop);
  bind_->BindValue(caption, R::lRegWrk_CSD_GPRS);
  bind_->BindValue(seconds, R::lTimeStep);
  bind_->BindVisible(bar, R::ProgBar_CSD_GPRS);
  bind_->BindValue(stop, R::lStop);
  WrRdCsdGprsRecord& rec = work_.Record();
  // The bar's value must lie within 0 and kBarMax, because QProgressBar ignores others. The two
  // accessible names repeat the visible texts, so the operation and its seconds can also be read
  // aloud.
  connect(&rec, &R::Changed, this, [&rec, bar, seconds](int id) {
    if (id == R::ProgBar_CSD_GPRS) bar->setValue(int(rec.Value(id)));
    if (id == R::lRegWrk_CSD_GPRS) bar->setAccessibleName(rec.Caption(id));
    if (id == R::lTimeStep) seconds->setAccessibleName(rec.Text(id));
  });
  connect(&work_, &WrRdCsdGprs::Closed, this, &QDialog::accept);
  work_.Open(mode);
}

void TfWrRd_CSD_GPRS::keyPressEvent(QKeyEvent* event) {
  // KeyDown expects 121 for F10 and 32 for Space; with 0 it is not called.
  const int key = event->key() == Qt::Key_F10 ? 121 : event->key() == Qt::Key_Space ? 32 : 0;
  if (key && work_.KeyDown(key)) return;
  // Stops Esc from reaching QDialog, whose default would reject the window during a transfer.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

// Also reached from the Closed signal through accept(), so Close is called then as well.
void TfWrRd_CSD_GPRS::done(int result) {
  work_.Close();
  QDialog::done(result);
}

}  // namespace devices
