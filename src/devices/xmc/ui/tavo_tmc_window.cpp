/*
 * Builds the work window in code and ties its widgets to entries of TavoTMCRecord through
 * RecordBinder, so that the program's side changes the record and the window follows. User actions
 * go the other way: a button or menu item passes its entry's name to a free function such as
 * Button_XMC or MenuItem_XMC. The grids are models held by the record, and the views made here
 * only show them. The constructor puts up the menu, header, notebooks and debug panels, refreshes
 * the bindings once, and leaves InitXMC to a single-shot timer that fires when the event loop
 * runs.
 */
#include "tavo_tmc_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "devices/uvor/ui/service_windows.h"
#include "devices/xmc/tavo_tmc_main.h"
#include "devices/xmc/tavo_tmc_record.h"
#include "devices/xmc/tavo_tmc_texts.h"
#include "devices/xmc/xmc_hex_debug.h"
#include "devices/xmc/xmc_hooks.h"
#include "devices/xmc/xmc_par_check.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace devices {

using R = TavoTMCRecord;

namespace {
// Milliseconds from the end of construction to InitXMC. A timer fires only from the event loop, so
// InitXMC does not run inside the constructor, whatever the value.
constexpr int kInitMs = 50;
}

// The initialisers rely on the declaration order in the class: ctx_ and rec_ come before bind_,
// which takes rec_. Moving bind_ ahead of rec_ in the header would hand it a reference not yet
// set.
TfTavoTM_C::TfTavoTM_C(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      ctx_(ctx), rec_(ctx.Part<R>()), bind_(new shell::RecordBinder(rec_, this)) {
  resize(1100, 760);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(2, 2, 2, 2);
  MakeMenu();
  // MakeMenu leaves the bar as a child of the window, and findChild picks it up from there; called
  // before MakeMenu it would give null.
  l->setMenuBar(findChild<QMenuBar*>());

  auto* baza = new QWidget(this);
  // Everything below the menu bar sits on this one widget, so the pBaza entry shows or hides the
  // whole content while the menu stays usable.
  bind_->BindVisible(baza, R::pBaza);
  auto* bl = new QVBoxLayout(baza);
  bl->setContentsMargins(0, 0, 0, 0);
  bl->addWidget(MakeHeader(baza));

  auto* notebook = new QTabWidget(baza);
  notebook->setObjectName(QStringLiteral("TabbedNotebook1"));
  notebook->addTab(MakeProgPage(notebook), QString());
  notebook->addTab(MakeMeasPage(notebook), QString());
  auto* arcIndex = GridView(QStringLiteral("sgArc"), 20, notebook);
  notebook->addTab(arcIndex, QString());
  // The tabs are added without text and get their captions here. The call has to follow the last
  // addTab, because it fills only the tabs that exist at that moment.
  ShowTabCaptions(notebook, R::TabbedNotebook1);
  bl->addWidget(notebook, 2);

  auto* curParam = new QWidget(baza);
  bind_->BindVisible(curParam, R::pCurParam);
  auto* cl = new QVBoxLayout(curParam);
  cl->setContentsMargins(0, 0, 0, 0);
  sensorView_ = GridView(QStringLiteral("sgCurParam"), 18, curParam);
  // Item views receive mouse events on their viewport, so a filter on the view itself would miss
  // the right click that eventFilter waits for.
  sensorView_->viewport()->installEventFilter(this);
  cl->addWidget(sensorView_);
  bl->addWidget(curParam, 2);

  auto* arcs = new QTabWidget(baza);
  arcs->setObjectName(QStringLiteral("TN_Arc"));
  arcs->addTab(MakeArcPage(R::eAdrCur, R::sCurEnd, R::sCurBeg, R::sArdCur,
                           {GridView(QStringLiteral("sgCurArc"), 18, arcs)}, arcs), QString());
  QTableView* alarms = GridView(QStringLiteral("sgAlArc"), 18, arcs);
  // The row goes on without an offset, the same numbering GridView uses when it selects the
  // record's current row.
  connect(alarms, &QTableView::clicked, this, [this](const QModelIndex& i) { AlArcClick_XMC(ctx_, i.row()); });
  arcs->addTab(MakeArcPage(R::eAlarm, R::sAlEnd, R::sAlBeg, R::sArdAl,
                           {alarms, GridView(QStringLiteral("sgAlSensArc"), 18, arcs)}, arcs), QString());
  arcs->addTab(MakeArcPage(R::eChg, R::sChgEnd, R::sChgBeg, R::sAdrChg,
                           {GridView(QStringLiteral("sgChgArc"), 18, arcs)}, arcs), QString());
  // This archive has no number field or buttons, so its grid is the tab page itself and
  // MakeArcPage is not needed.
  arcs->addTab(GridView(QStringLiteral("sgSpecArc"), 18, arcs), QString());
  ShowTabCaptions(arcs, R::TN_Arc);
  bl->addWidget(arcs, 3);

  auto* debug = new QCheckBox(baza);
  bind_->Bind(debug, R::chDeb_M, [this] { ApplyDebugVisibility_XMC(ctx_); });
  bl->addWidget(debug);
  bl->addWidget(MakeDebugPanels(baza));
  l->addWidget(baza);

  // Both calls come after the last widget has been bound, so that the one refresh finds the
  // complete window.
  bind_->BindWindow(this, R::TfTavoTM_C);
  bind_->RefreshAll();
  // The hook keeps the horizontal position and moves the window's top to 0. It holds a pointer to
  // this window, which is why the destructor has to empty it.
  ctx.Part<XmcHooks>().MoveMainWindowTop = [this] { move(x(), 0); };
  // The timer is a member and the window is the receiver, so closing within the delay drops the
  // pending call instead of running it on a destroyed window.
  tInitXMC.setSingleShot(true);
  tInitXMC.setInterval(kInitMs);
  connect(&tInitXMC, &QTimer::timeout, this, [this] { InitXMC(ctx_); });
  tInitXMC.start();
}

// Without this the hook in the shared context would still point to the destroyed window, and the
// next call through it would use freed memory.
TfTavoTM_C::~TfTavoTM_C() { ctx_.Part<XmcHooks>().MoveMainWindowTop = nullptr; }

// The parameters menu takes its title from the text table, not from a binding, so it is read again
// in the current language whenever the rdXMC entry reports a change. Two actions go into that menu
// and five stand directly on the bar.
void TfTavoTM_C::MakeMenu() {
  auto* bar = new QMenuBar(this);
  auto* params = bar->addMenu(TavoTMCText(kRowParamsMenu, ctx_.shell.LangUI));
  params->setObjectName(QStringLiteral("ParamMenu"));
  connect(&rec_, &R::Changed, params, [this, params](int id) {
    if (id == R::rdXMC) params->setTitle(TavoTMCText(kRowParamsMenu, ctx_.shell.LangUI));
  });
  // Binds an action to its record entry and sends its trigger on by name. The name is copied into
  // the lambda when the menu is built, so the dispatch does not depend on the translated caption.
  auto add = [this](QAction* a, int id) {
    bind_->Bind(a, id);
    const QString name = rec_.Name(id);
    connect(a, &QAction::triggered, this, [this, name] {
      // N5 needs a file before its handler can run, so it skips MenuItem_XMC. A cancelled dialog
      // returns an empty string, and that is passed on as it is.
      if (name == QLatin1String("N5")) {
        OpenArcFileMenu_XMC(ctx_, QFileDialog::getOpenFileName(this, QString(), ArcFolderXMC(ctx_),
                                                                QStringLiteral("*.xmc")));
        return;
      }
      MenuItem_XMC(ctx_, name);
      // The handler runs first and accept() ends the modal run afterwards, so the work for N3 is
      // done while the window is still up.
      if (name == QLatin1String("N3")) accept();
    });
  };
  add(params->addAction(QString()), R::rdXMC);
  add(params->addAction(QString()), R::wrPPar_M);
  for (R::Id id : {R::N1, R::N5, R::N2, R::MODEM1, R::N3}) add(bar->addAction(QString()), id);
}

QWidget* TfTavoTM_C::MakeHeader(QWidget* parent) {
  auto* ban = new QFrame(parent);
  ban->setFrameShape(QFrame::StyledPanel);
  bind_->BindVisible(ban, R::pBan);
  auto* h = new QHBoxLayout(ban);
  for (R::Id id : {R::eSerNum, R::eVersPO}) {
    auto* label = new QLabel(ban);
    auto* edit = new QLineEdit(ban);
    edit->setReadOnly(true);
    bind_->Bind(edit, id, label);
    bind_->Bind(label, id);
    h->addWidget(label);
    // With the error label's 2 below, the row's spare width is shared 1 : 3 : 2 between the
    // eSerNum field, the eVersPO field and the error text.
    h->addWidget(edit, id == R::eVersPO ? 3 : 1);
  }
  auto* err = new QLabel(ban);
  err->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold"));
  bind_->BindValue(err, R::lErr);
  h->addWidget(err, 2);
  auto* hide = new QCheckBox(ban);
  bind_->Bind(hide, R::cbTablSens, [this] { TablSensClick_XMC(ctx_); });
  h->addWidget(hide);
  return ban;
}

// One id serves both widgets: the label is bound to the entry in its own right and is also handed
// to the edit's binding. The pair becomes the last row of the form, which MakeProgPage relies on.
void TfTavoTM_C::LabelledEdit(int id, QWidget* parent, QFormLayout* form, bool readOnly) {
  auto* label = new QLabel(parent);
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(readOnly);
  bind_->Bind(edit, id, label);
  bind_->Bind(label, id);
  form->addRow(label, edit);
  if (id == R::lePass) edit->setEchoMode(QLineEdit::Password);
}

QWidget* TfTavoTM_C::MakeProgPage(QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* h = new QHBoxLayout(page);
  auto* left = new QFormLayout;
  LabelledEdit(R::meDate, page, left);
  LabelledEdit(R::meTime, page, left);
  auto* pc = new QCheckBox(page);
  bind_->Bind(pc, R::cbDT_IBM);
  left->addRow(pc);
  auto* wsLabel = new QLabel(page);
  auto* ws = new QComboBox(page);
  bind_->Bind(ws, R::cbWinterSummer, wsLabel);
  bind_->Bind(wsLabel, R::cbWinterSummer);
  left->addRow(wsLabel, ws);
  auto* spLabel = new QLabel(page);
  auto* speed = new QComboBox(page);
  bind_->Bind(speed, R::cbSpeed, spLabel);
  bind_->Bind(spLabel, R::cbSpeed);
  left->addRow(spLabel, speed);
  LabelledEdit(R::lePass, page, left);
  // The label and the field have separate entries here, lCorTime and seCorTime, so LabelledEdit,
  // which uses one id for both, does not fit.
  auto* corLabel = new QLabel(page);
  auto* cor = new QLineEdit(page);
  bind_->Bind(cor, R::seCorTime);
  bind_->Bind(corLabel, R::lCorTime);
  left->addRow(corLabel, cor);
  h->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  auto* intervals = new QFormLayout;
  for (R::Id id : {R::seOperUexx, R::seOperUbat, R::seTmExx, R::seTmEbat}) {
    LabelledEdit(id, page, intervals);
    // LabelledEdit returns nothing, so the edit is fetched back as the field of the row it has
    // just appended, number rowCount() - 1.
    QWidget* edit = intervals->itemAt(intervals->rowCount() - 1, QFormLayout::FieldRole)->widget();
    edit->installEventFilter(this);
    // The list is how eventFilter tells these four edits from the other objects it watches.
    intervalEdits_ << edit;
  }
  right->addLayout(intervals);
  auto* note = new QLabel(page);
  note->setWordWrap(true);
  bind_->Bind(note, R::Label1);
  right->addWidget(note);
  h->addLayout(right, 2);
  return page;
}

QWidget* TfTavoTM_C::MakeMeasPage(QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* v = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  // These fields are read-only, since they show what was measured and are not a source of
  // settings.
  for (R::Id id : {R::leUcontr, R::leTcontr, R::leUexx, R::Ubat, R::leCurSost, R::leOldSost})
    LabelledEdit(id, page, form, true);
  v->addLayout(form);
  auto* buttons = new QHBoxLayout;
  Button(R::bEraseSost, page, buttons);
  buttons->addStretch();
  v->addLayout(buttons);
  v->addStretch();
  return page;
}

// Builds one archive tab: the number field with its label, three buttons in the order given, and
// the grids side by side below. The ids decide which entries the panel works on, so the tabs
// differ only in their arguments.
QWidget* TfTavoTM_C::MakeArcPage(int edit, int toFirst, int toLast, int toNumber, const QList<QTableView*>& grids,
                                 QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QHBoxLayout;
  auto* label = new QLabel(page);
  auto* e = new QLineEdit(page);
  e->setMaximumWidth(80);
  bind_->Bind(e, edit, label);
  bind_->Bind(label, edit);
  panel->addWidget(label);
  panel->addWidget(e);
  for (int b : {toFirst, toLast, toNumber}) Button(b, page, panel);
  panel->addStretch();
  v->addLayout(panel);
  auto* grids_row = new QHBoxLayout;
  for (QTableView* g : grids) {
    // The grids were created as children of the notebook, before this page existed, and move to
    // the page here. The first gets stretch 3 and a second one 2; for a single grid the factor
    // makes no difference.
    g->setParent(page);
    grids_row->addWidget(g, g == grids.first() ? 3 : 2);
  }
  v->addLayout(grids_row);
  return page;
}

QWidget* TfTavoTM_C::MakeDebugPanels(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  auto* par = new QFrame(box);
  par->setFrameShape(QFrame::StyledPanel);
  bind_->BindVisible(par, R::pPar);
  auto* pl = new QGridLayout(par);
  const R::Id buttons[] = {R::bVersPO,  R::ppAdrCorr,  R::PulAdrSen,  R::SostSens,   R::bPpDTime,  R::bppWinterSummer,
                           R::bpOperUexx, R::bpOperUbat, R::bpTmExx, R::bpTmEbat,   R::bpSpeed,   R::bSostTavoM,
                           R::bPpCorTime, R::SostErr,  R::IdArc,      R::DTarc,      R::CurRdSens, R::bPass,
                           R::ppPulAdrSen, R::ppDTime, R::ppOperUexx, R::bOperUbat,  R::bTmExx,    R::bTmEbat,
                           R::bArcCur,   R::ChgArc,    R::AlarmArc,   R::bAlarmEEx};
  int n = 0;
  for (R::Id id : buttons) {
    auto* b = new QPushButton(par);
    const QString name = rec_.Name(id);
    bind_->Bind(b, id, [this, name] { Button_XMC(ctx_, name); });
    // Seven buttons to a row in the order of the array: bpTmEbat has n = 9 and lands in row 1,
    // column 2. The 28 buttons fill four rows, and inserting one shifts those after it.
    pl->addWidget(b, n / 7, n % 7);
    ++n;
  }
  v->addWidget(par);

  auto* deb = new QFrame(box);
  deb->setFrameShape(QFrame::StyledPanel);
  bind_->BindVisible(deb, R::pDeb);
  auto* dl = new QHBoxLayout(deb);
  auto* edits = new QFormLayout;
  for (R::Id id : {R::eHexFloat, R::eHexDT, R::eHexLong, R::eHexInt}) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(deb);
    auto* e = new QLineEdit(deb);
    bind_->Bind(e, id, label);
    bind_->Bind(label, id);
    auto* go = new QToolButton(deb);
    const QString name = rec_.Name(id);
    // The first letter of the entry's name is replaced by "b", so eHexFloat gives the object name
    // bHexFloat.
    go->setObjectName(QStringLiteral("b") + name.mid(1));
    go->setText(QStringLiteral(">"));
    // The button shows only ">", so the entry's caption becomes its accessible name, renewed at
    // each change of that entry.
    connect(&rec_, &R::Changed, go, [this, go, id](int changed) {
      if (changed == id) go->setAccessibleName(rec_.Caption(id));
    });
    connect(go, &QToolButton::clicked, this, [this, name] { HexDebugConvert(ctx_, name); });
    row->addWidget(e);
    row->addWidget(go);
    if (id == R::eHexDT) {
      auto* sec = new QCheckBox(deb);
      bind_->Bind(sec, R::cbDT_sec);
      row->addWidget(sec);
    }
    edits->addRow(label, row);
  }
  dl->addLayout(edits);
  auto* memo = new QPlainTextEdit(deb);
  memo->setObjectName(QStringLiteral("mDeb"));
  memo->setReadOnly(true);
  memo->setAccessibleName(QStringLiteral("mDeb"));
  // The memo is not bound through bind_; it copies the whole text again each time mDeb changes.
  connect(&rec_, &R::Changed, memo, [this, memo](int id) {
    if (id == R::mDeb) memo->setPlainText(rec_.Text(R::mDeb));
  });
  dl->addWidget(memo, 1);
  v->addWidget(deb);
  return box;
}

