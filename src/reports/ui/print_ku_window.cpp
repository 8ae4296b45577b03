/*
 * Builds the report window as a view of PrintKuRecord and forwards user actions to the PrintKu
 * functions. Widgets are bound to record items by id; option clicks go to PrintKuOptionClick and
 * menu items to PrintKuMenu. State travels back through the record's signals: Changed drives the
 * two work timers and the date editors, GeometryChanged moves the sliding controls, and the
 * preview's own signals fill the text box. The constructor builds the widgets first, then applies
 * geometry, connects the timers and starts the initialisation timer last. Closing by whatever
 * route ends in done, which stops the timers and calls PrintKuClose once.
 */
#include "print_ku_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "reports/page_print.h"
#include "reports/print_ku.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/record_binder.h"

namespace reports {
namespace {

using R = PrintKuRecord;

constexpr int kInitMs = 100;
constexpr int kPrintMs = 500;
constexpr int kProtGrMs = 50;
// The period panel: captions, then the date pickers, then the time pickers from kTimeLeft,
// outside the panel while it is only as wide as the dates.
constexpr int kRowHeight = 24, kDateLeft = 52, kTimeLeft = 153, kTimeWidth = 72;
// Gap in pixels between the period box and the contents choices.
constexpr int kLeftNextToPanel3 = 10;
// Fixed width, because the two sliding boxes are placed by hand and no layout sizes them.
constexpr int kMovingCheckWidth = 110;

}  // namespace

TPrint_ku::TPrint_ku(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), bind_(new shell::RecordBinder(ctx.Part<R>(), this)) {
  R& rec = ctx.Part<R>();
  // Must precede the builders: they bind to the record, and BuildOptions writes the measured panel
  // width into it.
  rec.Reset();
  bind_->BindWindow(this, R::TPrint_ku);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(BuildMenu());
  auto* panel = new QWidget(this);
  auto* panels = new QVBoxLayout(panel);
  panels->setContentsMargins(0, 0, 0, 0);
  panels->addWidget(BuildOptions());
  panels->addWidget(BuildDbPanel());
  bind_->BindVisible(panel, R::Panel_Report);
  layout->addWidget(panel);

  RichEdit1 = new QPlainTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The right button is taken by eventFilter, which saves the preview, so the standard text menu
  // is switched off.
  RichEdit1->setContextMenuPolicy(Qt::NoContextMenu);
  RichEdit1->setAccessibleName(rec.Caption(R::RichEdit1));
  // Mouse events of a scrolling text box arrive at its viewport, so a filter on the box itself
  // would miss the click.
  RichEdit1->viewport()->installEventFilter(this);
  const auto applyFont = [this, &rec] {
    QFont font(rec.RichEdit1Lines.FontName());
    font.setPointSize(rec.RichEdit1Lines.FontSize());
    // If the named family is missing, the hint makes Qt look for a fixed-pitch one, which the
    // report's columns need to line up.
    font.setStyleHint(QFont::TypeWriter);
    RichEdit1->setFont(font);
  };
  applyFont();
  // Lines already in the record are copied once; from then on the signals below keep the box in
  // step.
  for (const QString& line : rec.RichEdit1Lines.Lines()) RichEdit1->appendPlainText(line);
  connect(&rec.RichEdit1Lines, &PreviewLines::FontChanged, this, applyFont);
  connect(&rec.RichEdit1Lines, &PreviewLines::Cleared, RichEdit1, &QPlainTextEdit::clear);
  connect(&rec.RichEdit1Lines, &PreviewLines::Appended, RichEdit1, &QPlainTextEdit::appendPlainText);
  layout->addWidget(RichEdit1, 1);
  resize(900, 640);
  // Dereferences the period panel and the sliding boxes, so it has to come after BuildOptions has
  // created them.
  ApplyGeometry();
  connect(&rec, &R::GeometryChanged, this, &TPrint_ku::ApplyGeometry);

  connect(&rec, &R::CloseRequested, this, &QDialog::accept);
  Timer_Init.setObjectName(QStringLiteral("Timer_Init"));
  Timer_Init.setInterval(kInitMs);
  Timer_Init.setSingleShot(true);
  connect(&Timer_Init, &QTimer::timeout, this, [this] { PrintKuInit(ctx_); });
  Timer1.setObjectName(QStringLiteral("Timer1"));
  // Not single-shot: it ticks every 500 ms for as long as the record keeps the item enabled.
  Timer1.setInterval(kPrintMs);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Tick(ctx_); });
  FollowTimer(Timer1, R::Timer1);
  tProtGr.setObjectName(QStringLiteral("tProtGr"));
  tProtGr.setInterval(kProtGrMs);
  connect(&tProtGr, &QTimer::timeout, this, [this] {
    // Clearing the flag stops the timer through FollowTimer. Done before the window opens, or the
    // 50 ms timer could fire again while that window is up.
    ctx_.Part<R>().SetEnabled(R::tProtGr, false);
    ctx_.ui().OpenWindow(QStringLiteral("TfWaitProc"), 1);
  });
  FollowTimer(tProtGr, R::tProtGr);
  Timer_Init.start();
}

