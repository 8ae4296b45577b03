/*
 * Builds the main parameters window and keeps its widgets in step with a control record. Controls
 * are made from their names: the name decides the widget type, serves as the object name and finds
 * the entry in the record. User input goes from the widget into the record, and the record's
 * Changed signal brings Show back to refresh the widget. Buttons, menu items and clicks in the
 * record's grids are passed on by name to CorMenuCommand. The constructor builds everything first,
 * then connects Changed and shows each entry once.
 */
#include "correct_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "params/calibration.h"
#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "params/correct_record.h"
#include "params/param_edit.h"
#include "params/start_timers.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/record_binder.h"

namespace params {

namespace {

enum class Kind { Edit, LabeledEdit, Value, Caption, Combo, Spin, Radio, RadioGroup, Button, Progress, Panel };

// The tests run from special to general and their order matters. "lVersPO" must be found as a
// value before the "l" test makes it a caption, and "leEIC" as a labeled edit before the same
// test. Case counts: "lEIC_TM" does not start with "le" and becomes a caption. A name that fits no
// test, such as "MaskEdit1", becomes a plain edit.
Kind KindOf(const QString& n) {
  auto starts = [&n](const char* p) { return n.startsWith(QLatin1String(p)); };
  // A lower-case prefix before an upper-case letter names the kind ("bZeroErP", "pOperArc").
  auto prefixed = [&n](char p) { return n.size() > 1 && n[0] == QLatin1Char(p) && n[1].isUpper(); };
  if (starts("LabeledEdit") || starts("le")) return Kind::LabeledEdit;
  if (starts("StaticText") || n == "sContr_dP" || n == "sKTS" || n == "s_dP" || n == "lVersPO" ||
      n == "lVersPO_TM" || starts("st"))
    return Kind::Value;
  if (starts("ComboBox") || starts("cb")) return Kind::Combo;
  if (starts("SpinEdit")) return Kind::Spin;
  if (starts("RadioButton") || n == "rdAlDay" || starts("rbAl")) return Kind::Radio;
  if (starts("RadioGroup")) return Kind::RadioGroup;
  if (n == "Button1" || starts("SpeedButton") || starts("BitBtn") || prefixed('b')) return Kind::Button;
  if (starts("ProgressBar")) return Kind::Progress;
  if (starts("Panel") || starts("PanAl") || prefixed('p')) return Kind::Panel;
  if (starts("Label") || starts("l") || starts("L_")) return Kind::Caption;
  return Kind::Edit;
}

// Row 0 of an archive grid is its head: bold on the button colour.
class HeadRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Data rows keep the look the base class gave them.
    if (index.row() != 0) return;
    option->font.setBold(true);
    option->backgroundBrush = option->palette.button();
  }
};

}  // namespace

// One place of a page: the control, the label control beside it ("" none, or its own edit
// label for a labeled edit) and, for a panel, the controls inside it.
struct TCorrect::Field {
  // Both this name and the label must be names the record knows. The inside list does not own its
  // array, so a Field is good for the duration of the BuildPage or AddField call and must not be
  // stored.
  const char* name;
  const char* label = "";
  std::initializer_list<const char*> inside = {};
  bool sameCell = false;  // shares the place of the field before it (one of the two is shown)
};

