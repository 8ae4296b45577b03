/*
 * Builds the database tables window in code: a tool bar above a splitter with two tab sets, where
 * a grid reads its table kind's data source through a DataSetModel. Clicks on tool buttons,
 * navigator bars and grids go on to free functions that take the context, or straight to the
 * kind's navigator. In the other direction, BDmeskRecord signals Changed and ShowRecord refreshes
 * the whole window from the record and the datasets. Grids, models, hints and buttons are looked
 * up by object name, so the names in the tables below must match those given to GridPage.
 * BDmeskOpener creates the window at first use and runs it modally.
 */
#include "bdmesk_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/bdmesk_handlers.h"
#include "database/bdmesk_openers.h"
#include "database/bdmesk_state.h"
#include "database/bdmesk_tabs.h"
#include "database/grid_columns.h"
#include "database/table_set.h"
#include "dataset_model.h"
#include "navigator_bar.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"

namespace database {
namespace {

using Btn = NavigatorBD::Btn;

// The archive grids and the kind codes of the archive-record window.
const QHash<QString, int>& ArchiveKindCodes() {
  // No code may be 0: ShowRecord looks up grids that are not listed here too, and reads the 0 that
  // value() returns for them as "not an archive grid".
  static const QHash<QString, int> codes = {{"DBGrHour", 2}, {"DBGrDay", 3},  {"DBGrMon", 4},   {"DBGrChang", 5},
                                            {"DBGrAlarm", 6}, {"DBGrOper", 7}, {"DBGridSpec", 8}};
  return codes;
}

struct ToolButtonDef {
  const char* name;
  // Kept as written for the tool tip; BuildToolBar trims it for the button's text and accessible
  // name.
  const char16_t* hint;
  QStyle::StandardPixmap icon;
  const char* opens;  // the window it opens, disabled until that one is registered
};
// The order here is the order of the buttons on the bar. A button whose last member is nullptr is
// left alone by ShowButtonStates and so stays enabled.
constexpr ToolButtonDef kToolButtons[] = {
    {"ToolButton_SleepBD", u"Скрыть", QStyle::SP_TitleBarMinButton, nullptr},
    {"ToolButton_EditCor", u"Конфигуратор параметров опроса корректора", QStyle::SP_FileDialogDetailedView,
     "TfEdCorBD"},
    {"ToolButton_EditGas", u"Состав газа", QStyle::SP_FileDialogContentsView, "TfEd_Gas"},
    {"ToolButton_EraseC", u"Удалить запись корректора", QStyle::SP_TrashIcon, "TfErCorBD"},
    {"ToolButton_Graf", u"Графики корректора", QStyle::SP_FileDialogInfoView, "TfMakeGrafMK"},
    {"ToolButton_Print", u"Отчет", QStyle::SP_FileIcon, "TPrint_ku"},
    {"ToolButton_Help", u"Справка", QStyle::SP_DialogHelpButton, nullptr},
    {"TB_Cl_typC", u"Поля тип прибора и сер.номер ", QStyle::SP_FileDialogListView, nullptr},
    {"ToolButton_Exit", u"Выход", QStyle::SP_DialogCloseButton, nullptr},
};

// The tool buttons and grids whose hints ShowHintBDmesk switches (not the read-book grid).
const QStringList& HintedControls() {
  // ShowRecord looks for each name among the buttons first and then among the grids. A control not
  // listed keeps the tool tip it got when it was built, whatever ShowHint says;
  // ToolButton_SleepBD, ToolButton_EraseC and TB_Cl_typC are such buttons.
  static const QStringList names = {"ToolButton_EditCor", "ToolButton_EditGas", "ToolButton_Graf",
                                    "ToolButton_Print",   "ToolButton_Help",    "ToolButton_Exit",
                                    "DBGrid_Mesk",        "DBGridGas",          "DBGrHour",
                                    "DBGrDay",            "DBGrMon",            "DBGrChang",
                                    "DBGrAlarm",          "DBGrOper",           "DBGrMeas",
                                    "DBGridSpec",         "DBGrEd",             "DBGrEm"};
  return names;
}

const QString kChartHint = QStringLiteral(u"Правая кнопка мышки вызывает \"График корректора...\"");

}  // namespace

// The flags ask for a title and the minimise and maximise buttons but no close button, which
// agrees with reject() doing nothing.
TBDmesk::TBDmesk(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      ctx_(ctx) {
  setObjectName("TBDmesk");
  resize(900, 700);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  BuildToolBar();
  // BuildToolBar only makes the bar a child of the window; it is found by its object name here and
  // placed above the splitter.
  layout->addWidget(findChild<QToolBar*>("ToolBar1"));

  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName("Splitter1");
  Splitter1->setAccessibleName(QStringLiteral(u"Таблицы БД"));
  // With stretch 1 the splitter takes all the height that the bar leaves.
  layout->addWidget(Splitter1, 1);

  pUpper = new QWidget(Splitter1);
  pUpper->setObjectName("pUpper");
  auto* upperLay = new QVBoxLayout(pUpper);
  upperLay->setContentsMargins(0, 0, 0, 0);
  PageUpper = new QTabWidget(pUpper);
  PageUpper->setObjectName("PageControl_Mesk");
  upperLay->addWidget(PageUpper);
  PageUpper->addTab(GridPage("DBGrid_Mesk", QStringLiteral(u"Правая кнопка мышки вызывает \"Конфигуратор корректора...\"")),
                    QStringLiteral(u"Корректор"));
  PageUpper->addTab(GridPage("DBGridGas", QStringLiteral(u"Правая кнопка мышки вызывает \"Состав газа...\"")),
                    QStringLiteral(u"Газ"));

  PageLower = new QTabWidget(Splitter1);
  PageLower->setObjectName("PageControl_Arc");
  PageLower->addTab(GridPage("DBGrHour", kChartHint), QStringLiteral(u"Часовой"));
  PageLower->addTab(GridPage("DBGrDay", kChartHint), QStringLiteral(u"Суточный"));
  PageLower->addTab(GridPage("DBGrMon", kChartHint), QStringLiteral(u"Месячный"));
  PageLower->addTab(GridPage("DBGrChang", QStringLiteral(u"Архив \"изменений\"")), QStringLiteral(u"Изменений"));

  // The alarm tab carries two layouts at once: one grid in pOldAlarm and a splitter of two grids
  // in pNewC. ShowRecord shows one of them and hides the other by AlarmNewLayout.
  auto* alarmPage = new QWidget(PageLower);
  auto* alarmLay = new QVBoxLayout(alarmPage);
  alarmLay->setContentsMargins(0, 0, 0, 0);
  pOldAlarm = GridPage("DBGrAlarm", QStringLiteral(u"Архив \"внештатный\""));
  // GridPage parents every page to the window, so this one is moved under the alarm page.
  pOldAlarm->setParent(alarmPage);
  alarmLay->addWidget(pOldAlarm);
  auto* newSplit = new QSplitter(Qt::Vertical, alarmPage);
  newSplit->setObjectName("pNewC");
  newSplit->setAccessibleName(QStringLiteral(u"Внештатный"));
  newSplit->addWidget(GridPage("nDBGrAlarmD", QString()));
  newSplit->addWidget(GridPage("nDBGrAlarmH", QString()));
  pNewC = newSplit;
  alarmLay->addWidget(pNewC);
  PageLower->addTab(alarmPage, QStringLiteral(u"Внештатный"));

  PageLower->addTab(GridPage("DBGrOper", kChartHint), QStringLiteral(u"Оперативный"));
  PageLower->addTab(GridPage("DBGrMeas", QString()), QStringLiteral(u"Мгновенный"));
  PageLower->addTab(GridPage("DBGridSpec", QStringLiteral(u"Архив \"служебный\"")), QStringLiteral(u"Служебный"));
  PageLower->addTab(GridPage("DBGridBookQ", QStringLiteral(u"Архив \"журнал запросов\"")),
                    QStringLiteral(u"Журнал запросов"));
  PageLower->addTab(GridPage("DBGrEd", QString()), QStringLiteral(u"Тепл.эн.день"));
  PageLower->addTab(GridPage("DBGrEm", QString()), QStringLiteral(u"Тепл.эн.месяц"));
  // A page and its grids are read by the page's caption.
  for (QTabWidget* pages : {PageUpper, PageLower}) {
    for (int i = 0; i < pages->count(); ++i) {
      pages->widget(i)->setAccessibleName(pages->tabText(i));
      // findChildren searches the whole subtree, so all three grids of the alarm tab get that
      // tab's caption.
      for (QTableView* view : pages->widget(i)->findChildren<QTableView*>()) view->setAccessibleName(pages->tabText(i));
    }
  }

  // Passes on the new height of the upper pane; showEvent is where the panes get their sizes from
  // BDSplit.
  connect(Splitter1, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(ctx_, Splitter1->sizes().value(0)); });
  connect(&ctx.Part<BDmeskRecord>(), &BDmeskRecord::Changed, this, &TBDmesk::ShowRecord);
  // The record may have been filled before this window existed, so the first refresh is called
  // directly. It uses every grid, model and button, hence its place at the end.
  ShowRecord();
}

void TBDmesk::BuildToolBar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName("ToolBar1");
  bar->setAccessibleName(QStringLiteral(u"Таблицы БД"));
  for (const ToolButtonDef& d : kToolButtons) {
    auto* b = new QToolButton(bar);
    const QString hint = QString::fromUtf16(d.hint);
    b->setObjectName(QLatin1String(d.name));
    b->setIcon(style()->standardIcon(d.icon));
    b->setText(hint.trimmed());
    b->setAccessibleName(hint.trimmed());
    // The text is stored because ShowRecord empties the tool tip when hints are off and needs it
    // to put the hint back.
    hints_.insert(b->objectName(), hint);
    b->setToolTip(hint);
    bar->addWidget(b);
    buttons_.insert(b->objectName(), b);
  }
  // The name must be one from kToolButtons; for any other the lookup gives null and there is
  // nothing to connect.
  auto on = [this](const char* name, auto handler) {
    connect(buttons_.value(QLatin1String(name)), &QToolButton::clicked, this, handler);
  };
  // The handler runs while the window is still open; accept() then ends exec(). This button and
  // ToolButton_Exit close the window with accept() because reject() is empty.
  on("ToolButton_SleepBD", [this] {
    ToolButton_SleepBDClick(ctx_);
    accept();
  });
  on("ToolButton_EditCor", [this] { ToolButton_EditCorClick(ctx_); });
  on("ToolButton_EditGas", [this] { ToolButton_EditGasClick(ctx_); });
  on("ToolButton_EraseC", [this] { ToolButton_EraseCClick(ctx_); });
  on("ToolButton_Graf", [this] { ToolButton_GrafClick(ctx_); });
  on("ToolButton_Print", [this] { ShowPrintBD(ctx_); });
  on("ToolButton_Help", [this] { ShowHelpBD(ctx_); });
  on("TB_Cl_typC", [this] { TB_Cl_typCClick(ctx_); });
  on("ToolButton_Exit", [this] { accept(); });
}

