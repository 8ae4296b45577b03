/*
 * Shows the card of PLH alarm codes as three text columns side by side: names, short names and
 * codes. The constructor builds the widgets with the texts that do not depend on the language, and
 * a one-shot timer then adds the names, title and labels in the current one. Key presses reach
 * Memo1KeyDown both from the dialog and, through the event filter, from the three memos, so Escape
 * closes the card wherever the focus is.
 */
#include "hhs_plh_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "devices/plh/hhs_plh_texts.h"
#include "shell/app_context.h"

namespace devices {
namespace {

constexpr int kInitMs = 50;

// Bold text is also slanted. The style hint asks for another fixed-pitch font where Courier New is
// not installed.
QFont CourierFont(bool bold) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(13);
  font.setBold(bold);
  font.setItalic(bold);
  return font;
}

// A width of 0 leaves the memo free to stretch. Wrapping is off because a wrapped line would push
// the rows of one column out of step with its neighbours. The parent owns the memo.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, const QStringList& lines, int width) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setBackgroundRole(QPalette::Button);
  memo->viewport()->setBackgroundRole(QPalette::Button);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setFont(CourierFont(false));
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  if (width > 0) memo->setFixedWidth(width);
  return memo;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const char* colour, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(CourierFont(bold));
  label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
  return label;
}

}  // namespace

// With these hints the window has a title bar but no close button of its own, so Escape matters as
// the way out.
TfHhs_PLH::TfHhs_PLH(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
  setObjectName(QStringLiteral("TfHhs_PLH"));
  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label1 = MakeLabel(Panel1, QStringLiteral("Label1"), "navy", true);
  Label2 = MakeLabel(Panel1, QStringLiteral("Label2"), "maroon", false);
  // Empty for now: its names depend on the language and come with tInitTimer.
  Memo1 = MakeMemo(Panel1, QStringLiteral("Memo1"), {}, 311);
  Memo2 = MakeMemo(Panel1, QStringLiteral("Memo2"), HhsPlhShortNames(), 88);
  Memo3 = MakeMemo(Panel1, QStringLiteral("Memo3"), HhsPlhCodes(), 0);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(0);
  columns->addWidget(Memo1);
  columns->addWidget(Memo2);
  columns->addWidget(Memo3, 1);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->addWidget(Label1);
  panelLayout->addLayout(columns, 1);
  panelLayout->addWidget(Label2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel1);
  resize(473, 205);

  // The focused memo receives a key before the dialog does, so without the filter Escape would
  // depend on what the editor does with it.
  for (QPlainTextEdit* memo : {Memo1, Memo2, Memo3}) memo->installEventFilter(this);
  tInit.setObjectName(QStringLiteral("tInit"));
  tInit.setInterval(kInitMs);
  tInit.setSingleShot(true);
  connect(&tInit, &QTimer::timeout, this, &TfHhs_PLH::tInitTimer);
  tInit.start();
}

void TfHhs_PLH::tInitTimer() {
  tInit.stop();
  // The language is read when the timer fires, not when the window is built.
  const int lang = ctx_.shell.LangUI;
  Memo1->setPlainText(HhsPlhNameLines(lang).join(QLatin1Char('\n')));
  const HhsPlhCaptions texts = HhsPlhWindowTexts(lang);
  setWindowTitle(texts.caption);
  Label1->setText(texts.header);
  Label2->setText(texts.exitHint);
  // value() gives an empty name instead of failing if there are fewer than three column texts.
  Memo1->setAccessibleName(texts.columns.value(0));
  Memo2->setAccessibleName(texts.columns.value(1));
  Memo3->setAccessibleName(texts.columns.value(2));
}

// Closes the card on Escape and answers true, which tells both callers that the key is used up;
// other keys go on to the base class.
bool TfHhs_PLH::Memo1KeyDown(int key) {
  if (key != Qt::Key_Escape) return false;
  reject();
  return true;
}

void TfHhs_PLH::keyPressEvent(QKeyEvent* event) {
  if (!Memo1KeyDown(event->key())) QDialog::keyPressEvent(event);
}

bool TfHhs_PLH::eventFilter(QObject* watched, QEvent* event) {
  // The type test must come first, as the cast is valid for key events alone. True keeps the key
  // from the memo.
  if (event->type() == QEvent::KeyPress && Memo1KeyDown(static_cast<QKeyEvent*>(event)->key())) return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace devices
