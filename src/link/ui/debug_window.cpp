/*
 * Builds the debugger dialog as a view of the DebugLog record, which holds the captions, the
 * switches and the lines of both logs. RecordBinder ties the controls to the record, and the
 * window keeps no log data beyond what its text boxes display. Lines already in the record are
 * copied in at construction; later ones arrive through LinesAdded, and Cleared empties a box. The
 * key-dump controls call out through KeyDumpHooks.
 */
#include "debug_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "link/debug_log.h"
#include "link/handlers.h"
#include "link/key_dump_hooks.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace devlink {

TDebug_RS::TDebug_RS(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  using D = DebugLog;
  D& log = ctx_.Part<D>();
  setObjectName("TDebug_RS");
  setWindowTitle(log.Caption(D::TDebug_RS));
  setWindowState(Qt::WindowMaximized);
  auto* bind = new shell::RecordBinder(log, this);

  auto* top = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  top->setMenuBar(menu);
  auto* clear = menu->addAction(QString());
  bind->Bind(clear, D::N2);
  // Clears the record, not the text boxes; these follow through the Cleared signal connected at
  // the end.
  connect(clear, &QAction::triggered, this, [&log] {
    log.Clear(D::Memo1);
    log.Clear(D::Memo2);
  });
  auto* exit = menu->addAction(QString());
  bind->Bind(exit, D::N1);
  connect(exit, &QAction::triggered, this, &QDialog::reject);

  auto* heading = new QLabel(this);
  bind->Bind(heading, D::Label3);
  heading->setAlignment(Qt::AlignCenter);
  heading->setAutoFillBackground(true);
  heading->setStyleSheet(QStringLiteral("background-color: #C0DCC0; font-weight: bold; padding: 4px;"));
  top->addWidget(heading);

  auto* settings = new QGroupBox(this);
  bind->Bind(settings, D::GroupBox1);
  auto* rows = new QVBoxLayout(settings);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  // This helper and the two after it capture row by reference, so they add to whichever row is
  // current; once row is reassigned below, the same calls fill the second line.
  auto box = [&](D::Id id, std::function<void()> clicked = {}) {
    auto* c = new QCheckBox(settings);
    bind->Bind(c, id, std::move(clicked));
    row->addWidget(c);
  };
  auto edit = [&](D::Id id, const QString& name) {
    auto* e = new QLineEdit(settings);
    e->setMaximumWidth(60);
    bind->Bind(e, id);
    e->setAccessibleName(name);
    row->addWidget(e);
  };
  auto label = [&](D::Id id) {
    auto* l = new QLabel(settings);
    bind->Bind(l, id);
    row->addWidget(l);
  };
  label(D::Label1);
  for (D::Id id : {D::CheckBox1, D::CheckBox2, D::CheckBox3}) box(id);
  row->addSpacing(16);
  label(D::Label2);
  for (D::Id id : {D::CheckBox4, D::CheckBox5, D::CheckBox6}) box(id);
  row->addStretch(1);
  row = new QHBoxLayout;
  rows->addLayout(row);
  box(D::CheckBox9);
  edit(D::Edit3, QStringLiteral(u"байт в строке"));
  row->addSpacing(16);
  edit(D::Edit1, QStringLiteral(u"первый блок"));
  edit(D::Edit2, QStringLiteral(u"последний блок"));
  const KeyDumpHooks& dump = ctx_.Part<KeyDumpHooks>();
  // Filled() is asked just once, here. The hooks must therefore be set before this window is
  // built, or the record keeps these five controls disabled.
  for (D::Id id : {D::CheckBox7, D::Button1, D::Button2, D::Edit1, D::Edit2}) log.SetEnabled(id, dump.Filled());
  box(D::CheckBox7, [&dump, &log] { Call(dump.SetInvert, log.Checked(D::CheckBox7)); });
  // Pointers to the hook slots are kept rather than copies, so a click calls what the slot holds
  // at that time.
  for (auto [id, slot] : {std::pair{D::Button1, &dump.Start}, std::pair{D::Button2, &dump.Stop}}) {
    auto* p = new QPushButton(settings);
    // In a dialog a push button is an auto-default one, and Enter in one of the number fields
    // could press it and start or stop the dump.
    p->setAutoDefault(false);
    bind->Bind(p, id, [slot = slot] { Call(*slot); });
    row->addWidget(p);
  }
  row->addStretch(1);
  top->addWidget(settings);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName("Splitter1");
  auto memo = [&](D::Id group, const char* name) {
    auto* g = new QGroupBox(split);
    bind->Bind(g, group);
    auto* lay = new QVBoxLayout(g);
    auto* m = new QPlainTextEdit(g);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    // Without wrapping, each log line stays on one row and long ones scroll sideways.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    m->setFont(mono);
    m->setAccessibleName(log.Caption(group));
    lay->addWidget(m);
    split->addWidget(g);
    return m;
  };
  memo1_ = memo(D::GroupBox2, "Memo1");
  memo2_ = memo(D::GroupBox3, "Memo2");
  split->setStretchFactor(1, 2);
  top->addWidget(split, 1);

  for (int m : {int(D::Memo1), int(D::Memo2)})
    for (const QString& line : log.Lines(D::Memo(m))) Memo(m)->appendPlainText(line);
  // The signal has to come after the lines are in the record, with count no larger than their
  // number: with 10 lines and a count of 3, rows 7, 8 and 9 are appended.
  connect(&log, &D::LinesAdded, this, [this, &log](int m, int count) {
    const QStringList& lines = log.Lines(D::Memo(m));
    for (qsizetype i = lines.size() - count; i < lines.size(); ++i) Memo(m)->appendPlainText(lines[i]);
  });
  connect(&log, &D::Cleared, this, [this](int m) { Memo(m)->clear(); });
}

// Any number other than Memo1 selects the second box.
QPlainTextEdit* TDebug_RS::Memo(int memo) const { return memo == DebugLog::Memo1 ? memo1_ : memo2_; }

}  // namespace devlink