TCorrect::TCorrect(shell::AppContext& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), rec_(ctx.Part<CorrectRecord>()) {
  setObjectName("TCorrect");
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  auto* title = MakeControl("Label50", central);
  title->setAutoFillBackground(true);
  QPalette pal = title->palette();
  pal.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
  pal.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
  title->setPalette(pal);
  QFont f = title->font();
  f.setBold(true);
  f.setItalic(true);
  title->setFont(f);
  layout->addWidget(title);
  layout->addWidget(BuildTop());

  auto* params = MakeControl("Label48", central);
  QPalette maroon = params->palette();
  maroon.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
  params->setPalette(maroon);
  QFont bold = params->font();
  bold.setBold(true);
  params->setFont(bold);
  layout->addWidget(params);

  // Hidden panels of other device kinds.
  layout->addWidget(BuildTelemetry());
  auto* plh = MakeControl("pPLH", central);
  auto* plhTabs = new QTabWidget(plh);
  Bind("TabN_PLH", plhTabs);
  (new QVBoxLayout(plh))->addWidget(plhTabs);
  layout->addWidget(plh);
  layout->addWidget(MakeControl("Label_ConnectModem", central));

  TabbedNotebook1 = new QTabWidget(central);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  TabbedNotebook1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The pages get empty titles here. Show sets them later from the items of the notebook's record
  // entry, by position, so the order of these addTab calls must match the order of those items.
  TabbedNotebook1->addTab(BuildPage({{"LabeledEdit1"}, {"LabeledEdit2"}, {"LabeledEdit3"}, {"LabeledEdit4"},
                                     {"ComboBox1", "Label4"}, {"ComboBox_TypeGas", "Label_TypeGas"},
                                     {"ComboBox_KgV", "Label_KgV"}, {"LabeledEdit_HvGc"}, {"Label_dtHvGc"},
                                     {"Panel3", "", {"LabeledEdit30", "RadioButton1", "RadioButton2", "RadioButton3"}}}),
                          QString());
  TabbedNotebook1->addTab(BuildPage({{"ComboBox9", "Label3"}, {"Edit_ImpRot", "", {}, true}, {"LabeledEdit5"}, {"LabeledEdit6"},
                                     {"LabeledEdit7"}, {"LabeledEdit8"}, {"LabeledEdit9"}, {"LabeledEdit10"},
                                     {"LabeledEdit16"}, {"ComboBox13", "Label55"}, {"LabeledEdit_OutMeter"},
                                     {"ComboBox_TypeR", "Label_TypeR"}, {"LabeledEdit_EsAl"}}),
                          QString());
  TabbedNotebook1->addTab(BuildPage({{"SpinEdit1", "Label9"}, {"LabeledEdit13"}, {"LabeledEdit17"},
                                     {"ComboBox3", "Label10"}, {"MaskEdit1", "Label40"}, {"MaskEdit2", "Label41"},
                                     {"MaskEdit3", "Label42"}, {"ComboBox_Lang", "Label_Lang"}}),
                          QString());
  TabbedNotebook1->addTab(BuildPage({{"ComboBox4", "Label11"}, {"LabeledEdit14"}, {"LabeledEdit18"},
                                     {"ComboBox6", "Label13"}, {"ComboBox7", "Label14"},
                                     {"StaticText_TypeInt", "Label_TypeInt"}, {"SpinEdit2", "Label38"},
                                     {"ComboBox_RS2", "Label_RS2"}, {"ComboBox_Term2", "Label_Term2"},
                                     {"leDlt_dP", "L_IntWr_dP"}}),
                          QString());
  TabbedNotebook1->addTab(BuildPage({{"LabeledEdit20"}, {"LabeledEdit21"}, {"LabeledEdit22"}, {"LabeledEdit23"},
                                     {"LabeledEdit26"}, {"LabeledEdit27"}, {"ComboBox10", "lSens"},
                                     {"LabeledEdit11"}, {"e_dPmin"}, {"e_dPmax"}, {"e_dP"},
                                     {"Fl_Pconst", "lFl_Pconst"}, {"Fl_Tconst", "lFl_Tconst"},
                                     {"Fl_dPconst", "lFl_dPconst"}, {"Fl_Qconst", "lFl_Qconst"}, {"eQconst"}}),
                          QString());
  TabbedNotebook1->addTab(BuildPage({{"ComboBox5", "Label17"}, {"LabeledEdit24"}, {"LabeledEdit25"},
                                     {"ComboBox8", "Label19"}, {"LabeledEdit15"},
                                     {"Panel2", "", {"LabeledEdit19", "RadioButton4", "RadioButton5", "RadioButton6"}},
                                     {"RadioGroup1"}, {"ComboBox_dHvGs", "Label_dHvGs"}}),
                          QString());
  TabbedNotebook1->addTab(BuildPage({{"StaticText4", "Label21"}, {"StaticText5", "Label22"},
                                     {"StaticText6", "Label23"}, {"StaticText7", "Label2"},
                                     {"StaticText18", "Label24"}, {"StaticText19", "Label25"},
                                     {"StaticText20", "Label26"}, {"StaticText8", "Label43"},
                                     {"StaticText21", "Label27"}, {"StaticText24", "Label28"},
                                     {"StaticText31", "Label29"}, {"StaticText9", "Label44"},
                                     {"LabeledEdit_EsH"}, {"LabeledEdit_EsD"}, {"LabeledEdit_EsM"}},
                                    4),
                          QString());
  TabbedNotebook1->addTab(BuildPage({{"StaticText12", "Label30"}, {"StaticText15", "Label32"},
                                     {"StaticText11", "Label20"}, {"StaticText10", "Label46"},
                                     {"StaticText17", "Label33"}, {"StaticText16", "Label34"},
                                     {"StaticText13", "Label35"}, {"StaticText14", "Label51"},
                                     {"StaticText23", "Label57"}, {"Button1"}, {"sContr_dP", "lContr_dP"},
                                     {"sKTS", "lKTS"}, {"s_dP", "l_dP"}}),
                          QString());
  TabbedNotebook1->addTab(BuildPage({{"StaticText2", "Label36"}, {"StaticText37", "Label37"}, {"LabeledEdit12"},
                                     {"Edit_IzmAlarm", "Label_IzmAlarm"}, {"Label_MaskHex"},
                                     {"SpeedButton_ContrFunc"}}),
                          QString());
  Bind("TabbedNotebook1", TabbedNotebook1);
  layout->addWidget(TabbedNotebook1);

  BuildToolBar();
  layout->addWidget(ToolBar1);
  // The stretch of 1 gives the archives the spare height, while the parameter notebook above has a
  // fixed vertical size policy.
  layout->addWidget(BuildArchives(), 1);
  setCentralWidget(central);
  BuildMenu();

  // Connected after the controls exist, so no refresh runs on a half-built window. The loops then
  // bring each widget and action to the record's current state, since the signal reports later
  // changes alone. The window title has an entry of its own, "Correct", without a widget.
  connect(&rec_, &shell::ControlRecord::Changed, this, &TCorrect::Show);
  for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it) Show(it.key());
  for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) Show(it.key());
  Show(rec_.Id("Correct"));
  setMinimumSize(1024, 600);
}