// Makes one page, with the kind's navigator bar on request and a read-only, single-row table below
// it, and enters the grid in grids_, models_ and hints_. FindGridColumns must know the grid name,
// since its result also decides the table kind. Qt parents own the widgets and the model; the
// hashes only point to them.
QWidget* TBDmesk::GridPage(const QString& grid, const QString& hint, bool navigator) {
  const GridColumns* cols = FindGridColumns(grid);
  KindTables& k = Tables(ctx_).Of(cols->kind);
  auto* page = new QWidget(this);
  auto* lay = new QVBoxLayout(page);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setSpacing(2);
  if (navigator) {
    // Holding k by reference works because the table set keeps each KindTables behind its own
    // unique_ptr, so its address does not depend on the vector.
    QWidget* nav = MakeNavigatorBar(QLatin1String(k.info.navigator), true, page, [this, grid, &k](Btn which) {
      k.Nav.BtnClick(which);
      // A refresh can change the number of records, so the model is reset before FollowCurrent
      // compares the record's row with rowCount().
      if (which == Btn::Refresh) models_.value(grid)->Reset();
      // The navigator moves the dataset, not the view; the selection has to be brought after it.
      FollowCurrent(grid);
    });
    // The cast relies on MakeNavigatorBar giving its widget a QHBoxLayout; the stretch keeps the
    // buttons at the left.
    static_cast<QHBoxLayout*>(nav->layout())->addStretch();
    lay->addWidget(nav);
  }
  auto* view = new QTableView(page);
  view->setObjectName(grid);
  view->setToolTip(hint);
  // The model keeps references to k.Dat and to the column set, so both must outlive the view that
  // owns the model.
  auto* model = new DataSetModel(k.Dat, *cols, view);
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setStretchLastSection(false);
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  view->setFont(font);
  view->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
  // Mouse events reach a table's viewport, key events the table itself, so the filter is installed
  // on both.
  view->viewport()->installEventFilter(this);
  view->installEventFilter(this);
  // Connected after setModel, which gives the view a new selection model. Selecting a row moves
  // the dataset to that record; GoTo takes the row counted from 0, whereas RecNo counts from 1.
  connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [&k](const QModelIndex& current) {
            if (DataSetBD* ds = k.Dat.DataSet(); ds && current.isValid()) ds->GoTo(current.row());
          });
  grids_.insert(grid, view);
  models_.insert(grid, model);
  hints_.insert(grid, hint);
  lay->addWidget(view, 1);
  return page;
}