// Makes the enabled flag of a record item the switch of a timer, so report code can start and stop
// it without knowing the window. The flag is applied once at once and then on each change of that
// item.
void TPrint_ku::FollowTimer(QTimer& timer, int id) {
  R& rec = ctx_.Part<R>();
  const auto follow = [&timer, &rec, id] {
    if (!rec.Enabled(id)) timer.stop();
    else if (!timer.isActive()) timer.start();
  };
  follow();
  connect(&rec, &R::Changed, this, [follow, id](int changed) {
    if (changed == id) follow();
  });
}

QMenuBar* TPrint_ku::BuildMenu() {
  auto* bar = new QMenuBar(this);
  // Adds one bound action, to the given menu or, with a null menu, straight to the bar. The id
  // travels in the handler, so one function serves the whole menu.
  const auto item = [this, bar](QMenu* menu, R::Id id) {
    QAction* a = new QAction(this);
    if (menu) menu->addAction(a);
    else bar->addAction(a);
    bind_->Bind(a, id);
    connect(a, &QAction::triggered, this, [this, id] { PrintKuMenu(ctx_, id); });
  };
  const auto submenu = [this, bar](R::Id id) {
    QMenu* menu = bar->addMenu(QString());
    bind_->Bind(menu->menuAction(), id);
    return menu;
  };
  QMenu* print = submenu(R::N1);
  for (R::Id id : {R::N3, R::N4, R::N6, R::N5}) item(print, id);
  item(nullptr, R::N2);
  item(nullptr, R::fExcel_csv);
  QMenu* chart = submenu(R::prGraf);
  for (R::Id id : {R::N12, R::N13}) item(chart, id);
  item(nullptr, R::putStat);
  QMenu* help = submenu(R::help);
  for (R::Id id : {R::cAlarm, R::N11, R::HelpBD, R::hPO}) item(help, id);
  item(nullptr, R::stepWin);
  item(nullptr, R::N8);
  return bar;
}

// Radio buttons exclude one another within the same parent, so a separate box per list keeps the
// choices independent. A negative panel id means that the box has no visibility item of its own.
QGroupBox* TPrint_ku::RadioBox(const QList<int>& ids, QWidget* parent, int panel) {
  auto* box = new QGroupBox(parent);
  if (panel >= 0) bind_->BindVisible(box, panel);
  auto* l = new QVBoxLayout(box);
  for (int id : ids) {
    auto* radio = new QRadioButton(box);
    bind_->Bind(radio, id, [this, id] { PrintKuOptionClick(ctx_, R::Id(id)); });
    l->addWidget(radio);
  }
  return box;
}

// A two-way link between a date or time editor and a text item of the record. The widget must be a
// QDateEdit or QTimeEdit, both derived from QDateTimeEdit, as the cast is unchecked. One format
// serves for reading and writing, so a text written by the editor can be read back.
void TPrint_ku::BindDate(QWidget* widget, int id, bool time) {
  R& rec = ctx_.Part<R>();
  auto* edit = static_cast<QDateTimeEdit*>(widget);
  edit->setObjectName(rec.Name(id));
  const QString format = time ? QStringLiteral("HH:mm") : QStringLiteral("dd.MM.yyyy");
  edit->setDisplayFormat(format);
  const auto show = [edit, &rec, id, format, time] {
    edit->setAccessibleName(shell::SpokenCaption(rec.Caption(id)));
    edit->setVisible(rec.Visible(id));
    edit->setEnabled(rec.Enabled(id));
    // Text that does not parse leaves the editor as it is. The comparison ends the echo: typing
    // 07:30 writes "07:30" to the record, whose change signal comes back here and finds the time
    // already equal.
    const QString text = rec.Text(id);
    if (time) {
      const QTime t = QTime::fromString(text, format);
      if (t.isValid() && edit->time() != t) edit->setTime(t);
    } else {
      const QDate d = QDate::fromString(text, format);
      if (d.isValid() && edit->date() != d) edit->setDate(d);
    }
  };
  // Runs before the editor's own signal is connected, so the first fill is not written back to the
  // record.
  show();
  connect(&rec, &R::Changed, edit, [show, id](int changed) {
    if (changed == id) show();
  });
  connect(edit, &QDateTimeEdit::dateTimeChanged, this, [edit, &rec, id, format] {
    rec.SetText(id, edit->dateTime().toString(format));
  });
}

