/*
 * Fills a dialog with a snapshot of the recorded parameters: the constructor copies every cell
 * once, and nothing updates the tables afterwards. The parameter rows are fetched once and used
 * for both the table and the report, so the two agree.
 */
#include "win_rd_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "devices/telemetry/win_rd_tm.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/grid_model.h"

namespace devices {

namespace {

QTableWidget* Table(const QString& name, int rows, int cols, QWidget* parent) {
  auto* t = new QTableWidget(rows, cols, parent);
  t->setObjectName(name);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->verticalHeader()->setDefaultSectionSize(18);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return t;
}

// Columns 0..cols-1 of every row of the parameters window's grid.
QTableWidget* SensorTable(const shell::GridModel& g, const QString& name, int cols, QWidget* parent) {
  QTableWidget* t = Table(name, g.RowCount(), cols, parent);
  // Cell takes the column first and setItem the row first. The table takes ownership of each item.
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 0; c < cols; ++c) t->setItem(r, c, new QTableWidgetItem(g.Cell(c, r)));
  return t;
}

}  // namespace

TfWinRd_TM::TfWinRd_TM(shell::AppContext& ctx, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TfWinRd_TM"));
  setWindowTitle(params::LangText(ctx, "Записані параметри", "Записанные параметры", "Recorded parameters"));
  const QList<WinRdRow> rows = WinRdRows(ctx);
  const int edition = ctx.shell.ProgEdition;
  // Editions 6 and 8 get a window of 540 by 430, all others one of 540 by 640.
  resize(540, edition == 6 || edition == 8 ? 430 : 640);
  auto* l = new QVBoxLayout(this);
  QTableWidget* par = Table(QStringLiteral("sgPar_TM"), int(rows.size()), 2, this);
  par->setAccessibleName(windowTitle());
  // The two columns take 269 + 233 = 502 of the 540 pixels, which leaves 38 for margins, frame and
  // scroll bar.
  par->setColumnWidth(0, 269);
  par->setColumnWidth(1, 233);
  for (int r = 0; r < rows.size(); ++r) {
    par->setItem(r, 0, new QTableWidgetItem(rows[r].first));
    par->setItem(r, 1, new QTableWidgetItem(rows[r].second));
  }
  auto& rec = ctx.Part<params::CorrectRecord>();
  auto* anCap = new QLabel(params::LangText(ctx, "Аналогові датчики", "Аналоговые датчики", "Analog sensors"), this);
  // Only the first six columns of this grid are shown, and the first four of the discrete one
  // below.
  QTableWidget* an = SensorTable(rec.Grid(QStringLiteral("sgWin_An")), QStringLiteral("SG_AnS"), 6, this);
  anCap->setBuddy(an);
  an->setAccessibleName(anCap->text());
  auto* diCap = new QLabel(params::LangText(ctx, "Дискретні датчики", "Дискретные датчики", "Discrete sensors"), this);
  QTableWidget* di = SensorTable(rec.Grid(QStringLiteral("sgWin_Di")), QStringLiteral("SG_DiS"), 4, this);
  diCap->setBuddy(di);
  di->setAccessibleName(diCap->text());
  l->addWidget(par, 3);
  l->addWidget(anCap);
  l->addWidget(an, 3);
  l->addWidget(diCap);
  l->addWidget(di, 2);
  // Runs in the constructor, so the report is written before the dialog is shown, and again for
  // each new window.
  WriteWinRdReport(ctx, rows);
}

}  // namespace devices
