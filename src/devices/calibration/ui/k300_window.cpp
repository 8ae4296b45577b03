#include "k300_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

#include "cal_grid_view.h"
#include "devices/calibration/cal_classic.h"
#include "devices/calibration/cal_files.h"
#include "devices/calibration/cal_grids.h"
#include "devices/calibration/cal_records.h"
#include "devices/calibration/cal_state.h"
#include "params/correct_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/ui/record_binder.h"

namespace devices {
namespace {
using R = K300Record;
constexpr int kTimer1Ms = 100;
}  // namespace

TMet_K300::TMet_K300(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  R& rec = ctx.Part<R>();
  rec.Reset();
  setObjectName(QStringLiteral("TMet_K300"));
  setWindowTitle(rec.Caption(R::TMet_K300));
  setAccessibleName(rec.Caption(R::TMet_K300));
  resize(494, 421);
  auto* bind = new shell::RecordBinder(rec, this);
  auto* layout = new QVBoxLayout(this);

  auto* menu = new QMenuBar(this);
  layout->setMenuBar(menu);
  const auto item = [&](QMenu* into, R::Id id, std::function<void()> run) {
    QAction* a = into ? into->addAction(QString()) : menu->addAction(QString());
    bind->Bind(a, id);
    connect(a, &QAction::triggered, this, std::move(run));
  };
  auto& ch = ctx.Part<params::CorrectHooks>();
  auto& classic = ctx.Part<CalClassic>();
  item(nullptr, R::N2, [&ch, &classic] {
    if (classic.PrepareK300Write()) shell::Call(ch.StartRdCor, 14);
  });
  item(nullptr, R::N3, [&ch] { shell::Call(ch.StartRdCor, 13); });
  item(nullptr, R::N4, [&ch] { shell::Call(ch.ShowParolCr); });
  QMenu* file = menu->addMenu(rec.Caption(R::N8));
  bind->Bind(file->menuAction(), R::N8);
  item(file, R::N10, [&ctx] { OpenK300File(ctx); });
  item(file, R::N9, [&ctx] { SaveK300File(ctx); });
  item(nullptr, R::N1, [this] { reject(); });

  for (R::Id id : {R::Label2, R::Label3}) {
    auto* l = new QLabel(this);
    bind->BindValue(l, id);
    layout->addWidget(l);
  }
  QTableView* consts = MakeCalGrid(rec.Grid(QStringLiteral("StringGrid1")), QStringLiteral("StringGrid1"),
                                   QStringLiteral("StringGrid1"), this);
  consts->setColumnWidth(0, 367);
  consts->setColumnWidth(1, 104);
  consts->setEditTriggers(QAbstractItemView::AllEditTriggers);
  layout->addWidget(consts, 1);
  auto* panel4 = new QLabel(this);
  bind->Bind(panel4, R::Panel4);
  layout->addWidget(panel4);
  auto* title = new QLabel(QStringLiteral("Поправочные коэффициенты, учитывающие вязкость газа"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  auto* points = new QHBoxLayout;
  for (const char* name : {"StringGrid2", "StringGrid3"}) {
    const QString grid = QString::fromLatin1(name);
    QTableView* view = MakeCalGrid(rec.Grid(grid), grid, grid, this);
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    points->addWidget(view);
  }
  layout->addLayout(points, 1);
  bind->RefreshAll();
  ctx.Defer([&ctx, self = QPointer<TMet_K300>(this)] {
    if (self) OpenK300Window(ctx);
  }, kTimer1Ms);
}

void TMet_K300::done(int result) {
  ctx_.Part<CalClassic>().tRdK300.Stop();
  ctx_.Part<CalClassic>().Timer2.Stop();
  ctx_.Part<CalState>().K300ExchOn = 0;
  QDialog::done(result);
}

}  // namespace devices
