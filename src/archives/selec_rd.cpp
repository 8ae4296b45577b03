/*
 * Drives the dialog that sets how many days back a selective read goes. The timer handler keeps
 * the end date at today and derives the start date from it, the spin-box handler bounds the number
 * of days, and the confirming button stores the number and opens the reading window. The handlers
 * share the one SelecRdRecord of the context.
 */
#include "selec_rd.h"

#include "archives/selective_read.h"
#include "shell/app_context.h"

namespace archives {

namespace {

const QString kDateFmt = QStringLiteral("dd.MM.yyyy");

// QDate carries the subtraction over month and year ends. Text that is not in kDateFmt gives an
// empty string.
QString DaysBefore(const QString& dateText, int days) {
  return QDate::fromString(dateText, kDateFmt).addDays(-days).toString(kDateFmt);
}

}  // namespace

SelecRdRecord::SelecRdRecord()
    : shell::ControlRecord({"StaticText1", "StaticText2", "StaticText3", "SpinEdit1", "BitBtn1", "BitBtn2"}) {
  SetCaption("StaticText1", QStringLiteral("КОНЕЦ"));
  SetCaption("StaticText3", QStringLiteral("НАЧАЛО"));
  SetVisible("StaticText2", false);
  SetCaption("SpinEdit1", QStringLiteral("Кол-во дней"));
  SetValue("SpinEdit1", kSelDaysMin);
  SetText("SpinEdit1", QString::number(kSelDaysMin));
  SetCaption("BitBtn2", QStringLiteral("ДА"));
  SetCaption("BitBtn1", QStringLiteral("НЕТ"));
}

void SelecRdTimer1Timer(shell::AppContext& ctx) {
  SelecRdRecord& rec = ctx.Part<SelecRdRecord>();
  const QDateTime now = ctx.clock().Now();
  rec.SetText("StaticText1", now.date().toString(kDateFmt));
  rec.SetText("StaticText2", now.time().toString(QStringLiteral("HH:mm")));
  // Computed from the end date set above, so that line must stay first.
  rec.SetText("StaticText3", DaysBefore(rec.Text("StaticText1"), int(rec.Value("SpinEdit1"))));
}

void SelecRdSpinEdit1Change(shell::AppContext& ctx, const QString& text) {
  SelecRdRecord& rec = ctx.Part<SelecRdRecord>();
  bool ok = false;
  int days = text.trimmed().toInt(&ok);
  // Unreadable or out-of-range input falls back to the minimum, even when it was above
  // kSelDaysMax.
  if (!ok || days < kSelDaysMin || days > kSelDaysMax) days = kSelDaysMin;
  rec.SetValue("SpinEdit1", days);
  rec.SetText("SpinEdit1", QString::number(days));
  rec.SetText("StaticText3", DaysBefore(rec.Text("StaticText1"), days));
}

void SelecRdBitBtn2Click(shell::AppContext& ctx) {
  // Stored before the window is opened, so that the number is in place when reading begins.
  ctx.Part<SelReadState>().SelDays = quint16(ctx.Part<SelecRdRecord>().Value("SpinEdit1"));
  ctx.ui().OpenWindow(QStringLiteral("TRdWrCor"), 26);
}

}  // namespace archives
