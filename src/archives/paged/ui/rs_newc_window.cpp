/*
 * Builds the exchange window as a view of RsNewCRecord and passes the user's actions on to
 * functions that take the application context. The constructor builds the tool bar, device panel
 * and work panel, replays the stored log, and starts a short timer that calls StartRS_NewC.
 * Widgets are tied to record controls through bind_, with a few extra connections where a label or
 * a group of widgets has to follow a control. Closing goes through done(), where closed_ lets the
 * clean-up run once.
 */
#include "rs_newc_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include "archives/paged/device_lists.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window.h"
#include "archives/paged/pass_levels.h"
#include "archives/paged/rs_newc_record.h"
#include "params/correct_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/record_binder.h"

namespace archives {
namespace {

using R = RsNewCRecord;

QFont Mono() {
  QFont f(QStringLiteral("Courier New"));
  // The style hint makes Qt choose another fixed-width font where Courier New is not installed, so
  // columns padded with spaces still line up.
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(9);
  return f;
}

}  // namespace

// The panels must be built before the log is replayed, because BuildWorkPanel creates
// RichEdit_Win, which AddLogLine and the clear connection use.
TfRS_NewC::TfRS_NewC(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), bind_(new shell::RecordBinder(ctx.Part<RsNewCRecord>(), this)) {
  bind_->BindWindow(this, R::fRS_NewC);
  resize(1180, 660);
  auto* top = new QVBoxLayout(this);
  top->addWidget(BuildTools());
  auto* body = new QHBoxLayout;
  body->addWidget(BuildDevicePanel(), 5);
  body->addWidget(BuildWorkPanel(), 6);
  top->addLayout(body, 1);
  auto& rec = ctx.Part<RsNewCRecord>();
  // Lines logged before the window existed are shown first and the signal is connected after them,
  // so each line appears once.
  for (const LogLine& line : rec.Log()) AddLogLine(line);
  connect(&rec, &RsNewCRecord::LogAppended, this, &TfRS_NewC::AddLogLine);
  connect(&rec, &RsNewCRecord::LogCleared, RichEdit_Win, &QTextEdit::clear);
  // The start-up work is put off by 50 ms and runs once from the event loop, not inside the
  // constructor.
  tInit.setInterval(50);
  tInit.setSingleShot(true);
  connect(&tInit, &QTimer::timeout, this, [this] { StartRS_NewC(ctx_); });
  tInit.start();
  // Lets code that knows only the hooks close this window. The lambda holds this, so the hook has
  // to be emptied before the window is gone; done() and the destructor both do so.
  ctx.Part<params::CorrectHooks>().CloseRS_NewC = [this] { close(); };
}

// Covers a window that is destroyed without having passed through done().
TfRS_NewC::~TfRS_NewC() { ctx_.Part<params::CorrectHooks>().CloseRS_NewC = nullptr; }

// The parent must already have a layout, as the button is appended to it. The action is a plain
// function pointer, so a lambda passed here cannot capture anything; it gets the context as its
// argument.
void TfRS_NewC::Button(int id, QWidget* parent, void (*action)(shell::AppContext&)) {
  auto* b = new QToolButton(parent);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  parent->layout()->addWidget(b);
  bind_->Bind(b, id, [this, action] { action(ctx_); });
}

QWidget* TfRS_NewC::BuildTools() {
  auto* bar = new QWidget(this);
  auto* l = new QHBoxLayout(bar);
  l->setContentsMargins(0, 0, 0, 0);
  Button(R::TB_rdSelCorr, bar, RdSelCorrClick);
  Button(R::TB_rdPPar, bar, RdPParClick);
  Button(R::TB_rdDRN, bar, RdDRNClick);
  Button(R::TB_rdFile, bar, RdFileClick);
  Button(R::TB_WrPP_PLH, bar, WrPP_PLHClick);
  Button(R::tbTM, bar, TMClick);
  Button(R::TB_StopMod, bar, [](shell::AppContext& c) { shell::Call(c.Part<ExchWindowHooks>().StopModem); });
  Button(R::TB_CallUp, bar, CallUpClick);
  Button(R::TB_ClosePhone, bar, ClosePhoneClick);
  Button(R::TB_EditPhone, bar, [](shell::AppContext& c) { shell::Call(c.Part<ExchWindowHooks>().ShowEditorAdrM); });
  Button(R::tbModem, bar, ModemClick);
  Button(R::ToolButton10, bar, [](shell::AppContext& c) { shell::Call(c.Part<ExchWindowHooks>().StartKronCheck); });
  Button(R::TB_InitRS, bar, InitRSClick);
  Button(R::TB_Help, bar, HelpClick);
  l->addStretch(1);
  auto* exit = new QToolButton(bar);
  l->addWidget(exit);
  // Leaving by this button first loads the selected device. Closing with Escape or the title bar
  // does not make that call here.
  bind_->Bind(exit, R::TB_Exit, [this] {
    LoadSelDevice(ctx_);
    close();
  });
  bind_->BindVisible(bar, R::TB_RS_NC);
  return bar;
}

QWidget* TfRS_NewC::BuildDevicePanel() {
  auto* panel = new QWidget(this);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);
  auto* look = new QFrame(panel);
  look->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(look);
  auto* box = new QCheckBox(look);
  auto* type = new QComboBox(look);
  auto* serLabel = new QLabel(QStringLiteral("серийный №"), look);
  auto* ser = new QLineEdit(look);
  serLabel->setBuddy(ser);
  auto* find = new QPushButton(look);
  auto* beg = new QToolButton(look);
  auto* end = new QToolButton(look);
  g->addWidget(box, 0, 0, 1, 4);
  g->addWidget(type, 1, 0);
  g->addWidget(serLabel, 1, 1);
  g->addWidget(ser, 1, 2);
  g->addWidget(find, 1, 3);
  g->addWidget(beg, 2, 0);
  g->addWidget(end, 2, 1);
  auto& rec = ctx_.Part<RsNewCRecord>();
  bind_->BindVisible(look, R::Panel_Look);
  bind_->Bind(box, R::CheckBox_Look);
  bind_->Bind(type, R::ComboBox_TypeMesk, nullptr, shell::ComboChoice::Index);
  bind_->Bind(ser, R::Edit_SerNum);
  bind_->Bind(find, R::BitBtn_Look);
  bind_->Bind(beg, R::SB_Beg);
  bind_->Bind(end, R::SB_End);
  type->setAccessibleName(QStringLiteral("тип прибора"));
  // Shows or hides the search fields together. The check box itself is not among them, so the
  // search can be switched on again.
  auto showSearch = [type, serLabel, ser, find, beg, end](bool on) {
    for (QWidget* w : {static_cast<QWidget*>(type), static_cast<QWidget*>(serLabel), static_cast<QWidget*>(ser),
                       static_cast<QWidget*>(find), static_cast<QWidget*>(beg), static_cast<QWidget*>(end)})
      w->setVisible(on);
  };
  // Sets the state for the value the box has now; the connection below handles later changes,
  // whether they come from the user or from code that writes the record.
  showSearch(rec.Checked(R::CheckBox_Look));
  connect(&rec, &RsNewCRecord::Changed, this, [&rec, showSearch](int id) {
    if (id == R::CheckBox_Look) showSearch(rec.Checked(R::CheckBox_Look));
  });
  connect(find, &QPushButton::clicked, this, [this] { LookClick(ctx_); });
  // Selects the first or last device and loads it. With 5 items the last index is 4; an empty list
  // is left alone, as n - 1 would give -1.
  auto selectAt = [this](bool last) {
    auto& r = ctx_.Part<RsNewCRecord>();
    const int n = int(r.Items(R::lbCorrDRN).size());
    if (n == 0) return;
    r.SetItemIndex(R::lbCorrDRN, last ? n - 1 : 0);
    LoadSelDevice(ctx_);
  };
  connect(beg, &QToolButton::clicked, this, [selectAt] { selectAt(false); });
  connect(end, &QToolButton::clicked, this, [selectAt] { selectAt(true); });
  l->addWidget(look);
  auto* caption = new QLabel(panel);
  l->addWidget(caption);
  bind_->BindValue(caption, R::lViewCor);
  auto* list = new QListWidget(panel);
  list->setFont(Mono());
  caption->setBuddy(list);
  list->setAccessibleName(rec.Caption(R::lViewCor));
  // The list is read out under the caption above it, so its accessible name is renewed when that
  // caption changes.
  connect(&rec, &RsNewCRecord::Changed, list, [&rec, list](int id) {
    if (id == R::lViewCor) list->setAccessibleName(rec.Caption(R::lViewCor));
  });
  bind_->Bind(list, R::lbCorrDRN);
  // Loading hangs on the click and not on the change of row, so moving through the list with the
  // arrow keys does not trigger it here.
  connect(list, &QListWidget::itemClicked, this, [this] { LoadSelDevice(ctx_); });
  // Brings key presses in the list to eventFilter, where Escape closes the window.
  list->installEventFilter(this);
  l->addWidget(list, 1);
  bind_->BindVisible(panel, R::pWinCorr);
  return panel;
}

