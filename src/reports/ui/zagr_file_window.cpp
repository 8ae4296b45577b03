/*
 * Holds two dialogs: one drives a file operation through three chained timers, the other lists the
 * Excel folder. In TZagrFile each timer handler calls one core step, refreshes the view from
 * ZagrFileState and starts the next timer, the last one accepting the dialog. TViewDir builds its
 * list only when the menu item is first chosen.
 */
#include "zagr_file_window.h"

#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QVBoxLayout>

#include "reports/zagr_file.h"
#include "shell/app_context.h"

namespace reports {
namespace {

constexpr int kInitMs = 50, kStepMs = 100;

// Single shot, so that each step runs once and the next one starts only from the handler before
// it.
void OneShot(QTimer& timer, int ms) {
  timer.setSingleShot(true);
  timer.setInterval(ms);
}

}  // namespace

TZagrFile::TZagrFile(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), Label1_(new QLabel(this)), Gauge1_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("TZagrFile"));
  setWindowTitle(QStringLiteral("ЗАГРУЗКА ФАЙЛА"));
  Label1_->setObjectName(QStringLiteral("Label1"));
  Gauge1_->setObjectName(QStringLiteral("Gauge1"));
  Gauge1_->setAccessibleName(QStringLiteral("ЗАГРУЗКА ФАЙЛА"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1_);
  layout->addWidget(Gauge1_);
  OneShot(Timer_Init, kInitMs);
  OneShot(Timer_Start, kStepMs);
  OneShot(Timer_Close, kStepMs);
  // The label is read after ZagrFileInit, so it shows the text as that call leaves it.
  connect(&Timer_Init, &QTimer::timeout, this, [this] {
    ZagrFileInit(ctx_);
    const QString text = ctx_.Part<ZagrFileState>().LabelText;
    Label1_->setText(text);
    Label1_->setAccessibleName(text);
    ShowGauge();
    Timer_Start.start();
  });
  // The gauge is refreshed after ZagrFileStart returns; the pause before Timer_Close gives the
  // window time to paint it.
  connect(&Timer_Start, &QTimer::timeout, this, [this] {
    ZagrFileStart(ctx_);
    ShowGauge();
    Timer_Close.start();
  });
  connect(&Timer_Close, &QTimer::timeout, this, [this] {
    ZagrFileClose(ctx_);
    accept();
  });
  // Fires only once an event loop runs, so the first step does not start inside the constructor.
  Timer_Init.start();
}

void TZagrFile::ShowGauge() {
  const auto& st = ctx_.Part<ZagrFileState>();
  // A range of 0 to 0 would turn the bar into a busy indicator, and a value above the maximum
  // would be ignored. With GaugeMax 0 and GaugePos 3 the range becomes 0 to 1 and the value 1.
  Gauge1_->setRange(0, std::max(1, st.GaugeMax));
  Gauge1_->setValue(std::min(st.GaugePos, Gauge1_->maximum()));
}

TViewDir::TViewDir(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("TViewDir"));
  setWindowTitle(QStringLiteral("Обзор папок протоколов"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QAction* files = bar->addAction(QStringLiteral("ФАЙЛЫ \"*.xls\""));
  files->setObjectName(QStringLiteral("xls1"));
  QAction* exit = bar->addAction(QStringLiteral("ВЫХОД"));
  exit->setObjectName(QStringLiteral("N1"));
  connect(files, &QAction::triggered, this, [this] { ShowExcelFolder(); });
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  layout->setMenuBar(bar);
  setWindowState(Qt::WindowMaximized);
}

void TViewDir::ShowExcelFolder() {
  // A list that already exists is kept, so choosing the menu item again adds no second view.
  if (findChild<QListView*>()) return;
  auto* model = new QFileSystemModel(this);
  // A writable model is what lets the edit triggers below rename files on disk.
  model->setReadOnly(false);
  const QString folder = ctx_.Path(QStringLiteral("Excel"));
  model->setRootPath(folder);
  model->sort(0);
  auto* view = new QListView(this);
  view->setObjectName(QStringLiteral("ShellListView1"));
  view->setAccessibleName(QStringLiteral("Excel"));
  view->setModel(model);
  // Without a root index the view would list the top of the file system and not this folder.
  view->setRootIndex(model->index(folder));
  view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  layout()->addWidget(view);
}

}  // namespace reports
