/*
 * Builds the corrector configurator dialog, whose values live in EdCorBDRecord and not in the
 * widgets. A RecordBinder ties the controls to ids of the record, and the record's signals set the
 * heights and close the dialog. Opening has two stages: the constructor shows the record as it
 * stands, then a single-shot timer runs EdCorInit. Saving is left to saveCorBD, and done() reports
 * the closing to EdCorClosed.
 */
#include "ed_cor_bd_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "database/cor_config.h"
#include "database/cor_config_record.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace database {
namespace {

using R = EdCorBDRecord;
constexpr int kInitMs = 50;
constexpr int kFormWidth = 560;

// The password edit echoes every typed character as "X".
class XEchoStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Qt takes this hint's value as the character code of the password mask; all other hints go to
    // the base style.
    if (hint == SH_LineEdit_PasswordCharacter) return 'X';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QLabel* CaptionLabel(const QString& caption, QWidget* parent) {
  return new QLabel(shell::CaptionText(caption), parent);
}

void Compact(QLayout* layout) {
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(3);
}

}  // namespace

TfEdCorBD::TfEdCorBD(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), bind_(new shell::RecordBinder(ctx.Part<R>(), this)) {
  R& rec = ctx.Part<R>();
  bind_->BindWindow(this, R::TfEdCorBD);
  auto* layout = new QVBoxLayout(this);
  // Keeps the layout from imposing its own minimum size on the dialog, whose size comes from
  // ApplyLayout.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  Compact(layout);
  auto* menu = new QMenuBar(this);
  QAction* save = menu->addAction(QString());
  bind_->Bind(save, R::saveCorBD);
  // Saving does not close the dialog from here; that happens when the record emits CloseRequested.
  connect(save, &QAction::triggered, this, [this] { saveCorBD(ctx_); });
  QAction* exit = menu->addAction(QString());
  bind_->Bind(exit, R::Exit);
  // Leaving by the menu goes through reject(), and so ends in done() like every accept().
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  layout->setMenuBar(menu);
  layout->addWidget(BuildOrgPanel());
  layout->addWidget(BuildLinkPanel());
  layout->addWidget(BuildQueryPanel());
  layout->addStretch();

  connect(&rec, &R::LayoutChanged, this, &TfEdCorBD::ApplyLayout);
  connect(&rec, &R::CloseRequested, this, &QDialog::accept);
  Timer_Init.setObjectName(QStringLiteral("Timer_Init"));
  Timer_Init.setInterval(kInitMs);
  Timer_Init.setSingleShot(true);
  connect(&Timer_Init, &QTimer::timeout, this, [this] { EdCorInit(ctx_); });
  // The controls and sizes are brought in line with the record before the timer is started, so
  // EdCorInit finds a complete dialog.
  bind_->RefreshAll();
  ApplyLayout();
  Timer_Init.start();
}

QWidget* TfEdCorBD::BuildOrgPanel() {
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  bind_->BindVisible(panel, R::Panel_Org);
  panel->setObjectName(QStringLiteral("Panel_Org"));
  auto* grid = new QGridLayout(panel);
  Compact(grid);
  const R::Id labels[] = {R::Label_Org, R::Label_Tube, R::Label_Type, R::Label_NumCor};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(panel);
    label->setFont(QFont(QStringLiteral("Courier New")));
    bind_->BindValue(label, labels[i]);
    // Two labels to a row, each three columns wide: i = 3 lands in row 1, column 3.
    grid->addWidget(label, i / 2, (i % 2) * 3, 1, 3);
  }
  AddEdit(grid, 2, 0, R::LabeledEdit_adrOrg);
  AddEdit(grid, 2, 2, R::LabeledEdit_TelOrg);
  auto* gas = new QComboBox(panel);
  auto* gasLabel = CaptionLabel(ctx_.Part<R>().Caption(R::ComboBox_Gas), panel);
  bind_->Bind(gas, R::ComboBox_Gas, gasLabel);
  grid->addWidget(gasLabel, 2, 4, 1, 2);
  // Columns 4 and 5 are free beside the two edits, which take columns 0 to 1 and 2 to 3.
  grid->addWidget(gas, 3, 4, 1, 2);
  return panel;
}