QWidget* TfRS_NewC::BuildPasswords() {
  auto* pWrk = new QWidget(this);
  auto* v = new QVBoxLayout(pWrk);
  v->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(pWrk);
  v->addWidget(title);
  bind_->BindValue(title, R::Label1);
  auto* l = new QHBoxLayout;
  v->addLayout(l);
  auto* enter = new QGroupBox(pWrk);
  auto* change = new QGroupBox(pWrk);
  bind_->Bind(enter, R::gbSetPass);
  bind_->Bind(change, R::gbChPass);
  auto* ge = new QFormLayout(enter);
  auto* gc = new QFormLayout(change);
  auto& rec = ctx_.Part<RsNewCRecord>();
  // Adds one password row. The record keeps a single control for the row: its caption goes to the
  // label and its text to the edit, and the label has to be shown and hidden along with the edit.
  // onEnter runs when Enter is pressed in the edit.
  auto addEdit = [this, &rec](QFormLayout* form, QWidget* parent, int id, auto onEnter) {
    auto* label = new QLabel(rec.Caption(id), parent);
    auto* e = new QLineEdit(parent);
    e->setEchoMode(QLineEdit::Password);
    label->setBuddy(e);
    form->addRow(label, e);
    bind_->Bind(e, id);
    // The label is the context object of the connection, so Qt drops the connection when the label
    // is destroyed. The captures are the record, the id and the label, not the local variables of
    // the builder.
    connect(&rec, &RsNewCRecord::Changed, label, [&rec, id, label](int changed) {
      if (changed != id) return;
      label->setText(rec.Caption(id));
      label->setVisible(rec.Visible(id));
    });
    label->setVisible(rec.Visible(id));
    connect(e, &QLineEdit::returnPressed, this, onEnter);
    e->installEventFilter(this);
  };
  // Each level gets a field for entering and a field for changing its password. Enter in the first
  // passes the level on; the change fields and the repeat field all call the same ChangePassword,
  // which is not told the field.
  for (int level = 0; level < kPassLevels; ++level) {
    const PassLevel& p = PassLevels()[size_t(level)];
    addEdit(ge, enter, p.entry, [this, level] { EnterPassword(ctx_, level); });
    addEdit(gc, change, p.change, [this] { ChangePassword(ctx_); });
  }
  addEdit(gc, change, R::leRepetPass, [this] { ChangePassword(ctx_); });
  l->addWidget(enter);
  l->addWidget(change);
  bind_->BindVisible(pWrk, R::pWrk);
  return pWrk;
}