// Hides the columns that ColumnShown rejects for the current TypeBDFlag. View columns are
// addressed by their index in the column set, so the two orders must agree; for a set without
// columns nothing is hidden.
void TBDmesk::ShowColumns(const QString& grid) {
  QTableView* view = grids_.value(grid);
  const GridColumns& g = models_.value(grid)->Columns();
  for (int i = 0; i < int(g.columns.size()); ++i)
    view->setColumnHidden(i, !ColumnShown(g, g.columns[i], ctx_.shell.TypeBDFlag));
  // Every shown column at least as wide as its heading.
  QHeaderView* head = view->horizontalHeader();
  // Widths only grow: a column 80 wide whose heading needs 120 becomes 120, and one already 200
  // wide stays so.
  for (int i = 0; i < head->count(); ++i)
    if (!view->isColumnHidden(i)) view->setColumnWidth(i, qMax(view->columnWidth(i), head->sectionSizeHint(i)));
}

void TBDmesk::FollowCurrent(const QString& grid) {
  QTableView* view = grids_.value(grid);
  const DataSetBD* ds = Tables(ctx_).Of(models_.value(grid)->Columns().kind).Dat.DataSet();
  // RecNo counts from 1: record 5 is row 4. A missing dataset gives -1, as does a RecNo of 0, and
  // the selection is then left as it is.
  const int row = ds ? ds->RecNo() - 1 : -1;
  if (row < 0 || row >= view->model()->rowCount()) return;
  const QModelIndex index = view->model()->index(row, 0);
  // Unless the selection model is blocked, changing the row here makes the connection from
  // GridPage call GoTo with the same row.
  view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Refreshes everything the window shows: caption, alarm layout, button states, hints and every
// grid. It runs at the end of construction and at each Changed signal of the record.
void TBDmesk::ShowRecord() {
  const auto& rec = ctx_.Part<BDmeskRecord>();
  setWindowTitle(rec.Caption);
  setAccessibleName(rec.Caption);
  pOldAlarm->setVisible(!rec.AlarmNewLayout);
  pNewC->setVisible(rec.AlarmNewLayout);
  ShowButtonStates();
  for (const QString& name : HintedControls()) {
    QWidget* w = buttons_.contains(name) ? static_cast<QWidget*>(buttons_.value(name)) : grids_.value(name);
    if (w) w->setToolTip(rec.ShowHint ? hints_.value(name) : QString());
  }
  for (auto it = models_.cbegin(); it != models_.cend(); ++it) {
    QTableView* view = grids_.value(it.key());
    const int code = ArchiveKindCodes().value(it.key());
    // Grids without an archive code are always shown; of the others the one whose code equals
    // HiddenGridKind is hidden, for example DBGrAlarm when it is 6.
    view->setVisible(!code || code != rec.HiddenGridKind);
    // While blocked, the selection model does not report row changes, so following the dataset's
    // record does not call GoTo on that same dataset.
    QSignalBlocker block(view->selectionModel());
    // The reset comes first because the next two steps depend on the current columns and row
    // count.
    it.value()->Reset();
    ShowColumns(it.key());
    FollowCurrent(it.key());
  }
}

// A button is enabled when the window it opens is registered; the configurator and the gas
// editor stay disabled under synchronisation.
void TBDmesk::ShowButtonStates() {
  const bool locked = ctx_.Part<BDmeskRecord>().EditsLocked;
  for (const ToolButtonDef& d : kToolButtons) {
    if (!d.opens) continue;
    const QString name = QLatin1String(d.name);
    const bool edit = name == QLatin1String("ToolButton_EditCor") || name == QLatin1String("ToolButton_EditGas");
    // Under EditsLocked the two edit buttons are disabled even if their windows are registered;
    // the rest depend on registration alone.
    buttons_.value(name)->setEnabled(CanOpenWindow(ctx_, QLatin1String(d.opens)) && !(edit && locked));
  }
}

void TBDmesk::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Windows can be registered or removed without a Changed signal from the record, so the states
  // are worked out again at every show.
  ShowButtonStates();
  BDmeskFormShow(ctx_);
  // Applies pending geometry now, so that the splitter's height read next is the laid-out one.
  layout()->activate();
  const int free = Splitter1->height() - Splitter1->handleWidth();
  // The upper pane gets BDSplit and the lower one the rest: height 605 with a 5 pixel handle and
  // BDSplit 200 gives 200 and 400. A BDSplit above the free height gives the lower pane 0, not a
  // negative size.
  Splitter1->setSizes({ctx_.shell.BDSplit, std::max(0, free - ctx_.shell.BDSplit)});
}

