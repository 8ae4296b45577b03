/*
 * Builds the modem test dialog and keeps it in step with the ModemTest part of the application
 * context, which holds the lines of both directions, the command table and the view settings.
 * Buttons and menu entries hand the context to the modem test core, and a 100 ms timer copies the
 * state of the part back into the widgets. Text typed into the command table stays in the widget
 * until TakeGrid stores it, so the handlers that use the table call TakeGrid first. Destroying the
 * window closes the test.
 */
#include "modem_test_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "archives/common/lang_text.h"
#include "polling/modem_test.h"
#include "shell/app_context.h"

namespace polling {
namespace {

QPlainTextEdit* View(const QString& name, const QString& caption, QWidget* parent) {
  auto* v = new QPlainTextEdit(parent);
  v->setObjectName(name);
  // Read-only, because Refresh replaces the whole text from the stored lines and typed text would
  // be lost.
  v->setReadOnly(true);
  v->setAccessibleName(caption);
  return v;
}

// The three check boxes of a direction bound to its view settings.
void ViewBoxes(QGridLayout* grid, int row, ModemTestView& view, int lang, QWidget* parent) {
  using archives::LangText;
  // Pairs a caption in three languages with a pointer to the flag it controls, so one loop serves
  // the settings of either direction.
  struct Box {
    const char* ua;
    const char* ru;
    const char* en;
    bool ModemTestView::*flag;
  } boxes[] = {{"формат \"HEX\"", "формат \"HEX\"", "format \"HEX\"", &ModemTestView::hex},
               {"Символи", "Символы", "Symbols", &ModemTestView::symbols},
               {"Час", "Время", "Time", &ModemTestView::time}};
  int col = 0;
  for (const Box& b : boxes) {
    auto* c = new QCheckBox(LangText(lang, b.ua, b.ru, b.en), parent);
    // The stored state is set before the signal is connected, so building the window does not
    // write the flag back.
    c->setChecked(view.*b.flag);
    // The view is captured by reference and must outlive the check box; here it belongs to the
    // ModemTest part. The member pointer is copied, because the table of boxes is gone once this
    // function returns.
    QObject::connect(c, &QCheckBox::toggled, parent, [&view, flag = b.flag](bool on) { view.*flag = on; });
    grid->addWidget(c, row, col++);
  }
}

}  // namespace

TfTesMod::TfTesMod(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  using archives::LangText;
  const int lang = ctx.shell.LangUI;
  auto& t = ctx.Part<ModemTest>();
  setObjectName(QStringLiteral("fTesMod"));
  setWindowTitle(LangText(lang, "ІНІЦІАЛІЗАЦІЯ МОДЕМУ", "ИНИЦИАЛИЗАЦИЯ МОДЕМА", "MODEM INITIALIZATION"));
  auto* menu = new QMenuBar(this);
  QAction* clear = menu->addAction(LangText(lang, "ОЧИЩЕННЯ ВІКОН ПЕРЕГЛЯДУ", "ОЧИСТКА ОКОН ПРОСМОТРА", "CLEAR VIEWS"));
  QAction* init = menu->addAction(LangText(lang, "ІНІЦІАЛІЗАЦІЯ RS-232", "ИНИЦИАЛИЗАЦИЯ RS-232", "RS-232 INITIALIZATION"));
  QAction* settings = menu->addAction(LangText(lang, "НАЛАШТУВАННЯ", "УСТАНОВКИ", "SETTINGS"));
  QAction* exit = menu->addAction(LangText(lang, "ВИХІД", "ВЫХОД", "EXIT"));
  auto* grid = new QGridLayout(this);
  grid->setMenuBar(menu);

  auto* send = new QGroupBox(LangText(lang, "ПЕРЕДАЧА", "ПЕРЕДАЧА", "TRANSMISSION"), this);
  auto* sg = new QGridLayout(send);
  Edit_ATcom = new QLineEdit(send);
  Edit_Sim = new QLineEdit(send);
  Edit_Hex = new QLineEdit(send);
  // Ties an edit field to its button and to the core function that sends its text; a further way
  // of sending needs one more row here.
  struct Field {
    QLineEdit* edit;
    const char* name;
    const char* button;
    void (*send)(shell::AppContext&, const QString&);
  } fields[] = {{Edit_ATcom, "Edit_ATcom", "AT", SendAtField},
                {Edit_Sim, "Edit_Sim", "СИМ", SendSimField},
                {Edit_Hex, "Edit_Hex", "HEX", SendHexField}};
  int row = 0;
  for (const Field& f : fields) {
    f.edit->setObjectName(QString::fromLatin1(f.name));
    // The caption is decoded as UTF-8 because one of them is Cyrillic, while the object names are
    // plain ASCII.
    auto* b = new QPushButton(QString::fromUtf8(f.button), send);
    f.edit->setAccessibleName(b->text());
    // The row is captured by value, since the fields array ends with the constructor while the
    // button can be clicked long after.
    connect(b, &QPushButton::clicked, this, [this, f] { f.send(ctx_, f.edit->text()); });
    sg->addWidget(b, row, 0);
    sg->addWidget(f.edit, row++, 1, 1, 2);
  }
  // The three fields have taken rows 0 to 2, so the check boxes land in row 3 and the view below
  // them in row 4.
  ViewBoxes(sg, row++, t.Memo_Write, lang, send);
  Memo_Write = View(QStringLiteral("Memo_Write"), send->title(), send);
  sg->addWidget(Memo_Write, row, 0, 1, 3);

  auto* recv = new QGroupBox(LangText(lang, "ПРИЙОМ", "ПРИЕМ", "RECEPTION"), this);
  auto* rg = new QGridLayout(recv);
  ViewBoxes(rg, 0, t.Memo_Read, lang, recv);
  Memo_Read = View(QStringLiteral("Memo_Read"), recv->title(), recv);
  rg->addWidget(Memo_Read, 1, 0, 1, 3);

  StringGrid_ATcom = new QTableWidget(0, 3, this);
  StringGrid_ATcom->setObjectName(QStringLiteral("StringGrid_ATcom"));
  StringGrid_ATcom->setHorizontalHeaderLabels({LangText(lang, "Пуск", "Пуск", "Start"), LangText(lang, "Команда", "Команда", "Command"),
                                               LangText(lang, "Примітка", "Примечание", "Note")});
  StringGrid_ATcom->setAccessibleName(LangText(lang, "AT команди", "AT команды", "AT commands"));
  // Column 0 is narrow because it shows just the start mark; the command and the note get the
  // rest.
  for (int c = 0; c < 3; ++c) StringGrid_ATcom->setColumnWidth(c, std::array{36, 184, 611}[c]);
  auto* save = new QPushButton(LangText(lang, "Зберегти", "Сохранить", "Save"), this);
  auto* add = new QPushButton(LangText(lang, "Додати", "Добавить", "Add"), this);

  grid->addWidget(send, 0, 0);
  grid->addWidget(recv, 0, 1);
  grid->addWidget(StringGrid_ATcom, 1, 0, 1, 2);
  grid->addWidget(save, 2, 0);
  grid->addWidget(add, 2, 1);
  resize(900, 600);

  // Empties the stored lines and leaves the views alone; the next Refresh sees the changed line
  // count and clears them.
  connect(clear, &QAction::triggered, this, [this] {
    auto& m = ctx_.Part<ModemTest>();
    m.Memo_Write.lines.clear();
    m.Memo_Read.lines.clear();
  });
  connect(init, &QAction::triggered, this, [this] { ModemTestPortSetUp(ctx_); });
  connect(settings, &QAction::triggered, this, [this] { ModemTestSettings(ctx_); });
  connect(exit, &QAction::triggered, this, &QDialog::accept);
  connect(save, &QPushButton::clicked, this, [this] {
    TakeGrid();
    SaveAtCommands(ctx_);
  });
  // The typed text has to be stored before the row is added, because ShowGrid rebuilds the cells
  // from the part and would otherwise wipe unsaved edits.
  connect(add, &QPushButton::clicked, this, [this] {
    TakeGrid();
    AddAtCommandRow(ctx_);
    ShowGrid();
  });
  // Column 0 works as a start button for its row; clicks on the command or the note are left to
  // editing. TakeGrid runs first so that the part holds the command as it stands on screen.
  connect(StringGrid_ATcom, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (c != 0) return;
    TakeGrid();
    StartGridCommand(ctx_, r);
  });