// Lays out two rows by fixed coordinates instead of a layout, because the panel's width decides
// what is seen. Dates span x 52 to 150 and times start at 153, so a panel 150 wide shows the dates
// alone and one of 225 shows both.
QWidget* TPrint_ku::BuildPeriodPanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  bind_->BindVisible(panel, R::Panel_DateTime);
  const std::tuple<R::Id, R::Id, R::Id> rows[] = {{R::Label1, R::DatePickerBeg, R::TimePickerBeg},
                                                  {R::Label2, R::DatePickerEnd, R::TimePickerEnd}};
  int top = 0;
  for (const auto& [label, date, time] : rows) {
    auto* caption = new QLabel(panel);
    bind_->Bind(caption, label);
    auto* dateEdit = new QDateEdit(panel);
    auto* timeEdit = new QTimeEdit(panel);
    BindDate(dateEdit, date, false);
    BindDate(timeEdit, time, true);
    // Ties the label to the date field, so a shortcut letter in the caption moves the focus there.
    caption->setBuddy(dateEdit);
    caption->setGeometry(0, top, kDateLeft - 2, kRowHeight);
    dateEdit->setGeometry(kDateLeft, top, kTimeLeft - kDateLeft - 3, kRowHeight);
    timeEdit->setGeometry(kTimeLeft, top, kTimeWidth, kRowHeight);
    top += kRowHeight + 2;
  }
  // Two rows of 24 + 2 pixels give a height of 52.
  panel->setFixedHeight(top);
  // Kept for ApplyGeometry, which changes the width later.
  Panel_DateTime = panel;
  return panel;
}

// The two boxes sit in a strip without a layout, since a layout would undo the moves made by
// ApplyGeometry. They stand at heights 0 and 24 and so do not overlap wherever they slide.
QWidget* TPrint_ku::BuildMovingChecks(QWidget* parent) {
  auto* strip = new QWidget(parent);
  const auto check = [this, strip](R::Id id, int top) {
    auto* box = new QCheckBox(strip);
    bind_->Bind(box, id, [this, id] { PrintKuOptionClick(ctx_, id); });
    box->move(0, top);
    box->resize(kMovingCheckWidth, kRowHeight);
    return box;
  };
  CheckBox_ShortAl = check(R::CheckBox_ShortAl, 0);
  CheckBox_PrintBD = check(R::CheckBox_PrintBD, kRowHeight);
  strip->setFixedHeight(2 * kRowHeight);
  // Wide enough for the lower box at its default left position, taken from a default-constructed
  // Geometry.
  strip->setMinimumWidth(R::Geometry{}.PrintBDLeft + kMovingCheckWidth);
  return strip;
}

// Takes the left positions and the panel width from the record. The vertical positions are kept,
// so rows stay as BuildMovingChecks set them.
void TPrint_ku::ApplyGeometry() {
  const R::Geometry& g = ctx_.Part<R>().Geom;
  CheckBox_PrintBD->move(g.PrintBDLeft, CheckBox_PrintBD->y());
  CheckBox_ShortAl->move(g.ShortAlLeft, CheckBox_ShortAl->y());
  Panel_DateTime->setFixedWidth(g.DateTimeWidth);
}