// Puts a caption at the given cell and its bound edit in the row below, two columns wide. An edit
// at row 2, column 2 therefore also uses row 3, columns 2 and 3, which the caller must keep free.
void TfEdCorBD::AddEdit(QGridLayout* grid, int row, int col, int id) {
  QWidget* parent = grid->parentWidget();
  auto* label = CaptionLabel(ctx_.Part<R>().Caption(id), parent);
  auto* edit = new QLineEdit(parent);
  bind_->Bind(edit, id, label);
  grid->addWidget(label, row, col);
  grid->addWidget(edit, row + 1, col, 1, 2);
}

// Adds a caption with a spin edit to its right. Here i is an index for LinkControlOf, which
// supplies the record id and the limits; it is not a record id itself.
void TfEdCorBD::AddSpin(QGridLayout* grid, int row, int col, int i) {
  const LinkControl& c = R::LinkControlOf(i);
  QWidget* parent = grid->parentWidget();
  auto* label = CaptionLabel(ctx_.Part<R>().Caption(c.id), parent);
  auto* spin = new QSpinBox(parent);
  // Set before binding, because a QSpinBox starts with the range 0 to 99 and would clamp a larger
  // value from the record.
  spin->setRange(c.min, c.max);
  bind_->Bind(spin, c.id, label);
  // A hidden spin edit hides its caption with it.
  connect(&ctx_.Part<R>(), &R::Changed, label, [this, label, id = c.id](int changed) {
    if (changed == id) label->setVisible(ctx_.Part<R>().Visible(id));
  });
  label->setVisible(ctx_.Part<R>().Visible(c.id));
  grid->addWidget(label, row, col);
  grid->addWidget(spin, row, col + 1);
}

QGroupBox* TfEdCorBD::BuildLinkPanel() {
  R& rec = ctx_.Part<R>();
  Panel_Link = new QGroupBox(this);
  bind_->Bind(Panel_Link, R::Panel_Link);
  auto* outer = new QVBoxLayout(Panel_Link);
  Compact(outer);
  auto* grid = new QGridLayout;
  grid->setSpacing(3);
  auto* lineLabel = CaptionLabel(rec.Caption(R::ComboBox_Line), Panel_Link);
  auto* line = new QComboBox(Panel_Link);
  line->setEditable(true);
  bind_->Bind(line, R::ComboBox_Line, lineLabel);
  // Listens to the record and not to the combo box, so a line set by code changes the layout just
  // as one picked by the user does.
  connect(&rec, &R::Changed, this, [this](int id) {
    if (id == R::ComboBox_Line) LayoutByLine(ctx_);
  });
  grid->addWidget(lineLabel, 0, 0);
  grid->addWidget(line, 0, 1);

  auto* portLabel = CaptionLabel(rec.Caption(R::ComboBox_nRS232), Panel_Link);
  auto* port = new QComboBox(Panel_Link);
  bind_->Bind(port, R::ComboBox_nRS232, portLabel);
  auto* refill = new QToolButton(Panel_Link);
  refill->setObjectName(QStringLiteral("sbNumRS"));
  refill->setText(QStringLiteral("..."));
  refill->setAccessibleName(rec.Caption(R::sbNumRS));
  refill->setToolTip(rec.Caption(R::sbNumRS));
  connect(refill, &QToolButton::clicked, this, [this] { RefillPortList(ctx_); });
  auto* portRow = new QHBoxLayout;
  portRow->addWidget(port, 1);
  portRow->addWidget(refill);
  grid->addWidget(portLabel, 1, 0);
  grid->addLayout(portRow, 1, 1);

  auto* speedLabel = CaptionLabel(rec.Caption(R::ComboBox_speedRS), Panel_Link);
  auto* speed = new QComboBox(Panel_Link);
  bind_->Bind(speed, R::ComboBox_speedRS, speedLabel);
  grid->addWidget(speedLabel, 2, 0);
  grid->addWidget(speed, 2, 1);
  AddSpin(grid, 0, 2, 7);  // reply time-out
  AddSpin(grid, 1, 2, 9);  // repeats with the corrector
  AddSpin(grid, 2, 2, 8);  // connection break, hidden
  outer->addLayout(grid);
  // ApplyLayout fixes the height of this group; the stretch takes up the spare room and keeps the
  // phone panel at the bottom.
  outer->addStretch();
  outer->addWidget(BuildPhonePanel());
  return Panel_Link;
}

