/*
 * Shows the written parameters in a two-column table that cannot be edited, and hands the same
 * rows to the report when the dialog closes. The constructor only builds empty widgets; the
 * deferred tInitTimer sets the title and device line and reads the rows into rows_. On closing,
 * done passes rows_ on, or reads the list afresh if rows_ is still empty.
 */
#include "list_par_plh_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include "devices/plh/list_par_plh.h"
#include "params/lang_text.h"
#include "shell/app_context.h"

namespace devices {

namespace {
constexpr int kInitMs = 50;
constexpr int kRows = 16;
}  // namespace

TfListParPLH::TfListParPLH(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint), ctx_(ctx) {
  setObjectName(QStringLiteral("TfListParPLH"));
  resize(445, 409);
  auto* l = new QVBoxLayout(this);
  lInfWrPLH = new QLabel(this);
  lInfWrPLH->setObjectName(QStringLiteral("lInfWrPLH"));
  lInfWrPLH->setStyleSheet(QStringLiteral("color: navy; font-weight: bold"));
  sgWinListParPLH = new QTableWidget(kRows, 2, this);
  sgWinListParPLH->setObjectName(QStringLiteral("sgWinListParPLH"));
  sgWinListParPLH->horizontalHeader()->hide();
  sgWinListParPLH->verticalHeader()->hide();
  sgWinListParPLH->verticalHeader()->setDefaultSectionSize(20);
  sgWinListParPLH->setColumnWidth(0, 200);
  sgWinListParPLH->setColumnWidth(1, 200);
  sgWinListParPLH->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->addWidget(lInfWrPLH);
  l->addWidget(sgWinListParPLH, 1);
  // The dialog may be destroyed within the 50 ms; self is then null and the members are left
  // alone.
  ctx.Defer([this, self = QPointer<TfListParPLH>(this)] {
    if (self) tInitTimer();
  }, kInitMs);
}

void TfListParPLH::tInitTimer() {
  const QString caption = params::LangText(ctx_, "Записані параметри", "Записанные параметры", "Recorded parameters");
  setWindowTitle(caption);
  sgWinListParPLH->setAccessibleName(caption);
  const QString device = ListDeviceTextPLH(ctx_);
  lInfWrPLH->setText(device);
  lInfWrPLH->setAccessibleName(device);
  rows_ = ListWrittenPLH(ctx_);
  // The table has a fixed 16 rows: a list of 18 would show its first 16, while a list of 10 leaves
  // six blank.
  for (int row = 0; row < rows_.size() && row < kRows; ++row) {
    auto* name = new QTableWidgetItem(rows_[row].first);
    name->setFlags(Qt::ItemIsEnabled);
    sgWinListParPLH->setItem(row, 0, name);
    sgWinListParPLH->setItem(row, 1, new QTableWidgetItem(rows_[row].second));
  }
}

void TfListParPLH::done(int result) {
  // accept and reject both end in done, so closed_ keeps a repeated call from producing the report
  // twice.
  if (!closed_) {
    closed_ = true;
    CloseListParPLH(ctx_, rows_.isEmpty() ? ListWrittenPLH(ctx_) : rows_);
  }
  QDialog::done(result);
}

}  // namespace devices
