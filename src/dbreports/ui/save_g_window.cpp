/*
 * Asks for a JPEG quality and sets the saving of the chart picture going. The spin's text goes to
 * SaveChartJpg, which answers with the target file, and ScheduleChartJpg then gets that target
 * with the chart window found from the dialog's parent. The spin shows 50 until a delayed call
 * puts in the shell's ChartJpegQuality.
 */
#include "save_g_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "chart_snapshot.h"
#include "dbreports/chart_output/chart_jpeg.h"
#include "released_key.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kInitMs = 50;

}  // namespace

TfSaveG::TfSaveG(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("TfSaveG"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  auto* lay = new QVBoxLayout(this);
  Label2 = new QLabel(QStringLiteral(u"Сохранить график в формате \"jpg\""), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  QPalette navy = Label2->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  Label2->setPalette(navy);
  auto* spinRow = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral(u"компрессия (5..100)"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  SpinEdit_Compr = new QSpinBox(this);
  SpinEdit_Compr->setObjectName(QStringLiteral("SpinEdit_Compr"));
  SpinEdit_Compr->setRange(5, 100);
  SpinEdit_Compr->setValue(50);
  SpinEdit_Compr->setAccessibleName(Label1->text());
  Label1->setBuddy(SpinEdit_Compr);
  spinRow->addWidget(Label1);
  spinRow->addWidget(SpinEdit_Compr);
  auto* buttons = new QHBoxLayout;
  BitBtn_Yes = new QPushButton(QStringLiteral(u"Сохранить"), this);
  BitBtn_Yes->setObjectName(QStringLiteral("BitBtn_Yes"));
  BitBtn_No = new QPushButton(QStringLiteral(u"Отмена"), this);
  BitBtn_No->setObjectName(QStringLiteral("BitBtn_No"));
  for (QPushButton* b : {BitBtn_Yes, BitBtn_No}) {
    b->setAccessibleName(b->text());
    // An auto-default button would be clicked by QDialog when Enter is pressed in the spin, before
    // the release that eventFilter acts on.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  lay->addWidget(Label2);
  lay->addLayout(spinRow);
  lay->addLayout(buttons);
  SpinEdit_Compr->installEventFilter(this);
  connect(BitBtn_Yes, &QPushButton::clicked, this, &TfSaveG::SaveChartJpgClick);
  connect(BitBtn_No, &QPushButton::clicked, this, &QDialog::reject);
  ctx.clock().CallAfter(kInitMs, this, [this] { Timer_InitTimer(); });
}

// The spin box clamps to its range of 5 to 100, so a stored quality of 3 shows as 5.
void TfSaveG::Timer_InitTimer() { SpinEdit_Compr->setValue(ctx_.shell.ChartJpegQuality); }

// An empty target or a missing chart window schedules nothing, yet the dialog still closes as
// accepted.
void TfSaveG::SaveChartJpgClick() {
  const QString target = SaveChartJpg(ctx_, SpinEdit_Compr->text());
  TfGraf* graf = ChartWindowOf(parentWidget());
  if (!target.isEmpty() && graf) ScheduleChartJpg(ctx_, *graf, target);
  accept();
}

bool TfSaveG::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SpinEdit_Compr) {
    // ReleasedKey gives 0 for events other than a key release, so presses and ordinary typing fall
    // through to the base class.
    const int key = ReleasedKey(event);
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      SaveChartJpgClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dbreports