// The first widget is the control itself, the second, if there is one, the label of a labeled
// edit. A name without widgets gives an empty list.
QList<QWidget*> TCorrect::WidgetsOf(const QString& control) const { return widgets_.value(rec_.Id(control)); }

QWidget* TCorrect::BuildTop() {
  auto* panel = MakeControl("Panel1", this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  // A labelled field takes two grid columns, so the numbers leave room: a field put at column 3
  // has its label in 3 and its control in 4.
  AddField(grid, 0, 0, {"StaticText1", "Label1"}, panel);
  grid->addWidget(MakeControl("StaticText_JLR", panel), 0, 2);
  AddField(grid, 1, 0, {"ComboBox2", "Label6"}, panel);
  AddField(grid, 0, 3, {"LabeledEdit29"}, panel);
  AddField(grid, 1, 3, {"LabeledEdit28"}, panel);
  AddField(grid, 0, 5, {"StaticText22", "Label52"}, panel);
  auto* rs = new QHBoxLayout();
  for (const char* n : {"Label5", "Label7", "ProgressBar1", "Label8", "ProgressBar2"}) rs->addWidget(MakeControl(n, panel));
  grid->addLayout(rs, 1, 5, 1, 3);
  grid->addWidget(MakeControl("Label49", panel), 0, 7);
  AddField(grid, 0, 8, {"leIdentPLH"}, panel);
  AddField(grid, 1, 8, {"leEIC"}, panel);
  auto* banner = MakeControl("pBaner_TM", panel);
  auto* bannerRow = new QHBoxLayout(banner);
  for (const char* n : {"lNameCorrTM", "lOrg_TM", "lAdr_TM", "lEIC_TM", "lCodW_Ed", "lPersAcc", "lNameMet",
                        "lDis_Sens", "lAn_Sens"})
    bannerRow->addWidget(MakeControl(n, banner));
  grid->addWidget(banner, 2, 0, 1, 10);
  // Column 4 holds the edits of LabeledEdit29 and LabeledEdit28, which therefore take the spare
  // width.
  grid->setColumnStretch(4, 1);
  return panel;
}

// Fields fill the page column by column. Each field column uses three grid columns: label, control
// and a gap. With 4 rows, field number 5 lands in row 5 % 4 = 1 and grid column (5 / 4) * 3 = 3.
QWidget* TCorrect::BuildPage(std::initializer_list<Field> fields, int rows) {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(3);
  int i = 0;
  for (const Field& f : fields) {
    // Stepping back puts this field on the place of the one before it, and the count goes on as if
    // both were one. It must not be set on the first field of a page, where the index would become
    // -1.
    if (f.sameCell) --i;
    AddField(grid, i % rows, (i / rows) * 3, f, page);
    ++i;
  }
  // The division rounds up: 15 fields in 4 rows give (15 + 3) / 4 = 4 field columns, so 12 grid
  // columns with gaps at 2, 5, 8 and 11. The stretch then goes to the row and column past the last
  // ones, which keeps the fields packed at the top left.
  const int cols = ((i + rows - 1) / rows) * 3;
  for (int c = 2; c < cols; c += 3) grid->setColumnMinimumWidth(c, 16);
  grid->setRowStretch(rows, 1);
  grid->setColumnStretch(cols, 1);
  return page;
}

void TCorrect::AddField(QGridLayout* grid, int row, int col, const Field& f, QWidget* parent) {
  const QString name = QString::fromLatin1(f.name);
  // A panel takes both the label and the control column and lays its children out in one line. Its
  // own label entry is not used in this case.
  if (f.inside.size() > 0) {
    auto* panel = MakeControl(name, parent);
    auto* line = new QHBoxLayout(panel);
    line->setContentsMargins(0, 0, 0, 0);
    for (const char* n : f.inside) {
      const QString child = QString::fromLatin1(n);
      QWidget* w = MakeControl(child, panel);
      // MakeControl has already created the label of a labeled edit and stored it as the second
      // widget. It has no place in a layout yet, so it is added here, ahead of its edit.
      if (KindOf(child) == Kind::LabeledEdit) line->addWidget(widgets_.value(rec_.Id(child)).value(1));
      line->addWidget(w);
    }
    grid->addWidget(panel, row, col, 1, 2);
    return;
  }
  // The control must be made before its label is looked up, because for a labeled edit it is this
  // call that creates and stores the label.
  QWidget* control = MakeControl(name, parent);
  QWidget* label = nullptr;
  if (*f.label) {
    label = MakeControl(QString::fromLatin1(f.label), parent);
    if (auto* l = qobject_cast<QLabel*>(label)) l->setBuddy(control);
    // The pair is kept in both directions for Show: from the control to its label, to refresh the
    // label after the control, and from the label to its control, to hide the label with it.
    labelOf_.insert(rec_.Id(name), rec_.Id(QString::fromLatin1(f.label)));
    fieldOf_.insert(rec_.Id(QString::fromLatin1(f.label)), rec_.Id(name));
  } else if (KindOf(name) == Kind::LabeledEdit) {
    label = widgets_.value(rec_.Id(name)).value(1);
  }
  if (label) grid->addWidget(label, row, col);
  // Without a label the control starts in the label column and spans both.
  grid->addWidget(control, row, label ? col + 1 : col, 1, label ? 1 : 2);
}

// Creates the widget for a name, connects its input to the record and registers it with Bind. The
// connections use the record as their context object, so Qt drops them when it is destroyed. Text,
// caption and state are not set here, they come from Show.
QWidget* TCorrect::MakeControl(const QString& name, QWidget* parent) {
  QWidget* w = nullptr;
  QWidget* label = nullptr;
  const Kind kind = KindOf(name);
  switch (kind) {
    case Kind::LabeledEdit: {
      auto* edit = new QLineEdit(parent);
      auto* l = new QLabel(parent);
      l->setObjectName(name + "_label");
      l->setBuddy(edit);
      edit->setMinimumWidth(90);
      connect(edit, &QLineEdit::textChanged, &rec_, [this, name](const QString& t) { rec_.SetText(name, t); });
      w = edit;
      label = l;
      break;
    }
    case Kind::Edit: {
      auto* edit = new QLineEdit(parent);
      edit->setMinimumWidth(90);
      connect(edit, &QLineEdit::textChanged, &rec_, [this, name](const QString& t) { rec_.SetText(name, t); });
      w = edit;
      break;
    }
    case Kind::Value: {
      auto* l = new QLabel(parent);
      l->setFrameShape(QFrame::Panel);
      l->setFrameShadow(QFrame::Sunken);
      l->setMinimumWidth(120);
      l->setTextInteractionFlags(Qt::TextSelectableByMouse);
      shell::ShowsValue(l, QString());  // the caption label beside it describes it
      w = l;
      break;
    }
    case Kind::Caption: w = new QLabel(parent); break;
    case Kind::Combo: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setMinimumWidth(110);
      connect(combo, &QComboBox::editTextChanged, &rec_, [this, name](const QString& t) { rec_.SetText(name, t); });
      // The signal activated comes from a choice by the user, not from a change by code, so
      // refilling the list does not alter the index in the record. Typed text goes through
      // editTextChanged instead.
      connect(combo, &QComboBox::activated, &rec_, [this, name](int i) { rec_.SetItemIndex(name, i); });
      w = combo;
      break;
    }
    case Kind::Spin: {
      auto* spin = new QSpinBox(parent);
      // The range is set before the signal is connected. A new spin box holds 0, and a range of 1
      // to 255 moves it to 1, which would otherwise be written into the record as if the user had
      // entered it.
      spin->setRange(name == "SpinEdit1" ? -9 : 1, name == "SpinEdit1" ? 9 : 255);
      connect(spin, &QSpinBox::valueChanged, &rec_, [this, name](int v) {
        rec_.SetValue(name, v);
        rec_.SetText(name, QString::number(v));
      });
      w = spin;
      break;
    }
    case Kind::Radio: {
      auto* radio = new QRadioButton(parent);
      // Qt makes radio buttons with the same parent exclusive by default and then refuses to clear
      // the checked one. With this off, Show can set each button to exactly what the record holds,
      // including none checked.
      radio->setAutoExclusive(false);
      connect(radio, &QRadioButton::toggled, &rec_, [this, name](bool on) { rec_.SetChecked(name, on); });
      w = radio;
      break;
    }
    case Kind::RadioGroup: {
      // The group starts with an empty line layout. Its buttons are added by Show, when the
      // record's items are known.
      w = new QGroupBox(parent);
      auto* line = new QHBoxLayout(w);
      line->setContentsMargins(6, 0, 6, 0);
      break;
    }
    case Kind::Button: {
      auto* button = new QPushButton(parent);
      // The control's name is the command, the same way the menu items work, so a button and a
      // menu item can lead to the same handler.
      connect(button, &QPushButton::clicked, this, [this, name] { CorMenuCommand(ctx_, name); });
      w = button;
      break;
    }
    case Kind::Progress: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      bar->setFixedSize(90, 12);
      w = bar;
      break;
    }
    case Kind::Panel: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::StyledPanel);
      w = frame;
      break;
    }
  }
  Bind(name, w, label);
  return w;
}