// The name is taken when the button is made and goes to Button_XMC on a press, so a new button
// needs a record entry and a case for its name there.
void TfTavoTM_C::Button(int id, QWidget* parent, QLayout* into) {
  auto* b = new QPushButton(parent);
  const QString name = rec_.Name(id);
  bind_->Bind(b, id, [this, name] { Button_XMC(ctx_, name); });
  into->addWidget(b);
}

QTableView* TfTavoTM_C::GridView(const QString& name, int rowHeight, QWidget* parent) {
  shell::GridModel& grid = rec_.Grid(name);
  QTableView* view = MakeGridView(parent, name, grid, rowHeight);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Lets the program move the selection: a new current row in the model is selected and scrolled
  // into view. The view is the context object, so the connection ends with it although the model
  // lives on in the record.
  connect(&grid, &shell::GridModel::CurrentRowChanged, view, [view](int row) {
    view->selectRow(row);
    view->scrollTo(view->model()->index(row, 0));
  });
  view->setVisible(rec_.GridVisible(name));
  // The signal serves all grids of the record, so each view has to pick out its own name.
  connect(&rec_, &R::GridVisibilityChanged, view, [view, name](const QString& grid, bool visible) {
    if (grid == name) view->setVisible(visible);
  });
  return view;
}

// Copies the entry's item texts onto the tabs now and again whenever the entry changes. The loop
// stops at the shorter of the two: with four tabs and three items the fourth tab keeps the text it
// had.
void TfTavoTM_C::ShowTabCaptions(QTabWidget* tabs, int id) {
  const auto show = [this, tabs, id] {
    const QStringList items = rec_.Items(id);
    for (int i = 0; i < tabs->count() && i < items.size(); ++i) tabs->setTabText(i, items[i]);
  };
  show();
  connect(&rec_, &R::Changed, tabs, [show, id](int changed) {
    if (changed == id) show();
  });
}

// QDialog answers Esc with reject(), which would end the modal run; returning before the base
// class is what prevents that.
void TfTavoTM_C::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;  // the work window closes only by ВЫХОД or its frame
  QDialog::keyPressEvent(event);
}

// Handles two cases: a right-button release over the sensor table, which is consumed, and a key
// release in an interval field, which is reported and then passed on. The null test on sensorView_
// matters because the interval fields are being watched before the sensor table has been created.
bool TfTavoTM_C::eventFilter(QObject* watched, QEvent* event) {
  if (sensorView_ && watched == sensorView_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    SensorTableRightUp_XMC(ctx_);
    return true;
  }
  if (event->type() == QEvent::KeyRelease && intervalEdits_.contains(static_cast<QWidget*>(watched))) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Turns Qt's key values into the codes IntervalKeyUp_XMC is given: 27 for Esc, 13 for Return
    // and the keypad's Enter, Qt's own value for the rest. Esc still arrives here because
    // keyPressEvent swallows the press, not the release.
    const int code = key->key() == Qt::Key_Escape ? 27 : (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ? 13 : key->key();
    IntervalKeyUp_XMC(ctx_, static_cast<QLineEdit*>(watched)->text(), code);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace devices
