/*
 * Builds a dialog of check boxes tied to the settings record by a binder, so no code here copies
 * values between them. The menu either calls SaveReadAllSettings, which leaves the dialog open, or
 * rejects the dialog.
 */
#include "read_options_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include "archives/classic/read_all_settings.h"
#include "shell/app_context.h"
#include "shell/settings_record.h"
#include "shell/ui/record_binder.h"

namespace archives {

TInReadCor::TInReadCor(shell::AppContext& ctx, QWidget* parent) : QDialog(parent) {
  using R = shell::SettingsRecord;
  setObjectName("TInReadCor");
  setWindowTitle(QStringLiteral(u"ЧТЕНИЕ ПО КНОПКЕ ВСЕ"));
  auto* bind = new shell::RecordBinder(ctx.Part<R>(), this);

  auto* top = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  top->setMenuBar(menu);
  auto* save = menu->addAction(QStringLiteral(u"СОХРАНИТЬ"));
  save->setObjectName("N2");
  // The lambda keeps a reference to ctx, so the context must outlive the dialog.
  connect(save, &QAction::triggered, this, [&ctx] { SaveReadAllSettings(ctx); });
  auto* exit = menu->addAction(QStringLiteral(u"ВЫХОД"));
  exit->setObjectName("N1");
  connect(exit, &QAction::triggered, this, &QDialog::reject);

  // Archives on the left, the snapshot reads on the right.
  auto* grid = new QGridLayout;
  // The array order is the row order, not the numeric one: CheckBox12 lands in row 6 and
  // CheckBox14 in row 7.
  const R::Id left[] = {R::CheckBox1, R::CheckBox2, R::CheckBox3, R::CheckBox4,
                        R::CheckBox5, R::CheckBox6, R::CheckBox12, R::CheckBox14};
  const R::Id right[] = {R::CheckBox7, R::CheckBox8, R::CheckBox9, R::CheckBox10, R::CheckBox11, R::CheckBox13};
  int row = 0;
  for (R::Id id : left) {
    auto* box = new QCheckBox(this);
    bind->Bind(box, id);
    grid->addWidget(box, row++, 0);
  }
  // The counter restarts so that the right column begins beside the left one; its six boxes take
  // rows 0 to 5, the left eight rows 0 to 7.
  row = 0;
  for (R::Id id : right) {
    auto* box = new QCheckBox(this);
    bind->Bind(box, id);
    grid->addWidget(box, row++, 1);
  }
  top->addLayout(grid);
  top->addStretch(1);
}

}  // namespace archives