QWidget* TCorrect::BuildTelemetry() {
  auto* tm = new QTabWidget(this);
  Bind("TabN_TM", tm);
  // Room for the type names and the measured values.
  struct Widths {
    const char* grid;
    int col[7];
  };
  static constexpr Widths kWidths[] = {{"sgWin_An", {24, 40, 160, 110, 70, 70, 50}},
                                       {"sgWin_Di", {24, 40, 260, 110, 50}},
                                       {"sgMetSens_TM", {24, 160, 100}},
                                       {"sgParMetTM", {24, 260, 100}}};
  for (const Widths& w : kWidths) {
    shell::GridModel& g = rec_.Grid(QString::fromLatin1(w.grid));
    // The widths go into the model before the views are made, because MakeGridView reads them from
    // there. A grid listed in the table must have at most seven columns, the size of the array,
    // and columns not listed for it would get width 0.
    for (int c = 0; c < g.ColCount(); ++c) g.SetColWidth(c, w.col[c]);
  }
  tm->addTab(MakeGrid("sgWin_An", tm), QString());
  tm->addTab(MakeGrid("sgWin_Di", tm), QString());
  tm->addTab(BuildPage({{"meDataC_TM", "lDataC_TM"}, {"meHour_TM", "lHour_TM"}, {"meContTm_TM", "lContTm_TM"},
                        {"cbWinterSum_TM", "lWinterSum_TM"}, {"lVersPO_TM", "VersPO_TM"},
                        {"pOperArc", "", {"leSetCurArc", "leCurSens1", "leCurSens2", "leCurSens3", "leCurSens4",
                                          "leCurSens5", "leCurSens6"}},
                        {"pParMeterW", "", {"leQmaxW", "leQminW", "leQtrnW", "leQtrsW", "leKimpW", "leMeterW",
                                            "leNumMeterW", "leDel", "Label66", "cbTypeM_W"}}},
                       7),
             QString());
  auto* cal = new QWidget(tm);
  auto* calLayout = new QHBoxLayout(cal);
  // This model belongs to the calibration page, not to the record. It is therefore shown through
  // MakeGridView directly, without the click command and the visibility link that MakeGrid adds.
  calLayout->addWidget(MakeGridView(ctx_.Part<CalPage>().sgCal, QStringLiteral("sgCal"), cal), 1);
  calLayout->addWidget(MakeControl("bCalTwoP", cal), 0, Qt::AlignTop);
  tm->addTab(cal, QString());
  tm->addTab(BuildPage({{"leVh_1"}, {"leVh_2"}, {"leVd_1"}, {"leVd_2"}, {"leVsum_1"}, {"leVsum_2"}, {"bRdCurV"}}, 6),
             QString());
  auto* meas = new QWidget(tm);
  auto* measLayout = new QHBoxLayout(meas);
  measLayout->addWidget(MakeGrid("sgMetSens_TM", meas), 1);
  measLayout->addWidget(MakeGrid("sgParMetTM", meas), 1);
  auto* measButtons = new QVBoxLayout();
  for (const char* b : {"BitBtn1", "bEraseSost", "BitBtn3"}) measButtons->addWidget(MakeControl(b, meas));
  measButtons->addStretch(1);
  measLayout->addLayout(measButtons);
  tm->addTab(meas, QString());
  tm->addTab(BuildPage({{"lBanTap"}, {"bSostTap"}, {"stSostTap", "lSostTap"}, {"bUpTap_On"}, {"bUpTap_Off"},
                        {"pNo_Klapan", "", {"Label67", "bZeroErP", "lEraseAllV", "bEraseAllV", "lTimeVent"}},
                        {"bStopMod"}, {"stTimeStopMod", "lTM_StopMod"}}),
             QString());
  return tm;
}

