/*
 * Offers the statistics columns as a checklist and stores the ticks through WrPutSetFile. The list
 * stays empty until a delayed call fills it from PutSetChecks, one row per column in column order,
 * and saving reads the rows back in that order. StatWindows ties the dialog to the program: the
 * ShowPutStat hook asks for the window by name, and the opener registered under that name runs it
 * modally.
 */
#include "put_stat_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dbreports/statistics/put_set_file.h"
#include "dbreports/statistics/stat_columns.h"
#include "reports/report_hooks.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kInitMs = 50;
const char* const kWindowName = "TfPutStat";

}  // namespace

TfPutStat::TfPutStat(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QString::fromLatin1(kWindowName));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("СТАТ. ДАННЫЕ"));
  setFixedSize(236, 379);
  auto* lay = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  BitBtn_Wr = new QPushButton(QStringLiteral("Сохранить"), this);
  BitBtn_Wr->setObjectName(QStringLiteral("BitBtn_Wr"));
  BitBtn_Esc = new QPushButton(QStringLiteral("Отмена"), this);
  BitBtn_Esc->setObjectName(QStringLiteral("BitBtn_Esc"));
  buttons->addWidget(BitBtn_Wr);
  buttons->addWidget(BitBtn_Esc);
  CheckListBox_PuStat = new QListWidget(this);
  CheckListBox_PuStat->setObjectName(QStringLiteral("CheckListBox_PuStat"));
  CheckListBox_PuStat->setAccessibleName(QStringLiteral("СТАТ. ДАННЫЕ"));
  CheckListBox_PuStat->setFont(QFont(QStringLiteral("Courier New")));
  CheckListBox_PuStat->setCursor(Qt::PointingHandCursor);
  lay->addLayout(buttons);
  lay->addWidget(CheckListBox_PuStat);
  connect(BitBtn_Wr, &QPushButton::clicked, this, &TfPutStat::BitBtn_WrClick);
  connect(BitBtn_Esc, &QPushButton::clicked, this, &QDialog::reject);
  ctx.clock().CallAfter(kInitMs, this, [this] { Timer_InitTimer(); });
}

void TfPutStat::Timer_InitTimer() {
  CheckListBox_PuStat->clear();
  // Indexed below without a range check, so PutSetChecks has to give at least kStatColCount flags.
  const QList<bool> checks = PutSetChecks(ctx_);
  for (int k = 0; k < kStatColCount; ++k) {
    auto* item = new QListWidgetItem(StatColTitle(k), CheckListBox_PuStat);
    item->setSizeHint(QSize(0, 16));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checks[k] ? Qt::Checked : Qt::Unchecked);
  }
}

// The flags carry no column number: position k in the list means column k, so rows must keep the
// order Timer_InitTimer gave them. The dialog closes only when the write succeeds; otherwise it
// stays open with the ticks intact.
void TfPutStat::BitBtn_WrClick() {
  QList<bool> checks;
  for (int i = 0; i < CheckListBox_PuStat->count() && i < kStatColCount; ++i)
    checks << (CheckListBox_PuStat->item(i)->checkState() == Qt::Checked);
  if (WrPutSetFile(ctx_, checks)) accept();
}

StatWindows::StatWindows(shell::AppContext& ctx, QWidget& owner)
    : ctx_(ctx),
      scope_(ctx, {{QString::fromLatin1(kWindowName), [&ctx, parent = &owner](int) {
                      QPointer<TfPutStat> w;
                      shell::OpenModal(w, shell::FrontWindow(parent), ctx);
                    }}}) {
  ctx.Part<reports::ReportHooks>().ShowPutStat = [&ctx] { ctx.ui().OpenWindow(QString::fromLatin1(kWindowName), 0); };
}

// The destructor body runs before scope_ is destroyed, so the hook is cleared while the window
// name is still registered and cannot ask for a name already withdrawn.
StatWindows::~StatWindows() { ctx_.Part<reports::ReportHooks>().ShowPutStat = nullptr; }

}  // namespace dbreports