  // The hints name what each part holds or does.
  if (ModemTestHintsOn(ctx)) {
    const std::pair<QWidget*, QString> hints[] = {{Memo_Write, send->title()},
                                                  {Memo_Read, recv->title()},
                                                  {StringGrid_ATcom, StringGrid_ATcom->accessibleName()},
                                                  {save, save->text()},
                                                  {add, add->text()}};
    for (const auto& [w, hint] : hints) w->setToolTip(hint);
  }

  // Loading comes before ShowGrid, which reads its rows from the part.
  LoadAtCommands(ctx);
  ShowGrid();
  connect(&refresh_, &QTimer::timeout, this, &TfTesMod::Refresh);
  refresh_.start(100);
}

// Placed in the destructor, so the test is closed whichever way the dialog was left.
TfTesMod::~TfTesMod() { CloseModemTest(ctx_); }

void TfTesMod::ShowGrid() {
  const auto& t = ctx_.Part<ModemTest>();
  // Keeps the table from sending its own signals while the cells are replaced.
  const QSignalBlocker block(StringGrid_ATcom);
  StringGrid_ATcom->setRowCount(int(t.StringGrid_ATcom.size()));
  for (int r = 0; r < t.StringGrid_ATcom.size(); ++r) {
    // value(r) gives a default, shown as an empty mark, when the started list is shorter than the
    // table. The table takes ownership of the new item and deletes the one it replaces.
    StringGrid_ATcom->setItem(r, 0, new QTableWidgetItem(t.started.value(r) ? StringGrid_ATcom->horizontalHeaderItem(0)->text() : QString()));
    StringGrid_ATcom->setItem(r, 1, new QTableWidgetItem(t.StringGrid_ATcom[r].command));
    StringGrid_ATcom->setItem(r, 2, new QTableWidgetItem(t.StringGrid_ATcom[r].note));
  }
}