QWidget* TCorrect::MakeGrid(const QString& name, QWidget* parent) {
  QTableView* view = MakeGridView(rec_.Grid(name), name, parent);
  // The signal connected below reports changes, so the state at creation has to be taken over
  // here.
  view->setVisible(rec_.GridVisible(name));
  // A grid a device panel answers (the telemetry parameters open the sensor state).
  connect(view, &QTableView::clicked, this, [this, name] { CorMenuCommand(ctx_, name); });
  // The signal is shared by the record's grids and carries a name, so each view reacts to its own.
  // With the view as context object the connection ends with it.
  connect(&rec_, &CorrectRecord::GridVisibilityChanged, view, [this, view, name](const QString& g) {
    if (g == name) view->setVisible(rec_.GridVisible(name));
  });
  return view;
}

QTableView* TCorrect::MakeGridView(shell::GridModel& model, const QString& name, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setAccessibleName(name);
  // The view does not own the model, which must outlive it. This call also installs a new
  // selection model, so the selection signal further down has to be connected after it.
  view->setModel(&model);
  view->setItemDelegate(new HeadRowDelegate(view));
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(18);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // Hidden state and width live in the model and are copied to the view. A reset or newly inserted
  // columns can leave the view with default sizes, so the copy is repeated then, as well as when a
  // width changes.
  auto widths = [view, &model] {
    for (int c = 0; c < model.ColCount(); ++c) {
      view->setColumnHidden(c, model.ColHidden(c));
      if (!model.ColHidden(c)) view->setColumnWidth(c, model.ColWidth(c));
    }
  };
  widths();
  connect(&model, &shell::GridModel::ColWidthChanged, view, widths);
  connect(&model, &QAbstractItemModel::modelReset, view, widths);
  connect(&model, &QAbstractItemModel::columnsInserted, view, widths);
  auto row = [view](int r) { view->selectRow(r); };
  // The current row is linked both ways. A row set in the model is selected in the view, which
  // reports it back through SetRow. The round ends there, because selecting the row that is
  // already current gives no currentRowChanged.
  connect(&model, &shell::GridModel::CurrentRowChanged, view, row);
  connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &model,
          [&model](const QModelIndex& current) { model.SetRow(current.row()); });
  return view;
}