QWidget* TfRS_NewC::BuildWorkPanel() {
  auto* panel = new QWidget(this);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);
  auto* tele = new QLabel(panel);
  tele->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
  bind_->BindValue(tele, R::lTelemetry);
  l->addWidget(tele);
  auto* stop = new QLabel(panel);
  bind_->BindValue(stop, R::lTM_Stop);
  l->addWidget(stop);
  auto* sel = new QGroupBox(panel);
  auto* sg = new QGridLayout(sel);
  sg->setVerticalSpacing(1);
  auto& rec = ctx_.Part<RsNewCRecord>();
  // Codes 0..12 fill two columns row by row: code 7 goes to row 3, column 1, and code 12 to row 6,
  // column 0. That leaves row 6, column 1 for the report button below.
  for (int code = 0; code < 13; ++code) {
    auto* b = new QCheckBox(sel);
    sg->addWidget(b, code / 2, code % 2);
    const int id = RsNewCRecord::SelBoxes()[size_t(code)];
    std::function<void()> daily;  // the daily archive and its alarms go together
    // Only these two boxes get an action. It reads the state of the box that was clicked from the
    // record and hands it to SetDailyPair; for the other boxes daily stays empty.
    if (id == R::cbArcDay || id == R::cbArcAlarmD)
      daily = [this, id] { SetDailyPair(ctx_, ctx_.Part<RsNewCRecord>().Checked(id)); };
    bind_->Bind(b, id, daily);
  }
  // Code 13 is bound like the others but has no cell in the grid and is hidden.
  auto* doPP = new QCheckBox(sel);
  bind_->Bind(doPP, R::cbDoPP);
  doPP->hide();
  auto* report = new QToolButton(sel);
  sg->addWidget(report, 6, 1);
  bind_->Bind(report, R::sbReport, [this] { ReportFlagsClick(ctx_); });
  bind_->Bind(sel, R::pSelectArc);
  l->addWidget(sel);
  l->addWidget(BuildPasswords());

  auto* modem = new QGroupBox(panel);
  auto* mg = new QHBoxLayout(modem);
  auto* left = new QLabel(modem);
  auto* caption = new QLabel(modem);
  auto* brk = new QLineEdit(modem);
  brk->setMaximumWidth(60);
  caption->setBuddy(brk);
  auto* save = new QPushButton(modem);
  mg->addWidget(left);
  mg->addWidget(caption);
  mg->addWidget(brk);
  mg->addWidget(save);
  bind_->BindValue(left, R::curEdit_Break);
  bind_->BindValue(caption, R::lBreak);
  bind_->Bind(brk, R::Edit_Break);
  brk->setAccessibleName(rec.Caption(R::lBreak));
  bind_->Bind(save, R::saveBreak, [this] { SaveBreakClick(ctx_); });
  bind_->BindVisible(modem, R::pModWaitTM);
  l->addWidget(modem);

  auto* name = new QLabel(panel);
  name->setFont(Mono());
  bind_->BindValue(name, R::lNameCorr);
  l->addWidget(name);
  auto* grid = new QTableView(panel);
  grid->setObjectName(QStringLiteral("SG_ArcLG"));
  grid->setAccessibleName(QStringLiteral("Состояние опроса"));
  // The view uses the record's own grid as its model, so nothing is copied here and the grid must
  // outlive the view.
  grid->setModel(&rec.Grid(QStringLiteral("SG_ArcLG")));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(18);
  l->addWidget(grid, 1);
  RichEdit_Win = new QTextEdit(panel);
  RichEdit_Win->setReadOnly(true);
  RichEdit_Win->setFont(Mono());
  RichEdit_Win->setObjectName(QStringLiteral("RichEdit_Win"));
  RichEdit_Win->setAccessibleName(QStringLiteral("Журнал обмена"));
  RichEdit_Win->installEventFilter(this);
  // The log sits in a panel of its own, so that pEdit_Win can show or hide it as a whole without
  // touching the grid above it.
  auto* logPanel = new QWidget(panel);
  (new QVBoxLayout(logPanel))->addWidget(RichEdit_Win);
  logPanel->layout()->setContentsMargins(0, 0, 0, 0);
  bind_->BindVisible(logPanel, R::pEdit_Win);
  l->addWidget(logPanel, 1);
  bind_->BindVisible(panel, R::pWinPar);
  return panel;
}

