/*
 * Implements two modal dialogs around archive records and registers them by name for as long as a
 * RecordWindows object lives. One is a small menu that draws a graph of, or deletes, the record of
 * the current grid kind; the other lists the last records and can save them to a text file. Both
 * leave the work to polling functions that exchange data through parts of the application context.
 * The list window is built empty and filled by a one-shot timer shortly after it is created.
 */
#include "record_windows.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/bdmesk_state.h"
#include "params/correct_hooks.h"
#include "polling/arc_record_menu.h"
#include "polling/last_wr.h"
#include "shell/app_context.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/window_place.h"

namespace polling {
namespace {

// The caption doubles as the accessible name.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAccessibleName(caption);
  return b;
}

// The accessible name is the hint rather than the text, as the hint says more about the action.
QToolButton* Tool(QWidget* parent, const char* name, const QString& text, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setText(text);
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  return b;
}

// Pixel widths of the columns; the table below takes its full width from their sum, so the number
// of entries must match kLastWrCols.
constexpr int kColumnWidths[kLastWrCols] = {126, 175, 187};
constexpr int kInitMs = 50;

}  // namespace

TfSelBD_Baz::TfSelBD_Baz(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("TfSelBD_Baz");
  setWindowTitle(QStringLiteral(u"Запись архива"));
  // The wait panel below is sized from rect(), so the size has to be fixed before that.
  setFixedSize(200, 120);
  auto* layout = new QVBoxLayout(this);
  BitBtn_Graf = Button(this, "BitBtn_Graf", QStringLiteral(u"График"));
  BitBtn_DelRec = Button(this, "BitBtn_DelRec", QStringLiteral(u"Удалить запись"));
  BitBtn_Esc = Button(this, "BitBtn_Esc", QStringLiteral(u"Отмена"));
  for (QPushButton* b : {BitBtn_Graf, BitBtn_DelRec, BitBtn_Esc}) layout->addWidget(b);
  Panel_Wait = new QLabel(QStringLiteral(u"ОЖИДАЙТЕ"), this);
  Panel_Wait->setObjectName("Panel_Wait");
  Panel_Wait->setAlignment(Qt::AlignCenter);
  Panel_Wait->setAccessibleName(Panel_Wait->text());
  Panel_Wait->setStyleSheet(QStringLiteral("color: navy; font-weight: bold; background: palette(window);"));
  // The panel is kept out of the layout and laid over the full 200 by 120 area, hiding whatever is
  // under it once it is raised.
  Panel_Wait->setGeometry(rect());
  Panel_Wait->hide();
  // Read once here: the graph button is enabled for this kind, and its click uses the same value
  // even if the record changes meanwhile.
  const int kind = ctx.Part<database::BDmeskRecord>().BazKind;
  BitBtn_Graf->setEnabled(BazGraphEnabled(ctx, kind));
  connect(BitBtn_Graf, &QPushButton::clicked, this, [this, kind] {
    // The dialog closes after the graph call has returned.
    BazGraph(ctx_, kind);
    accept();
  });
  connect(BitBtn_DelRec, &QPushButton::clicked, this, &TfSelBD_Baz::DelRecClick);
  connect(BitBtn_Esc, &QPushButton::clicked, this, &QDialog::reject);
  shell::CenterOnScreen(this);
}

// Deletes the record while the window shows its wait notice. With the buttons hidden, nothing can
// be started a second time during the deletion.
void TfSelBD_Baz::DelRecClick() {
  for (QPushButton* b : {BitBtn_Graf, BitBtn_DelRec, BitBtn_Esc}) b->hide();
  Panel_Wait->show();
  Panel_Wait->raise();
  auto& rec = ctx_.Part<database::BDmeskRecord>();
  // HiddenGridKind carries the grid kind just while DelArcRec runs and goes back to 0 afterwards.
  // Show follows both changes so that the record's views take them up; an early return added in
  // between would leave the kind set.
  rec.HiddenGridKind = rec.BazKind;
  rec.Show();
  DelArcRec(ctx_, rec.BazKind);
  rec.HiddenGridKind = 0;
  rec.Show();
  accept();
}