// The tab position matters outside this method: the toolbar passes the current index on to the
// archive hook. The alarms page is index 3, between StringGrid3 and StringGrid2, so adding or
// moving a tab shifts what the hook receives.
QWidget* TCorrect::BuildArchives() {
  TabbedNotebook2 = new QTabWidget(this);
  TabbedNotebook2->setObjectName("TabbedNotebook2");
  for (const char* g : {"StringGrid6", "StringGrid1", "StringGrid3"}) TabbedNotebook2->addTab(MakeGrid(g, this), QString());
  auto* alarms = new QWidget(this);
  auto* alarmLayout = new QVBoxLayout(alarms);
  auto* choice = new QHBoxLayout();
  for (const char* n : {"rdAlDay", "rbAlHour", "rbAlAll"}) choice->addWidget(MakeControl(n, alarms));
  choice->addStretch(1);
  alarmLayout->addLayout(choice);
  auto* split = new QSplitter(Qt::Vertical, alarms);
  split->setObjectName("Splitter_Alarm");
  // Day and hour alarms get the same structure, a caption above a grid, each in its own part of
  // the splitter so that the user can share out the height.
  for (const auto& [panelName, labelName, grid] : {std::tuple{"PanAlDay", "lAlarmDay", "StringGrid4"},
                                                   std::tuple{"PanAlHour", "lAlarmHour", "strGr_AlHour"}}) {
    QWidget* panel = MakeControl(panelName, split);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(MakeControl(labelName, panel));
    v->addWidget(MakeGrid(grid, panel), 1);
    split->addWidget(panel);
  }
  alarmLayout->addWidget(split, 1);
  TabbedNotebook2->addTab(alarms, QString());
  for (const char* g : {"StringGrid2", "StringGrid5", "StringGrid_Rez"}) TabbedNotebook2->addTab(MakeGrid(g, this), QString());
  Bind("TabbedNotebook2", TabbedNotebook2);
  return TabbedNotebook2;
}

void TCorrect::BuildToolBar() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName("ToolBar1");
  static const std::pair<const char*, const char*> kButtons[] = {
      {"ToolButton1", "F4"}, {"ToolButton3", "|<"}, {"ToolButton5", ">|"},
      {"ToolButton6", "v"}, {"ToolButton11", "^"}, {"ToolButton9", "F3"}};
  for (const auto& [name, text] : kButtons) {
    auto* button = new QToolButton(ToolBar1);
    button->setText(QString::fromLatin1(text));
    const QString n = QString::fromLatin1(name);
    // ToolButton1 is handled in the window itself, the other buttons are forwarded with their name
    // and the archive tab in front at the moment of the click.
    connect(button, &QToolButton::clicked, this, [this, n] {
      if (n == QLatin1String("ToolButton1")) {  // the archives take the whole window, or give it back
        for (QWidget* upper : {WidgetsOf("Panel1").value(0), static_cast<QWidget*>(TabbedNotebook1)})
          upper->setVisible(!upper->isVisible());
        return;
      }
      shell::Call(ctx_.Part<CorrectHooks>().ArcToolButton, n, TabbedNotebook2->currentIndex());
    });
    ToolBar1->addWidget(button);
    // Binding lets Show set the button's caption as its tooltip, while the short text given here
    // stays on the button.
    Bind(n, button);
  }
  ToolBar1->addWidget(MakeControl("Label47", ToolBar1));
}

