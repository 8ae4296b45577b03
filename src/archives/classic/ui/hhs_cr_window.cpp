/*
 * Builds a read-only three-column list of alarm codes and fills in its language-dependent texts
 * shortly after construction. The constructor puts in the short names and masks at once and starts
 * a one-shot timer, whose handler calls FillAlarmList for the captions and descriptions. Escape is
 * taken from the dialog itself and, through an event filter, from the memos; both ways end in
 * FormKeyDown.
 */
#include "hhs_cr_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "archives/classic/alarm_codes.h"
#include "shell/app_context.h"
#include "shell/ui/form_opener.h"

namespace archives {

namespace {

// Milliseconds until FillAlarmList runs; up to then the labels and Memo3 are empty.
constexpr int kInitMs = 50;

QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, const QStringList& lines) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  // One entry must stay on one line: a wrapped description would push the later rows out of step
  // with the short names and masks beside them.
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  return memo;
}

QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return label;
}

}  // namespace

THhs_cr::THhs_cr(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("THhs_cr"));
  Label2 = MakeLabel(this, QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignCenter);
  Label3 = MakeLabel(this, QStringLiteral("Label3"));
  Label4 = MakeLabel(this, QStringLiteral("Label4"));
  Memo3 = MakeMemo(this, QStringLiteral("Memo3"), {});
  Memo5 = MakeMemo(this, QStringLiteral("Memo5"), AlarmShortNameColumn());
  Memo4 = MakeMemo(this, QStringLiteral("Memo4"), AlarmMaskColumn());

  auto* columns = new QHBoxLayout;
  columns->addWidget(Memo3, 6);
  columns->addWidget(Memo5, 1);
  columns->addWidget(Memo4, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label2);
  layout->addWidget(Label3);
  layout->addLayout(columns, 1);
  layout->addWidget(Label4);
  resize(860, 520);

  // A focused memo receives key presses before the dialog does, so the filter is needed for Escape
  // to close the window from there.
  for (QPlainTextEdit* memo : {Memo3, Memo4, Memo5}) memo->installEventFilter(this);
  tInit.setObjectName(QStringLiteral("tInit"));
  tInit.setInterval(kInitMs);
  tInit.setSingleShot(true);
  connect(&tInit, &QTimer::timeout, this, &THhs_cr::tInitTimer);
  tInit.start();
}

void THhs_cr::tInitTimer() {
  tInit.stop();
  FillAlarmList();
}

void THhs_cr::FillAlarmList() {
  // The language is read at each call, so a repeated call follows a change of language; Memo4 and
  // Memo5 keep the contents set by the constructor.
  const int lang = ctx_.shell.LangUI;
  const AlarmWindowTexts texts = AlarmWindowCaptions(lang);
  setWindowTitle(texts.caption);
  Label2->setText(texts.label2);
  Label3->setText(texts.label3);
  Label4->setText(texts.label4);
  const QStringList heads = AlarmColumnHeads(lang);
  // value() gives an empty string if the list is shorter than three, where an index would be out
  // of range.
  Memo3->setAccessibleName(heads.value(0));
  Memo5->setAccessibleName(heads.value(1));
  Memo4->setAccessibleName(heads.value(2));
  Memo3->setPlainText(AlarmCodeLines(lang).join(QLatin1Char('\n')));
}

bool THhs_cr::FormKeyDown(int key) {
  // The result tells the caller whether the key was used; on false both callers pass the event on
  // to QDialog.
  if (key != Qt::Key_Escape) return false;
  close();
  return true;
}

void THhs_cr::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event->key())) QDialog::keyPressEvent(event);
}

bool THhs_cr::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event)->key())) return true;
  return QDialog::eventFilter(watched, event);
}

void ShowHhs_cr(shell::AppContext& ctx, QWidget* owner) {
  QPointer<THhs_cr> window;
  shell::OpenModal(window, owner, ctx);
}

}  // namespace archives
