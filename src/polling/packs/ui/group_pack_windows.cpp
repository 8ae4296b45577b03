/*
 * Puts the saving and opening of device packs behind two dialogs. The first asks for one device or
 * a group and starts the matching routine. The second works on the shared GroupPackState: after
 * Init a save starts by itself, while an open waits for a folder, ticks and the open button. From
 * then on the timer calls Step until the run reports no more work. The exit button and Escape both
 * end in done, which closes the run.
 */
#include "group_pack_windows.h"

#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "polling/console_hooks.h"
#include "polling/packs/group_pack_run.h"
#include "polling/ui/coloured_log_view.h"
#include "shell/app_context.h"
#include "shell/form_modes.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"

namespace polling {
namespace {

// Pause in milliseconds between two steps, and also the delay before Init.
constexpr int kStepMs = 50;
constexpr int kWidth = 750, kHeight = 590;

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAccessibleName(caption);
  return b;
}

}  // namespace

TfSelect_C_Gr::TfSelect_C_Gr(shell::AppContext& ctx, quint8 kind, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TfSelect_C_Gr"));
  setWindowTitle(kind == 1 ? QStringLiteral(u"Сохранить *.qbd") : QStringLiteral(u"Открыть *.qbd"));
  auto* layout = new QHBoxLayout(this);
  BitBtn_OneCor = Button(QStringLiteral("BitBtn_OneCor"), QStringLiteral(u"ОДИН ПРИБОР"), this);
  BitBtn_Group = Button(QStringLiteral("BitBtn_Group"), QStringLiteral(u"ГРУППА ПРИБОРОВ"), this);
  layout->addWidget(BitBtn_OneCor);
  layout->addWidget(BitBtn_Group);
  // The choice window is hidden before the routine starts, and accept() comes after it returns;
  // exec() therefore comes back to the opener only when the routine is over.
  connect(BitBtn_OneCor, &QPushButton::clicked, this, [this, &ctx, kind] {
    hide();
    SelectOnePack(ctx, kind);
    accept();
  });
  connect(BitBtn_Group, &QPushButton::clicked, this, [this, &ctx, kind] {
    hide();
    SelectGroupPack(ctx, kind);
    accept();
  });
}

// Builds the same widgets for both kinds. For kind 1 the folder panel and the open button are
// hidden, not left out, so their pointers are valid in either case.
TfWrRd_Gr::TfWrRd_Gr(shell::AppContext& ctx, quint8 kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx), kind_(kind) {
  setObjectName(QStringLiteral("TfWrRd_Gr"));
  setWindowTitle(kind == 1 ? QStringLiteral(u"Группа - cохранить *.qbd") : QStringLiteral(u"Группа - открыть *.qbd"));
  setAccessibleName(windowTitle());
  move(ctx.shell.FormLeft, 0);
  resize(kWidth, kHeight);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(windowTitle(), this);
  title->setObjectName(QStringLiteral("Label_Caption"));
  title->setAccessibleName(windowTitle());
  layout->addWidget(title);

  Panel_Dir = new QWidget(this);
  Panel_Dir->setObjectName(QStringLiteral("Panel_Dir"));
  auto* panel = new QVBoxLayout(Panel_Dir);
  Edit_Dir = new QLineEdit(Panel_Dir);
  Edit_Dir->setObjectName(QStringLiteral("Edit_Dir"));
  Edit_Dir->setReadOnly(true);
  Edit_Dir->setAccessibleName(QStringLiteral(u"Директория"));
  dirs_ = new QFileSystemModel(this);
  dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  dirs_->setRootPath(QDir::rootPath());
  DirectoryTree = new QTreeView(Panel_Dir);
  DirectoryTree->setObjectName(QStringLiteral("DirectoryTree"));
  DirectoryTree->setAccessibleName(QStringLiteral(u"Директория"));
  DirectoryTree->setModel(dirs_);
  for (int c = 1; c < dirs_->columnCount(); ++c) DirectoryTree->hideColumn(c);
  CheckListBox_Files = new QListWidget(Panel_Dir);
  CheckListBox_Files->setObjectName(QStringLiteral("CheckListBox_Files"));
  CheckListBox_Files->setAccessibleName(QStringLiteral(u"Файлы *.qbd"));
  auto* lists = new QHBoxLayout;
  lists->addWidget(DirectoryTree, 1);
  lists->addWidget(CheckListBox_Files, 1);
  panel->addWidget(Edit_Dir);
  panel->addLayout(lists);
  layout->addWidget(Panel_Dir, 1);
  Panel_Dir->setVisible(kind == 2);

  winStep = MakeLogEdit(this, QStringLiteral("winStep"), QStringLiteral(u"Протокол"));
  layout->addWidget(winStep, 2);
  auto* buttons = new QHBoxLayout;
  BitBtn_Open = Button(QStringLiteral("BitBtn_Open"), QStringLiteral(u"Открыть"), this);
  BitBtn_Open->setVisible(kind == 2);
  BitBtn_Exit = Button(QStringLiteral("BitBtn_Exit"), QStringLiteral(u"Выход"), this);
  buttons->addWidget(BitBtn_Open);
  buttons->addStretch();
  buttons->addWidget(BitBtn_Exit);
  layout->addLayout(buttons);

  tStepGr = new QTimer(this);
  tStepGr->setObjectName(kind == 1 ? QStringLiteral("tStepWrGr") : QStringLiteral("tStepRdGr"));
  tStepGr->setInterval(kStepMs);
  connect(tStepGr, &QTimer::timeout, this, &TfWrRd_Gr::Step);
  connect(DirectoryTree, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { ShowFolder(dirs_->filePath(index)); });
  // Row N of the list stands for entry N of PackTicked, because ShowFolder adds the names in
  // PackNames order; sorting the list would break this. The bounds check drops a row without an
  // entry.
  connect(CheckListBox_Files, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    auto& ticked = ctx_.Part<GroupPackState>().PackTicked;
    const int row = CheckListBox_Files->row(item);
    if (row >= 0 && row < ticked.size()) ticked[row] = item->checkState() == Qt::Checked;
  });
  connect(BitBtn_Open, &QPushButton::clicked, this, [this] {
    // On false the panel stays for another choice and no step is scheduled.
    if (!StartGroupOpen(ctx_)) return;
    Panel_Dir->hide();
    tStepGr->start();
  });
  connect(BitBtn_Exit, &QPushButton::clicked, this, &QDialog::accept);
  // Init waits for the event loop, so the window is shown before the work begins. With the window
  // as context, the call is dropped if the window is destroyed first.
  QTimer::singleShot(kStepMs, this, &TfWrRd_Gr::Init);
}