// Turns a flat list of items, each naming its parent, into a menu tree. An item that is named as a
// parent becomes a submenu, the others become commands. A parent must stand before its children in
// the list: a child whose parent is not yet known is put on the menu bar itself.
void TCorrect::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  QHash<QString, QMenu*> menus;
  const QList<CorMenuItem>& tree = CorMenuTree();
  auto hasChildren = [&tree](const char* name) {
    for (const CorMenuItem& i : tree)
      if (qstrcmp(i.parent, name) == 0) return true;
    return false;
  };
  for (const CorMenuItem& item : tree) {
    const QString name = QString::fromLatin1(item.name);
    QMenu* parentMenu = menus.value(QString::fromLatin1(item.parent));
    QAction* action = nullptr;
    if (hasChildren(item.name)) {
      auto* menu = new QMenu(this);
      menu->setObjectName(name);
      menus.insert(name, menu);
      // A submenu is represented by its own menu action. Stored like the other actions, it lets
      // Show rename, hide or disable the whole submenu through one record entry.
      action = menu->menuAction();
      if (parentMenu) parentMenu->addMenu(menu); else bar->addMenu(menu);
    } else {
      action = new QAction(this);
      connect(action, &QAction::triggered, this, [this, name] { CorMenuCommand(ctx_, name); });
      if (parentMenu) parentMenu->addAction(action); else bar->addAction(action);
    }
    action->setObjectName(name);
    // The value is a list, so several actions may share one id and are refreshed together.
    actions_[rec_.Id(name)] << action;
  }
}

void TCorrect::Bind(const QString& name, QWidget* widget, QWidget* label) {
  // The object name is more than a label here: eventFilter uses it to find the record entry of the
  // widget that got the key.
  widget->setObjectName(name);
  const int id = rec_.Id(name);
  widgets_[id] = label ? QList<QWidget*>{widget, label} : QList<QWidget*>{widget};
  // Key events are watched just for controls that stand for an editable parameter, those with a
  // non-zero edit id.
  if (id >= 0 && EditIdOf(Ctl(id)) != 0) widget->installEventFilter(this);
}