QWidget* TfEdCorBD::BuildPhonePanel() {
  auto* panel = new QFrame(Panel_Link);
  panel->setFrameShape(QFrame::StyledPanel);
  bind_->BindVisible(panel, R::Panel_Teleph);
  panel->setObjectName(QStringLiteral("Panel_Teleph"));
  panel->setAccessibleName(ctx_.Part<R>().Caption(R::Panel_Teleph));
  auto* grid = new QGridLayout(panel);
  Compact(grid);
  AddEdit(grid, 0, 0, R::LabeledEdit_TelCor);
  AddEdit(grid, 0, 2, R::LabeledEdit_LineInitMod);
  AddSpin(grid, 2, 0, 10);  // wait for the connection
  AddSpin(grid, 2, 2, 11);  // pause before dialling again
  AddSpin(grid, 3, 0, 12);  // dial repeats
  return panel;
}

QGroupBox* TfEdCorBD::BuildQueryPanel() {
  auto* panel = new QGroupBox(this);
  bind_->Bind(panel, R::Panel_Query);
  auto* grid = new QGridLayout(panel);
  Compact(grid);
  // Three columns; the two long captions span two of them beside the password.
  const std::tuple<int, int, int, int> places[] = {
      {R::CheckBox_ArcHour, 0, 0, 1},   {R::CheckBox_ArcDay, 0, 1, 1},     {R::CheckBox_ArcMon, 0, 2, 1},
      {R::CheckBox_ArcAlarm, 1, 0, 1},  {R::CheckBox_ArcOper, 1, 1, 1},    {R::CheckBox_ArcChang, 1, 2, 1},
      {R::CheckBox_Meas, 2, 0, 1},      {R::CheckBox_Spec, 2, 1, 1},       {R::chAlarmHour, 2, 2, 1},
      {R::CheckBox_ContrWrGas, 3, 0, 2}, {R::CheckBox_ContrWrTime, 4, 0, 2}, {R::CheckBox_GroupQuery, 5, 0, 1},
  };
  // Each entry is id, row, column and column span. CheckBox_ContrWrGas at row 3 spans columns 0
  // and 1, which leaves column 2 of rows 3 and 4 for the password caption and edit.
  for (const auto& [id, row, col, span] : places) {
    auto* box = new QCheckBox(panel);
    bind_->Bind(box, id);
    grid->addWidget(box, row, col, 1, span);
  }
  auto* passLabel = CaptionLabel(ctx_.Part<R>().Caption(R::LabeledEdit_Parole), panel);
  auto* pass = new QLineEdit(panel);
  pass->setEchoMode(QLineEdit::Password);
  auto* echo = new XEchoStyle;
  // setStyle() does not take ownership, so the edit is made the parent that deletes the style.
  echo->setParent(pass);
  pass->setStyle(echo);
  bind_->Bind(pass, R::LabeledEdit_Parole, passLabel);
  grid->addWidget(passLabel, 3, 2);
  grid->addWidget(pass, 4, 2);
  return panel;
}

// Runs once in the constructor and again at each LayoutChanged. The width is constant; both
// heights come from the record.
void TfEdCorBD::ApplyLayout() {
  const R& rec = ctx_.Part<R>();
  Panel_Link->setFixedHeight(rec.LinkPanelHeight);
  resize(kFormWidth, rec.FormHeight);
}

void TfEdCorBD::showEvent(QShowEvent* event) {
  // QDialog positions a dialog that has not been moved yet when it is shown, so the move to
  // FormLeft at the top edge comes before the base handler.
  move(ctx_.shell.FormLeft, 0);
  QDialog::showEvent(event);
}

// Both accept() and reject() end here. The flag lets EdCorClosed run only once even if done() is
// called again, and stopping the timer keeps EdCorInit from running after a dialog closed within
// the first 50 ms.
void TfEdCorBD::done(int result) {
  if (!closed_) {
    closed_ = true;
    Timer_Init.stop();
    EdCorClosed(ctx_);
  }
  QDialog::done(result);
}

}  // namespace database