QWidget* TPrint_ku::BuildOptions() {
  auto* w = new QWidget(this);
  auto* rows = new QVBoxLayout(w);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  auto* l = new QHBoxLayout;
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  QGroupBox* period = RadioBox({R::RadioButton2, R::RadioButton1, R::RadioButton6, R::RadioButton8}, w, R::Panel3);
  // Fixing the width also resizes the widget at once, so the width stored on the next line is
  // final although no layout has run yet.
  period->setFixedWidth(period->sizeHint().width());
  ctx_.Part<R>().Geom.Panel3Width = period->width();
  l->addWidget(period);
  l->addSpacing(kLeftNextToPanel3);
  // A parent of its own keeps these four radio buttons from excluding those of the period box.
  auto* contents = new QWidget(w);
  auto* column = new QVBoxLayout(contents);
  for (R::Id id : {R::RadioButton7, R::RadioButton3, R::RadioButton4, R::RadioButton5}) {
    auto* radio = new QRadioButton(contents);
    bind_->Bind(radio, id, [this, id] { PrintKuOptionClick(ctx_, id); });
    column->addWidget(radio);
  }
  l->addWidget(contents);
  l->addWidget(BuildPeriodPanel(w), 0, Qt::AlignTop);

  auto* boxes = new QGridLayout;
  const R::Id checks[] = {R::CheckBox_Parameter, R::CheckBox1, R::CheckBox_Es, R::chItogVmVstd, R::CheckBox_PrVstd};
  int i = 0;
  for (R::Id id : checks) {
    auto* box = new QCheckBox(w);
    bind_->Bind(box, id, [this, id] { PrintKuOptionClick(ctx_, id); });
    // Fills columns 0 and 2, three rows deep, and leaves column 1 free. Box 2, CheckBox_Es, lands
    // in row 2, column 0, and box 4 in row 1, column 2.
    boxes->addWidget(box, i % 3, 2 * (i / 3));
    ++i;
  }
  auto* energy = new QComboBox(w);
  bind_->Bind(energy, R::dimen_Es, nullptr, shell::ComboChoice::Index);
  energy->setAccessibleName(shell::SpokenCaption(ctx_.Part<R>().Caption(R::dimen_Es)));
  // The activated signal comes from a user's choice, so setting the index from the record does not
  // count as a click.
  connect(energy, &QComboBox::activated, this, [this] { PrintKuOptionClick(ctx_, R::dimen_Es); });
  // Row 2, column 1 is the free cell right beside CheckBox_Es.
  boxes->addWidget(energy, 2, 1);
  l->addLayout(boxes);
  l->addStretch();
  rows->addLayout(l);
  rows->addWidget(BuildMovingChecks(w));
  return w;
}