// Handles the keys of the parameter fields. Enter and F5 are given to OnParamEditKey and
// swallowed, so the widget does not act on them too. A key release is reported and then passed on
// as usual, and other key presses go through unchanged.
bool TCorrect::eventFilter(QObject* watched, QEvent* event) {
  const bool down = event->type() == QEvent::KeyPress, up = event->type() == QEvent::KeyRelease;
  if (!down && !up) return QMainWindow::eventFilter(watched, event);
  const int id = rec_.Id(watched->objectName());
  if (id < 0) return QMainWindow::eventFilter(watched, event);
  if (up) {
    OnParamEditKeyUp(ctx_, Ctl(id));
    return QMainWindow::eventFilter(watched, event);
  }
  const int key = static_cast<QKeyEvent*>(event)->key();
  // The two Enter keys, main block and keypad, share one code. Zero stands for a key that has no
  // action here.
  const int code = key == Qt::Key_Return || key == Qt::Key_Enter ? kKeyEnter : key == Qt::Key_F5 ? kKeyF5 : 0;
  if (code != 0) {
    OnParamEditKey(ctx_, Ctl(id), code);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Brings the action, the widget and the label of one record entry to the recorded state. The entry
// may have actions, widgets, both or neither. The widget's type is found by casts, and each branch
// uses the parts of the state that suit it.
void TCorrect::Show(int id) {
  const QString name = rec_.Name(id);
  const shell::ControlState& s = rec_.State(id);
  if (name == QLatin1String("Correct")) setWindowTitle(s.caption);
  for (QObject* o : actions_.value(id)) {
    auto* action = static_cast<QAction*>(o);
    // An empty caption leaves the present menu text as it is.
    if (!s.caption.isEmpty()) action->setText(s.caption);
    action->setVisible(s.visible);
    action->setEnabled(s.enabled);
  }
  const QList<QWidget*> ws = widgets_.value(id);
  if (ws.isEmpty()) return;
  QWidget* w = ws[0];
  QWidget* label = ws.value(1);
  // Without the block, the changes made below would run the input connections and write back into
  // the record what was just read from it.
  const QSignalBlocker block(w);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // Setting the text moves the cursor to the end. When the text the user is typing comes back
    // from the record it is equal, and the cursor stays where it is.
    if (edit->text() != s.text) edit->setText(s.text);
    edit->setReadOnly(s.readOnly);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, s.colour == shell::ColourRole::Inactive ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white));
    edit->setPalette(p);
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    // The list is rebuilt when it really differs, since clearing it also loses the edit text. That
    // is why the text is compared and set after the list, not before.
    if (items != s.items) {
      combo->clear();
      combo->addItems(s.items);
    }
    if (combo->currentText() != s.text) combo->setEditText(s.text);
    combo->lineEdit()->setReadOnly(s.readOnly);
  } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
    spin->setValue(int(s.value));
    spin->setReadOnly(s.readOnly);
  } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    radio->setText(s.caption);
    radio->setChecked(s.checked);
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(s.caption);
    QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    // Buttons are added for items that have none yet: with two buttons and three items, one is
    // made for index 2. Existing ones are reused, so each button keeps the index its connection
    // was made with.
    for (int i = int(buttons.size()); i < s.items.size(); ++i) {
      auto* b = new QRadioButton(group);
      group->layout()->addWidget(b);
      connect(b, &QRadioButton::toggled, &rec_, [this, id, i](bool on) {
        if (on) rec_.SetItemIndex(id, i);
      });
      buttons << b;
    }
    for (int i = 0; i < buttons.size(); ++i) {
      buttons[i]->setText(s.items.value(i));
      // The blocker covers the group box, not the buttons in it. Checking one therefore does call
      // SetItemIndex, but with the index the record already holds.
      buttons[i]->setChecked(i == s.itemIndex);
      buttons[i]->setAccessibleName(s.items.value(i));
    }
  } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    // Notebooks built with pages are just retitled. One without pages, like TabN_PLH, gets an
    // empty page for each item the first time it has items.
    if (tabs->count() == 0)
      for (const QString& page : s.items) tabs->addTab(new QWidget(tabs), page);
    for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, s.items.value(i));
  } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
    // The maximum has to be raised first, because a progress bar ignores a value outside its
    // range. A value of 250 makes the scale 0 to 250, and a value of 40 returns it to 0 to 100.
    bar->setMaximum(qMax(100, int(s.value)));
    bar->setValue(int(s.value));
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    // The toolbar buttons keep their short signs and show the caption as a tooltip. Radio buttons
    // are abstract buttons too, but an earlier branch has already taken them.
    if (qobject_cast<QToolButton*>(w)) button->setToolTip(shell::CaptionText(s.caption));
    else button->setText(s.caption);
    button->setAccessibleName(shell::SpokenCaption(s.caption));
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    // A value label shows the entry's text, a caption label its caption. A caption that is the
    // buddy of a control also gives that control its accessible name.
    if (KindOf(name) == Kind::Value) {
      l->setText(s.text);
    } else {
      l->setText(shell::CaptionText(s.caption));
      l->setAccessibleName(shell::SpokenCaption(s.caption));
      if (l->buddy()) shell::NameAfterCaption(l->buddy(), s.caption);
    }
  }
  // This is the built-in label of a labeled edit. It has no record entry of its own and follows
  // the caption and visibility of the edit's entry.
  if (label) {
    static_cast<QLabel*>(label)->setText(shell::CaptionText(s.caption));
    label->setAccessibleName(shell::SpokenCaption(s.caption));
    w->setAccessibleName(shell::SpokenCaption(s.caption));
    label->setVisible(s.visible);
  }
  // Value labels are left out, so a disabled entry does not grey out a measured value, and its
  // text can still be selected with the mouse.
  if (!qobject_cast<QLabel*>(w) || KindOf(name) != Kind::Value) w->setEnabled(s.enabled);
  // A label beside a control shows only with it.
  const int field = fieldOf_.value(id, -1);
  // An entry that labels no control gives -1 and depends on its own flag. A label marked visible
  // is still hidden while its control's entry is not visible.
  w->setVisible(s.visible && (field < 0 || rec_.Visible(field)));
  // Since the label's visibility depends on this control, it is refreshed here as well. The
  // recursion stops after one step, because a label has no label itself.
  if (labelOf_.contains(id)) Show(labelOf_.value(id));
}

void TCorrect::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window can get this event more than once, for example when it is restored after being
  // minimised. Start ignores a call while the timer is still running, but once it has fired a
  // later show event starts it again.
  ctx_.Part<CorTimers>().tInit.Start();
}

void TCorrect::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // The flag is set before the signal and CorFormClose, so if either closes the window again, the
  // second event ends here. It is not reset, which makes the closing work happen once for each
  // window object.
  if (closing_) return;
  closing_ = true;
  emit Closed();
  CorFormClose(ctx_);
}

}  // namespace params