// The window is left through its tool buttons only.
void TBDmesk::reject() {}

// Sends a mouse release to the handler of its grid; archive grids share one handler and are told
// apart by their kind code. Grids with no branch here, such as DBGridBookQ, ignore it.
void TBDmesk::GridReleased(const QString& grid, bool rightButton) {
  if (grid == QLatin1String("DBGrid_Mesk")) DBGrid_MeskMouseUp(ctx_, rightButton);
  else if (grid == QLatin1String("DBGridGas")) DBGridGasMouseUp(ctx_, rightButton);
  else if (grid == QLatin1String("DBGrMeas")) DBGrMeasMouseUp(ctx_, rightButton);
  else if (ArchiveKindCodes().contains(grid)) ArchiveGridMouseUp(ctx_, ArchiveKindCodes().value(grid), rightButton);
}

// The registry handler is called for whichever key was released, while the archive handler is
// given the key to decide by.
void TBDmesk::GridKeyReleased(const QString& grid, int key) {
  if (grid == QLatin1String("DBGrid_Mesk")) DBGrid_MeskKeyUp(ctx_);
  else if (ArchiveKindCodes().contains(grid)) ArchiveGridKeyUp(ctx_, ArchiveKindCodes().value(grid), key);
}

bool TBDmesk::eventFilter(QObject* watched, QEvent* event) {
  for (auto it = grids_.cbegin(); it != grids_.cend(); ++it) {
    QTableView* view = it.value();
    if (watched == view->viewport() && event->type() == QEvent::MouseButtonRelease) {
      GridReleased(it.key(), static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
      break;
    }
    if (watched == view && event->type() == QEvent::KeyRelease) {
      auto* key = static_cast<QKeyEvent*>(event);
      // A key held down sends repeated releases; only the real one is passed on.
      if (!key->isAutoRepeat()) GridKeyReleased(it.key(), key->key());
      break;
    }
  }
  // The event is only observed: it goes on to the base class, so the table still does its own
  // selecting and scrolling.
  return QDialog::eventFilter(watched, event);
}

BDmeskOpener::BDmeskOpener(shell::AppContext& ctx) : ctx_(ctx) {
  // The opener's integer argument is not used. KeyLockBD is cleared at each opening, not just the
  // first, and exec() returns only after one of the closing buttons.
  ctx.Part<shell::MainHooks>().FormOpeners.insert(QStringLiteral("TBDmesk"), [this](int) {
    ctx_.Part<BDmeskRecord>().KeyLockBD = 0;
    TBDmesk& w = Window();
    w.setWindowState(Qt::WindowMaximized);
    w.exec();
  });
}

BDmeskOpener::~BDmeskOpener() {
  // The registered function holds this object's pointer, so it is removed before the window is
  // deleted.
  ctx_.Part<shell::MainHooks>().FormOpeners.remove(QStringLiteral("TBDmesk"));
  delete window_;
}

TBDmesk& BDmeskOpener::Window() {
  // One window serves every opening, so the chosen tabs are still there the next time.
  if (!window_) window_ = new TBDmesk(ctx_, shell::MainWindow());
  return *window_;
}

}  // namespace database