// Writes through a cursor of its own at the end of the document, so the user's cursor and
// selection in the log are not used as the insertion point. The colour value is 0xRRGGBB, which
// fromRgb takes directly: Maroon, 0x800000, gives red 128, green 0, blue 0.
void TfRS_NewC::AddLogLine(const LogLine& line) {
  QTextCharFormat f;
  f.setForeground(QColor::fromRgb(quint32(line.colour)));
  QTextCursor c(RichEdit_Win->document());
  c.movePosition(QTextCursor::End);
  // A new block is begun only when there is text already, so the log does not start with a blank
  // line.
  if (!RichEdit_Win->document()->isEmpty()) c.insertBlock();
  c.insertText(line.text, f);
}

// Watches the device list, the password fields and the log. Escape closes the window from there
// whatever the widget itself would do with the key; returning true keeps the event from going
// further.
bool TfRS_NewC::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfRS_NewC::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) close();
  else QDialog::keyPressEvent(event);
}

// Closing by close() or the title bar is led through done(), so it gets the same clean-up as
// ending the dialog by its result.
void TfRS_NewC::closeEvent(QCloseEvent* event) {
  done(Rejected);
  QDialog::closeEvent(event);
}

// May be entered more than once during one closing, for example directly and then again from
// closeEvent. closed_ is set before the clean-up starts, so a nested call skips it and goes
// straight to QDialog::done.
void TfRS_NewC::done(int result) {
  if (!closed_) {
    closed_ = true;
    // A window closed within the first 50 ms must not run StartRS_NewC afterwards.
    tInit.stop();
    // The hook is emptied before CloseRS_NewC runs, so nothing called from there can close this
    // window again through it.
    ctx_.Part<params::CorrectHooks>().CloseRS_NewC = nullptr;
    CloseRS_NewC(ctx_);
  }
  QDialog::done(result);
}

void ShowRS_NewC(shell::AppContext& ctx, QWidget* owner) {
  QPointer<TfRS_NewC> w;
  shell::OpenModal(w, owner, ctx);
}

}  // namespace archives
