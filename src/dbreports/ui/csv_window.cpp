/*
 * Runs the CSV export from a small dialog and binds it to the report window's hook.
 * BitBtn_YesClick asks for the file and locks the controls, then two clock steps run the report
 * and end the CSV output. running_ is set for that whole stretch and blocks both closing and a
 * second start.
 */
#include "csv_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "dbreports/csv/csv_save_dialog.h"
#include "dbreports/csv/rep_csv_file.h"
#include "reports/print_ku.h"
#include "reports/report_hooks.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kTimerMs = 50;
const char* const kWindowName = "TfCSV";

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

TfCSV::TfCSV(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QString::fromLatin1(kWindowName));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("CSV"));
  setFixedSize(280, 104);
  Label1 = Named(new QLabel(QStringLiteral(u"Сохранить отчет в формате \"*.csv\""), this), "Label1");
  Label1->setAlignment(Qt::AlignCenter);
  CheckBox_Result = Named(new QCheckBox(QStringLiteral(u"Строка итогов"), this), "CheckBox_Result");
  CheckBox_Result->setChecked(true);
  CheckBox_Result->installEventFilter(this);
  BitBtn_Yes = Named(new QPushButton(QStringLiteral(u"Сохранить"), this), "BitBtn_Yes");
  BitBtn_No = Named(new QPushButton(QStringLiteral(u"Отмена"), this), "BitBtn_No");
  auto* lay = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn_Yes);
  buttons->addWidget(BitBtn_No);
  lay->addWidget(Label1);
  lay->addWidget(CheckBox_Result, 0, Qt::AlignHCenter);
  lay->addLayout(buttons);
  connect(BitBtn_Yes, &QPushButton::clicked, this, &TfCSV::BitBtn_YesClick);
  connect(BitBtn_No, &QPushButton::clicked, this, &QDialog::reject);
  // rect().center() of a 280 by 104 dialog is (139, 51), so on a screen area centred at (960, 520)
  // the corner goes to (821, 469).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

bool TfCSV::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CheckBox_Result && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The main and the keypad Enter have different key codes. The handled press is swallowed so
    // that the dialog does not also pass it to its default button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      BitBtn_YesClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfCSV::reject() {
  // "Отмена" is connected to QDialog::reject, but the call is virtual and so passes this check
  // too.
  if (!running_) QDialog::reject();
}

void TfCSV::BitBtn_YesClick() {
  if (running_) return;
  // On false nothing has started and running_ is still clear, so reject does close the dialog.
  if (!SaveCsvDialog(ctx_, CheckBox_Result->isChecked())) {
    reject();
    return;
  }
  running_ = true;
  for (QWidget* control : {static_cast<QWidget*>(BitBtn_Yes), static_cast<QWidget*>(BitBtn_No),
                           static_cast<QWidget*>(CheckBox_Result)})
    control->setEnabled(false);
  // Going through the clock returns to the event loop first, which lets the disabled controls be
  // repainted before the report begins.
  ctx_.clock().CallAfter(kTimerMs, this, [this] { Timer_StartTimer(); });
}

void TfCSV::Timer_StartTimer() {
  reports::ShowWaitPr(ctx_, 1);
  // Scheduled only after ShowWaitPr has returned, so the CSV output cannot be ended before that
  // call is over.
  ctx_.clock().CallAfter(kTimerMs, this, [this] { Timer_StopTimer(); });
}

void TfCSV::Timer_StopTimer() {
  // running_ is still set during this call, so the dialog cannot be dismissed until it returns.
  EndCsvReport(ctx_);
  running_ = false;
  accept();
}

CsvWindows::CsvWindows(shell::AppContext& ctx, QWidget& owner)
    : ctx_(ctx),
      scope_(ctx, {{QString::fromLatin1(kWindowName), [&ctx, parent = &owner](int) {
                      QPointer<TfCSV> w;
                      shell::OpenModal(w, shell::FrontWindow(parent), ctx);
                    }}}) {
  // The hook opens the window by name and so depends on the opener registered in scope_; the
  // destructor clears it before scope_ is destroyed.
  ctx.Part<reports::ReportHooks>().ShowCSV = [&ctx] { ctx.ui().OpenWindow(QString::fromLatin1(kWindowName), 0); };
}

CsvWindows::~CsvWindows() { ctx_.Part<reports::ReportHooks>().ShowCSV = nullptr; }

}  // namespace dbreports
