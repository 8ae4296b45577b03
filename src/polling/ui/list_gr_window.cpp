/*
 * Lets the user pick a device line of a group and act on it. The ListGrRecord part holds the
 * shared state: the buttons, both logs, the progress and the caret line. A timer starts ListGrInit
 * once the event loop runs, and the logs and the progress bar follow the record by signals. Mouse
 * and key events go through eventFilter, which stores the caret line before it calls the functions
 * that work on the selection.
 */
#include "list_gr_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "coloured_log_view.h"
#include "polling/group_lists.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace polling {
namespace {

using L = ListGrRecord;
constexpr int kInitMs = 50;

}  // namespace

TfListGr::TfListGr(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  auto& rec = ctx.Part<L>();
  auto* bind = new shell::RecordBinder(rec, this);
  bind->BindWindow(this, L::TfListGr);
  setObjectName(QStringLiteral("TfListGr"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QToolBar(this);
  // Save and last record leave the window open, poll closes it only when ListGrPoll returns true,
  // and exit always closes it.
  const std::pair<L::Id, std::function<void()>> actions[] = {
      {L::tbFile, [this] { ListGrSave(ctx_); }},
      {L::TB_SelCor, [this] { if (ListGrPoll(ctx_)) accept(); }},
      {L::ToolButton6, [this] { ListGrLastWr(ctx_); }},
      {L::tbExit, [this] { accept(); }},
  };
  for (const auto& [id, action] : actions) {
    auto* b = new QToolButton(bar);
    bind->Bind(b, id, action);
    bar->addWidget(b);
  }
  layout->addWidget(bar);
  QTextEdit* banner = MakeLogEdit(this, QStringLiteral("Banner"), QStringLiteral("Перечень группы"));
  banner->setFixedHeight(60);
  FollowColouredLog(banner, rec.Banner);
  layout->addWidget(banner);
  wListGr_ = MakeLogEdit(this, QStringLiteral("wListGr"), QStringLiteral("Перечень группы"));
  wListGr_->setToolTip(QStringLiteral("Правая кнопка мышки вызывает выпадающее меню..."));
  FollowColouredLog(wListGr_, rec.wListGr);
  // A QTextEdit gets mouse events on its viewport but key events on itself, so the filter is
  // needed on both.
  wListGr_->viewport()->installEventFilter(this);
  wListGr_->installEventFilter(this);
  layout->addWidget(wListGr_, 1);
  auto* progress = new QProgressBar(this);
  progress->setObjectName(QStringLiteral("ProgressBar1"));
  progress->setAccessibleName(QStringLiteral("ProgressBar1"));
  connect(&rec, &L::Changed, progress, [progress, &rec](int id) {
    // Changed reports every id of the record; only the one of the progress bar matters here.
    if (id != L::ProgressBar1) return;
    progress->setValue(int(rec.Value(L::ProgressBar1)));
    progress->setVisible(rec.Visible(L::ProgressBar1));
  });
  layout->addWidget(progress);

  // A parent 700 high gives 690, a parent 200 high gives 190 and is raised to 300, and without a
  // parent the height is 500.
  const int height = parent ? parent->height() - 10 : 500;
  setGeometry(ctx.shell.FormLeft, 0, 690, qMax(300, height));
  tInit.setObjectName(QStringLiteral("tInit"));
  tInit.setInterval(kInitMs);
  tInit.setSingleShot(true);
  connect(&tInit, &QTimer::timeout, this, [this] { ListGrInit(ctx_); });
  tInit.start();
}

// Stores the caret's line, counted from 0, in the record and highlights it. AppendLogLine starts a
// block for each new line, so the block number serves as the line number.
void TfListGr::TakeCaret() {
  ctx_.Part<L>().CaretLine = wListGr_->textCursor().blockNumber();
  QTextEdit::ExtraSelection whole;
  whole.cursor = wListGr_->textCursor();
  // Without a selection the full-width format covers just the caret's line; the copy is cleared,
  // so the user's own selection stays.
  whole.cursor.clearSelection();
  whole.format.setProperty(QTextFormat::FullWidthSelection, true);
  whole.format.setBackground(palette().highlight());
  whole.format.setForeground(palette().highlightedText());
  wListGr_->setExtraSelections({whole});
}

bool TfListGr::eventFilter(QObject* watched, QEvent* event) {
  auto& rec = ctx_.Part<L>();
  if (watched == wListGr_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The caret is set to the clicked point first, because a right click does not move it by
    // itself and the menu would otherwise work on the line chosen before.
    wListGr_->setTextCursor(wListGr_->cursorForPosition(mouse->position().toPoint()));
    TakeCaret();
    if (mouse->button() == Qt::LeftButton) SelectListLine(ctx_, rec.CaretLine);
    else if (mouse->button() == Qt::RightButton && ListGrMenu(ctx_)) accept();
  } else if (watched == wListGr_ && event->type() == QEvent::KeyRelease) {
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) reject();
    else {
      // By the time a key is released the edit has handled the press, so after an arrow key the
      // caret is already on the new line.
      TakeCaret();
      SelectListLine(ctx_, rec.CaretLine);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfListGr::done(int result) {
  // Both accept and reject end in done, so the stop flag is set however the window is closed, and
  // before exec returns.
  ctx_.Part<L>().GrListStop = 1;
  QDialog::done(result);
}

}  // namespace polling