// Builds the database part as one row of groups: registry fields, query kind, filters, then the
// option boxes of the separate query kinds. Most groups are bound to a visibility item, so the
// record decides which of them show.
QWidget* TPrint_ku::BuildDbPanel() {
  auto* panel = new QWidget(this);
  bind_->BindVisible(panel, R::Panel_PrintBD);
  auto* l = new QHBoxLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);

  auto* registry = new QWidget(panel);
  bind_->BindVisible(registry, R::Panel_CorBD);
  auto* reg = new QVBoxLayout(registry);
  reg->setContentsMargins(0, 0, 0, 0);
  for (R::Id id : {R::DBText_TypeMesk, R::DBText_SerNum, R::DBText_Org, R::DBText_nOrg, R::DBText_NameTube,
                   R::DBText_tOrg, R::DBText_IdCor}) {
    auto* value = new QLabel(registry);
    bind_->BindValue(value, id);
    reg->addWidget(value);
  }
  // The label is bound like the others but switched off through the record, which still holds its
  // value.
  ctx_.Part<R>().SetVisible(R::DBText_IdCor, false);
  l->addWidget(registry);
  l->addWidget(RadioBox({R::RadioButton_Report, R::RadioButton_Index, R::RadioButton_StatD, R::RadioButton_Quest}, panel));

  auto* selection = new QWidget(panel);
  bind_->BindVisible(selection, R::Panel_SelBD);
  auto* filters = new QGridLayout(selection);
  filters->setContentsMargins(0, 0, 0, 0);
  const std::pair<R::Id, R::Id> pairs[] = {{R::CheckBox_TypeMesk, R::ComboBox_TypeMesk}, {R::CheckBox_SerNum, R::Edit_SerNum},
                                           {R::CheckBox_Org, R::Edit_Org},               {R::CheckBox_TelOrg, R::Edit_Tel},
                                           {R::CheckBox_Owner, R::Edit_Owner},           {R::CheckBox_TelCor, R::Edit_TelCor}};
  int row = 0;
  for (const auto& [check, edit] : pairs) {
    auto* box = new QCheckBox(selection);
    // The init-capture is needed because a structured binding cannot be captured by its plain name
    // in C++17; the copy e below serves the editor handlers in the same way.
    bind_->Bind(box, check, [this, check = check] { PrintKuOptionClick(ctx_, check); });
    filters->addWidget(box, row, 0);
    const R::Id e = edit;
    // The type filter offers a list with free text, the other five a plain line. The combo's
    // editTextChanged also fires when the program changes the text, while a line's textEdited
    // fires for user edits alone.
    if (edit == R::ComboBox_TypeMesk) {
      auto* combo = new QComboBox(selection);
      combo->setEditable(true);
      bind_->Bind(combo, edit);
      connect(combo, &QComboBox::editTextChanged, this, [this, e] { PrintKuOptionClick(ctx_, e); });
      filters->addWidget(combo, row, 1);
    } else {
      auto* line = new QLineEdit(selection);
      bind_->Bind(line, edit);
      connect(line, &QLineEdit::textEdited, this, [this, e] { PrintKuOptionClick(ctx_, e); });
      filters->addWidget(line, row, 1);
    }
    ++row;
  }
  l->addWidget(selection);

  auto* subject = RadioBox({R::RadioButton_Cor, R::RadioButton_Group, R::RadioButton_Gas}, panel, R::Panel_Index);
  auto* group = new QComboBox(panel);
  group->setEditable(true);
  bind_->Bind(group, R::ComboBox_Group);
  connect(group, &QComboBox::textActivated, this, [this] { PrintKuOptionClick(ctx_, R::ComboBox_Group); });
  // Adding the combo to the box's layout also makes it a child of the box, so it is hidden
  // together with the radio buttons above it. The check box below and the controls of the quest
  // group rely on the same.
  subject->layout()->addWidget(group);
  auto* summary = new QCheckBox(panel);
  bind_->Bind(summary, R::cbSpecTab, [this] { PrintKuOptionClick(ctx_, R::cbSpecTab); });
  subject->layout()->addWidget(summary);
  l->addWidget(subject);
  l->addWidget(RadioBox({R::RadioButton_SumHour, R::RadioButton_SumDay, R::RadioButton_Oper, R::RadioButton_Spec,
                         R::RadioButton_Alar, R::RadioButton_Meas},
                        panel, R::Panel_StatD));
  l->addWidget(RadioBox({R::RadioButton_Full, R::RadioButton_Short}, panel, R::Panel_Full));

  auto* quest = RadioBox({R::RadioButton_TimeQuest, R::RadioButton_TimeMod}, panel, R::Panel_Quest);
  auto* kind = new QComboBox(panel);
  bind_->Bind(kind, R::ComboBox_TypeQuest);
  connect(kind, &QComboBox::textActivated, this, [this] { PrintKuOptionClick(ctx_, R::ComboBox_TypeQuest); });
  quest->layout()->addWidget(kind);
  for (R::Id id : {R::CheckBox_TypeQuest, R::CheckBox_DataQuest}) {
    auto* box = new QCheckBox(panel);
    bind_->Bind(box, id, [this, id] { PrintKuOptionClick(ctx_, id); });
    quest->layout()->addWidget(box);
  }
  l->addWidget(quest);
  l->addWidget(RadioBox({R::rbGrAl_Tab, R::rbGrAl_Cor}, panel, R::pTablCor));
  return panel;
}

void TPrint_ku::showEvent(QShowEvent* event) {
  PrintKuShow(ctx_);
  QDialog::showEvent(event);
}

bool TPrint_ku::eventFilter(QObject* watched, QEvent* event) {
  // Acts on the release of the right button. The event is not consumed and goes on to the base
  // filter and the text box.
  if (watched == RichEdit1->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
    SavePreview(ctx_);
  return QDialog::eventFilter(watched, event);
}

// Accept, reject and the title bar's close button all lead here, so the clean-up belongs in this
// place. The flag is set before PrintKuClose, so a close request raised from inside it cannot run
// the clean-up twice. It is not cleared again here, so a window object serves one opening.
void TPrint_ku::done(int result) {
  if (!closed_) {
    closed_ = true;
    // Timers stop before the report state is closed, so no tick can start work on it afterwards.
    Timer_Init.stop();
    Timer1.stop();
    tProtGr.stop();
    PrintKuClose(ctx_);
  }
  QDialog::done(result);
}

}  // namespace reports