TfLastWr::TfLastWr(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("TfLastWr");
  setWindowTitle(ctx.Part<LastWrState>().Caption);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral(u"ПОСЛЕДНИЕ ЗАПИСИ В АРХИВАХ"), this);
  title->setObjectName("Label_Title");
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
  title->setAccessibleName(title->text());
  layout->addWidget(title);
  l_nCorr = new QLabel(this);
  l_nCorr->setObjectName("l_nCorr");
  shell::ShowsValue(l_nCorr, QStringLiteral(u"Корректор"));
  l_nAdr = new QLabel(this);
  l_nAdr->setObjectName("l_nAdr");
  shell::ShowsValue(l_nAdr, QStringLiteral(u"Владелец"));
  layout->addWidget(l_nCorr);
  layout->addWidget(l_nAdr);
  sgLastWR = new QTableWidget(kLastWrRows, kLastWrCols, this);
  sgLastWR->setObjectName("sgLastWR");
  sgLastWR->setAccessibleName(title->text());
  sgLastWR->horizontalHeader()->hide();
  sgLastWR->verticalHeader()->hide();
  sgLastWR->setEditTriggers(QAbstractItemView::NoEditTriggers);
  int width = 0;
  for (int c = 0; c < kLastWrCols; ++c) {
    sgLastWR->setColumnWidth(c, kColumnWidths[c]);
    width += kColumnWidths[c];
  }
  // Sized to fit all cells: 126 + 175 + 187 gives 488, plus 4 makes a width of 492. The height is
  // worked out the same way from the row count and the default row height.
  sgLastWR->setFixedSize(width + 4, kLastWrRows * sgLastWR->verticalHeader()->defaultSectionSize() + 4);
  // Hidden until tmInitTimer has put the data in, so no empty grid is seen.
  sgLastWR->hide();
  layout->addWidget(sgLastWR);
  auto* buttons = new QHBoxLayout;
  ToolButton_Save = Tool(this, "ToolButton_Save", QStringLiteral(u"Сохранить"), QStringLiteral(u"Сохранить во внешнем файле *.txt"));
  ToolButton_Exit = Tool(this, "ToolButton_Exit", QStringLiteral(u"Выход"), QStringLiteral(u"Выход"));
  buttons->addWidget(ToolButton_Save);
  buttons->addStretch(1);
  buttons->addWidget(ToolButton_Exit);
  layout->addLayout(buttons);
  // Makes the dialog follow its content, so it grows by itself when the table appears.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(ToolButton_Save, &QToolButton::clicked, this, &TfLastWr::SaveClick);
  connect(ToolButton_Exit, &QToolButton::clicked, this, &QDialog::reject);
  tmInit = new QTimer(this);
  tmInit->setObjectName("tmInit");
  tmInit->setSingleShot(true);
  tmInit->setInterval(kInitMs);
  connect(tmInit, &QTimer::timeout, this, &TfLastWr::tmInitTimer);
  // Placed at the stored left edge and the top of the screen, before the timer starts.
  move(ctx.shell.FormLeft, 0);
  tmInit->start();
}

// FillLastWr has to come first, since everything below is copied from the state it fills. The
// title is set again because the constructor took it before the fill.
void TfLastWr::tmInitTimer() {
  FillLastWr(ctx_);
  const LastWrState& st = ctx_.Part<LastWrState>();
  setWindowTitle(st.Caption);
  l_nCorr->setText(st.l_nCorr);
  l_nAdr->setText(st.l_nAdr);
  for (int r = 0; r < kLastWrRows; ++r)
    for (int c = 0; c < kLastWrCols; ++c) sgLastWR->setItem(r, c, new QTableWidgetItem(st.sgLastWR[r][c]));
  sgLastWR->show();
}

void TfLastWr::SaveClick() {
  const auto& ask = ctx_.Part<params::CorrectHooks>().AskFile;
  // Without a file dialog hook there is no name to save under, so the click does nothing.
  if (!ask) return;
  // The hook is offered the Text folder and a suggested name, and its answer goes straight to
  // SaveLastWr.
  SaveLastWr(ctx_, ask(params::FileAsk{true, QStringLiteral(u"Файл в формате (*.txt)|*.txt"),
                                       ctx_.Path(QStringLiteral("Text\\")), LastWrFileName(ctx_)}));
}

void TfLastWr::keyReleaseEvent(QKeyEvent* event) {
  // Escape leaves with the same result as ToolButton_Exit.
  if (event->key() == Qt::Key_Escape) reject();
  else QDialog::keyReleaseEvent(event);
}

// The base class receives both names with their openers. The openers keep a reference to the
// context, which must therefore outlive this object, and they ignore the mode number.
RecordWindows::RecordWindows(shell::AppContext& ctx)
    : FormOpenerScope(ctx, {{QStringLiteral("TfSelBD_Baz"),
                             [&ctx](int) {
                               QPointer<TfSelBD_Baz> w;
                               shell::OpenModal(w, shell::OwnerWindow(), ctx);
                             }},
                            {QStringLiteral("TfLastWr"), [&ctx](int) {
                               QPointer<TfLastWr> w;
                               shell::OpenModal(w, shell::OwnerWindow(), ctx);
                             }}}) {}

}  // namespace polling
