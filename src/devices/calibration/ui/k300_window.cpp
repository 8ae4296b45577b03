/*
 * Builds the dialog that shows K300Record and connects it to the exchange code in CalClassic. The
 * constructor resets the record, creates the menu, labels and three grids, then defers
 * OpenK300Window by 100 ms. Device commands go through the StartRdCor hook, file commands through
 * OpenK300File and SaveK300File. The timers and the exchange flag live in context parts, so done
 * has to stop and clear them.
 */
#include "k300_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

#include "cal_window_parts.h"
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
  const CalWindowFrame f = MakeCalWindow(*this, rec, R::TMet_K300, {494, 421});
  auto* bind = f.bind;
  auto* layout = f.layout;
  auto& ch = ctx.Part<params::CorrectHooks>();
  auto& classic = ctx.Part<CalClassic>();
  f.Item(nullptr, R::N2, [&ch, &classic] {
    // The hook is called with 14 only if PrepareK300Write returns true; otherwise the command ends
    // here. N3 calls it with 13 and needs no preparation.
    if (classic.PrepareK300Write()) shell::Call(ch.StartRdCor, 14);
  });
  f.Item(nullptr, R::N3, [&ch] { shell::Call(ch.StartRdCor, 13); });
  f.Item(nullptr, R::N4, [&ch] { shell::Call(ch.ShowParolCr); });
  QMenu* file = f.SubMenu(rec, R::N8);
  f.Item(file, R::N10, [&ctx] { OpenK300File(ctx); });
  f.Item(file, R::N9, [&ctx] { SaveK300File(ctx); });
  f.Item(nullptr, R::N1, [this] { reject(); });

  for (R::Id id : {R::Label2, R::Label3}) {
    auto* l = new QLabel(this);
    bind->BindValue(l, id);
    layout->addWidget(l);
  }
  QTableView* consts = MakeCalGrid(rec.Grid(QStringLiteral("StringGrid1")), QStringLiteral("StringGrid1"), this);
  consts->setColumnWidth(0, 367);
  consts->setColumnWidth(1, 104);
  // Selecting a cell or pressing a key is enough to start editing; the model's flags still decide
  // which cells accept it.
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
    QTableView* view = MakeCalGrid(rec.Grid(grid), grid, this);
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    points->addWidget(view);
  }
  // Same stretch as the constants grid above, so the two areas share spare height equally.
  layout->addLayout(points, 1);
  bind->RefreshAll();
  // The QPointer covers a dialog deleted during the delay; ctx is held by reference and must
  // outlive it.
  ctx.Defer([&ctx, self = QPointer<TMet_K300>(this)] {
    if (self) OpenK300Window(ctx);
  }, kTimer1Ms);
}

void TMet_K300::done(int result) {
  // Both timers belong to CalClassic and would otherwise keep running after the dialog has closed.
  // Repeating these steps on a second done changes nothing here.
  ctx_.Part<CalClassic>().tRdK300.Stop();
  ctx_.Part<CalClassic>().Timer2.Stop();
  ctx_.Part<CalState>().K300ExchOn = 0;
  QDialog::done(result);
}

// Placed at the top of the screen, FormLeft from its left edge.
void TMet_K300::showEvent(QShowEvent* event) {
  move(ctx_.shell.FormLeft, 0);
  QDialog::showEvent(event);
}

}  // namespace devices
