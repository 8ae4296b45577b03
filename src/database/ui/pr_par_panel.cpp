/*
 * Lays out a navigator, the current record's texts and two filters in a two-row grid, with a
 * RecordBinder tying them to PrParBdRecord. Navigator clicks go to PrParNavigate, and both check
 * boxes and both inputs end in PrParFilterChanged. The binder must be attached to the inputs
 * before the filter connections are made.
 */
#include "pr_par_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "database/pr_par_bd.h"
#include "navigator_bar.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace database {
namespace {

using R = PrParBdRecord;

}  // namespace

PrParPanel::PrParPanel(shell::AppContext& ctx, QWidget* parent)
    : QFrame(parent), ctx_(ctx), binder_(new shell::RecordBinder(ctx.Part<R>(), this)) {
  setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(this);

  QWidget* nav = MakeNavigatorBar(QStringLiteral("DBNavigator_Mesk"), false, this,
                                  [this](NavigatorBD::Btn which) { PrParNavigate(ctx_, which); });
  binder_->BindVisible(nav, R::DBNavigator_Mesk);
  nav->setAccessibleName(ctx.Part<R>().Caption(R::DBNavigator_Mesk));

  auto* type = new QLabel(this);
  auto* serialCaption = new QLabel(this);
  auto* serial = new QLabel(this);
  auto* ident = new QLabel(this);
  auto* typeCheck = new QCheckBox(this);
  auto* typeCombo = new QComboBox(this);
  // Typed text needs an editable combo, and so does editTextChanged, the signal used below.
  typeCombo->setEditable(true);
  auto* serialCheck = new QCheckBox(this);
  auto* serialEdit = new QLineEdit(this);

  const auto filter = [this] { PrParFilterChanged(ctx_); };
  binder_->Bind(type, R::DBText_TypeMesk, R::CheckBox_TypeMesk);
  binder_->Bind(serialCaption, R::Label3);
  binder_->Bind(serial, R::DBText_SerNum, R::Label3);
  binder_->Bind(ident, R::DBText_Ident);
  binder_->Bind(typeCheck, R::CheckBox_TypeMesk, filter);
  binder_->Bind(typeCombo, R::ComboBox_TypeMesk);
  binder_->Bind(serialCheck, R::CheckBox_SerNum, filter);
  binder_->Bind(serialEdit, R::Edit_SerNum);
  // After the binder has taken the text: a chosen or typed type and every key in the serial
  // edit filter.
  connect(typeCombo, &QComboBox::editTextChanged, this, filter);
  // textEdited fires for user input only, so a serial set by code does not start the filter;
  // editTextChanged above also reports changes made by code.
  connect(serialEdit, &QLineEdit::textEdited, this, filter);
  binder_->BindVisible(this, R::Panel_BD);

  grid->addWidget(nav, 0, 0);
  grid->addWidget(type, 0, 1);
  grid->addWidget(serialCaption, 0, 2);
  grid->addWidget(serial, 0, 3);
  grid->addWidget(ident, 0, 4);
  grid->addWidget(typeCheck, 1, 0);
  grid->addWidget(typeCombo, 1, 1);
  grid->addWidget(serialCheck, 1, 2);
  // The edit spans two columns, under both the serial and the ident of the first row.
  grid->addWidget(serialEdit, 1, 3, 1, 2);
}

}  // namespace database