// Copies commands and notes from the widget into the part. Column 0 is left out, as it is derived
// from the started list.
void TfTesMod::TakeGrid() {
  auto& t = ctx_.Part<ModemTest>();
  // Both bounds are checked, so a row that exists on one side alone is skipped.
  for (int r = 0; r < StringGrid_ATcom->rowCount() && r < t.StringGrid_ATcom.size(); ++r) {
    // A cell without an item reads as empty text.
    const auto text = [&](int c) { return StringGrid_ATcom->item(r, c) ? StringGrid_ATcom->item(r, c)->text() : QString(); };
    t.StringGrid_ATcom[r] = {text(1), text(2)};
  }
}

void TfTesMod::Refresh() {
  const auto& t = ctx_.Part<ModemTest>();
  StringGrid_ATcom->setEnabled(t.gridEnabled);
  // Marks are updated in place rather than through ShowGrid, so text being typed in the other
  // columns survives the timer.
  for (int r = 0; r < StringGrid_ATcom->rowCount() && r < t.started.size(); ++r)
    if (auto* item = StringGrid_ATcom->item(r, 0))
      item->setText(t.started[r] ? StringGrid_ATcom->horizontalHeaderItem(0)->text() : QString());
  // Rewrites a view when the line count differs from the one last shown, which leaves scrolling
  // and selection alone between changes. The counters start at -1, so the first pass with 0 lines
  // still writes; when 5 lines follow, 5 differs from 0 and the text is set, and the next tick
  // finds 5 equal to 5 and returns.
  const auto show = [](QPlainTextEdit* v, const QStringList& lines, int& shown) {
    if (shown == lines.size()) return;
    v->setPlainText(lines.join(u'\n'));
    shown = int(lines.size());
  };
  show(Memo_Write, t.Memo_Write.lines, shownWrite_);
  show(Memo_Read, t.Memo_Read.lines, shownRead_);
}

}  // namespace polling