void TfWrRd_Gr::Init() {
  InitWrRdGr(ctx_, kind_);
  FollowColouredLog(winStep, ctx_.Part<GroupPackState>().winStep);
  if (kind_ == 2) {
    ShowFolder(ctx_.Part<GroupPackState>().PackFolder);
    return;
  }
  if (StartGroupSave(ctx_)) tStepGr->start();
}

// Displays PackFolder as it stands after ShowPackFolder, not the argument; in the call from Init
// the argument is that same PackFolder. Setting the tree's current index does not emit clicked, so
// this does not call itself again.
void TfWrRd_Gr::ShowFolder(const QString& folder) {
  ShowPackFolder(ctx_, folder);
  const GroupPackState& g = ctx_.Part<GroupPackState>();
  Edit_Dir->setText(g.PackFolder);
  DirectoryTree->setCurrentIndex(dirs_->index(g.PackFolder));
  // Filling the list would otherwise emit itemChanged and write to PackTicked row by row. As the
  // handler is silent here, the ticks shown agree with PackTicked only if ShowPackFolder has
  // marked each name as ticked.
  QSignalBlocker block(CheckListBox_Files);
  CheckListBox_Files->clear();
  for (const QString& name : g.PackNames) {
    auto* item = new QListWidgetItem(name, CheckListBox_Files);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
}

void TfWrRd_Gr::Step() {
  // The timer rests during the step, so a slow step, or one that runs an event loop, is not
  // entered a second time by a timeout.
  tStepGr->stop();
  const bool more = kind_ == 1 ? StepWrGr(ctx_) : StepRdGr(ctx_);
  if (more) tStepGr->start();
}

// F10 and Space only ask the run to stop and leave the window open with its log; Escape asks for
// the stop and closes as well.
void TfWrRd_Gr::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_F10:
    case Qt::Key_Space: StopWrRdGr(ctx_); return;
    case Qt::Key_Escape:
      StopWrRdGr(ctx_);
      accept();
      return;
    default: QDialog::keyPressEvent(event);
  }
}

// accept() and reject() both arrive here. The timer is stopped first, so that no timeout can start
// a step after CloseWrRdGr.
void TfWrRd_Gr::done(int result) {
  tStepGr->stop();
  CloseWrRdGr(ctx_);
  QDialog::done(result);
}

void RegisterGroupPackWindows(shell::AppContext& ctx) {
  auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
  // exec() blocks until the window closes, so the window can live on the stack. The slots keep a
  // reference to ctx, which must outlive them.
  openers.insert(QStringLiteral("TfSelect_C_Gr"), [&ctx](int kind) {
    TfSelect_C_Gr window(ctx, static_cast<quint8>(kind), shell::OwnerWindow());
    window.exec();
  });
  openers.insert(QStringLiteral("TfWrRd_Gr"), [&ctx](int kind) {
    TfWrRd_Gr window(ctx, static_cast<quint8>(kind), shell::OwnerWindow());
    window.exec();
  });
  ctx.Part<ConsoleHooks>().ShowWrRd_Gr = [&ctx](int packMode, int kind) {
    // An opener takes a single number, here the kind, so packMode travels through FormModes and
    // has to be set before the window opens.
    ctx.Part<shell::FormModes>().ModeGrFile = static_cast<quint8>(packMode);
    ctx.ui().OpenWindow(QStringLiteral("TfWrRd_Gr"), kind);
  };
}

}  // namespace polling
