/*
 * Shows MaskAlRecord as a frameless dialog and passes its buttons to MaskAlContinue and
 * MaskAlCancel. The record holds the state and the window binds widgets to it, closing when the
 * record sends CloseRequested. Initialisation is put off by a short delay after construction. The
 * window is reached by name through the main window's form openers, where it has to be registered
 * first.
 */
#include "mask_al_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "reports/alarm_mask.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/record_binder.h"

namespace reports {
namespace {

using M = MaskAlRecord;
constexpr int kInitMs = 50;
const QString kWindowName = QStringLiteral("TfMaskAl");

}  // namespace

TfMaskAl::TfMaskAl(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx), bind_(new shell::RecordBinder(ctx.Part<M>(), this)) {
  M& rec = ctx.Part<M>();
  bind_->BindWindow(this, M::TfMaskAl);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setAlignment(Qt::AlignCenter);
  bind_->Bind(title, M::lMask);
  layout->addWidget(title);

  auto* list = new QListView(this);
  list->setObjectName(rec.Name(M::chNHS));
  list->setAccessibleName(rec.Caption(M::chNHS));
  list->setFont(QFont(QStringLiteral("Courier New")));
  // The view does not take ownership of a model; the list belongs to the record and must outlive
  // the window.
  list->setModel(&rec.NHS);
  // Room for 15 text lines plus 12 pixels, measured after the font is set because the line height
  // depends on it.
  list->setMinimumHeight(15 * list->fontMetrics().height() + 12);
  layout->addWidget(list, 1);

  for (M::Id id : {M::cbAllCorr, M::chPrnNHS}) {
    auto* box = new QCheckBox(this);
    bind_->Bind(box, id);
    layout->addWidget(box);
  }

  auto* buttons = new QHBoxLayout;
  const std::pair<M::Id, void (*)(shell::AppContext&)> actions[] = {{M::sbNextAlGr, &MaskAlContinue},
                                                                   {M::sbExit, &MaskAlCancel}};
  for (const auto& [id, action] : actions) {
    auto* button = new QPushButton(rec.Caption(id), this);
    button->setObjectName(rec.Name(id));
    button->setAccessibleName(rec.Caption(id));
    // The init-capture copies the function pointer, since a structured binding cannot be captured
    // by its plain name in C++17.
    connect(button, &QPushButton::clicked, this, [this, action = action] { action(ctx_); });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  // Accepting is tied to the record, so the button handlers need no access to the dialog.
  connect(&rec, &M::CloseRequested, this, &QDialog::accept);
  resize(420, sizeHint().height());

  rec.SetEnabled(M::tInit, true);
  ctx.clock().CallAfter(kInitMs, this, [this] { MaskAlInit(ctx_); });
}

void TfMaskAl::keyPressEvent(QKeyEvent* event) {
  // Left through its two buttons only: Esc cancels as "ОТМЕНА" does.
  if (event->key() == Qt::Key_Escape) {
    // Returns without the base handler, which would reject the dialog on Esc and bypass
    // MaskAlCancel.
    MaskAlCancel(ctx_);
    return;
  }
  QDialog::keyPressEvent(event);
}

void RegisterMaskAlWindow(shell::AppContext& ctx, QWidget* owner) {
  // The opener keeps a reference to ctx and the owner pointer, so it must be unregistered before
  // either goes away.
  ctx.Part<shell::MainHooks>().FormOpeners.insert(kWindowName, [&ctx, owner](int) {
    QPointer<TfMaskAl> w;
    shell::OpenModal(w, shell::FrontWindow(owner), ctx);
  });
}

void UnregisterMaskAlWindow(shell::AppContext& ctx) { ctx.Part<shell::MainHooks>().FormOpeners.remove(kWindowName); }

}  // namespace reports
