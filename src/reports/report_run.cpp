/*
 * Carries a report from the chosen period to its output. BeginReport stores the mode and opens
 * RepDay, the builders add lines through WrRepLine, and FinishReport closes the file and starts
 * the preview, the sheets or the printing. ReportState joins the steps: RepOutMode picks the
 * output, and RepWriteFailed cancels it once a line is lost.
 */
#include "report_run.h"

#include <QFile>

#include "page_split.h"
#include "params/correct_record.h"
#include "print_ku_record.h"
#include "printer_setup.h"
#include "report_hooks.h"
#include "report_state.h"
#include "report_texts.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/codec1251.h"
#include "shell/dates.h"
#include "shell/hooks.h"
#include "shell/report_file.h"

namespace reports {
namespace {

using R = PrintKuRecord;

// The picker's date through ParseDateText; empty after the date format message.
QString PickerDate(shell::AppContext& ctx, R::Id picker) {
  const QString text = ctx.Part<R>().Text(picker);
  const QString date = shell::ParseDateText(ctx.shell, text);
  if (ctx.shell.DateValid == 0)
    ctx.ui().Message(shell::ReportCaps.Text(38, ctx.shell.LangUI) + text, shell::UiPort::Icon::Error);
  // DateValid is set by the ParseDateText call above, so no other date may be parsed in between.
  return ctx.shell.DateValid ? date : QString();
}

bool ParamsRead(shell::AppContext& ctx) {
  const quint8 ed = ctx.shell.ProgEdition;
  const bool tm = ed == 4 || ed == 5 || ed == 6 || ed == 8 || ed == 9;
  const auto& cor = ctx.Part<params::CorrectRecord>();
  const QString shown = cor.Text(tm ? params::lVersPO_TM : params::LabeledEdit1);
  // An "X" in the version field counts as not read, the same as an empty one.
  return !shown.isEmpty() && shown != QLatin1String("X");
}

}  // namespace

QString RepDayPath(const shell::AppContext& ctx) { return ctx.Path(QStringLiteral("RepDay")); }

QString SheetPath(const shell::AppContext& ctx, int n) {
  return ctx.Path(QStringLiteral("RpList") + QString::number(n));
}

quint8 OpenReport(shell::AppContext& ctx) {
  ReportState& r = ctx.Part<ReportState>();
  R& rec = ctx.Part<R>();
  rec.RichEdit1Lines.Clear();
  r.RepDateBeg = PickerDate(ctx, R::DatePickerBeg);
  if (r.RepDateBeg.isEmpty()) return 0;
  // Seven characters from index 3 of "dd.MM.yyyy" leave "MM.yyyy".
  r.RepMonthBeg = r.RepDateBeg.mid(3, 7);
  // The end date is checked for day and month runs as well, so an invalid one stops them too.
  r.RepDateEnd = PickerDate(ctx, R::DatePickerEnd);
  if (r.RepDateEnd.isEmpty()) return 0;
  // Only a period run compares the dates. The comparison is strict, so a period of a single day
  // passes.
  if (rec.Checked(R::RadioButton6) &&
      shell::TextToDate(ctx.shell, r.RepDateEnd) < shell::TextToDate(ctx.shell, r.RepDateBeg)) {
    ctx.ui().Message(shell::ReportCaps.Text(39, ctx.shell.LangUI), shell::UiPort::Icon::Error);
    return 0;
  }
  shell::CloseRepFile(ctx);
  auto file = std::make_unique<QFile>(RepDayPath(ctx));
  // Unbuffered writing lets WrRepLine see a failed write at the line concerned, not at some later
  // flush.
  if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    ctx.ui().Message(FileCreateError(ctx, file->fileName()), shell::UiPort::Icon::Error);
    return 0;
  }
  ctx.shell.RepTextFile = std::move(file);
  ctx.shell.RepFileOpen = 1;
  r.RepWriteFailed = 0;
  return 1;
}

bool BeginReport(shell::AppContext& ctx, quint8 mode) {
  ReportState& r = ctx.Part<ReportState>();
  r.RepOutMode = mode;
  // The page is fitted to the printer before RepDay is touched, so a refusal here leaves the
  // previous report file as it was.
  if ((mode == 2 || mode == 3) && !FitPagePrinter(ctx, NoPrinterNoteOf(mode))) return false;
  if (!OpenReport(ctx)) return false;
  const auto& hasData = ctx.Part<ReportHooks>().PeriodHasData;
  // RadioButton8 needs device parameters, not archive records, hence the other check. An empty
  // PeriodHasData slot counts as data present.
  const bool ok = ctx.Part<R>().Checked(R::RadioButton8) ? ParamsRead(ctx) : (!hasData || hasData());
  if (ok) return true;
  shell::CloseRepFile(ctx);
  ctx.ui().Message(NoInfoMessage(ctx), shell::UiPort::Icon::Warning);
  return false;
}

void WrRepLine(shell::AppContext& ctx, const QString& line) {
  QFile* file = ctx.shell.RepTextFile.get();
  // Lines that arrive while no file is open are dropped silently, so builders need not test for
  // failure themselves.
  if (!file || !file->isOpen()) return;
  const QByteArray bytes = shell::ToCp1251(line) + "\r\n";
  if (file->write(bytes) == bytes.size()) return;
  ctx.Part<ReportState>().RepWriteFailed = 1;
  shell::CloseRepFile(ctx);
  ctx.ui().Message(FileWriteError(ctx, file->fileName()), shell::UiPort::Icon::Error);
}

void FinishReport(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  // The footer goes through WrRepLine, so it must come before the file is closed.
  if (rec.Checked(R::RadioButton_Report)) shell::Call(ctx.Part<ReportHooks>().PrRepFooter);
  shell::CloseRepFile(ctx);
  const ReportState& r = ctx.Part<ReportState>();
  // Tested after the footer, because writing the footer can fail too.
  if (r.RepWriteFailed) return;
  switch (r.RepOutMode) {
    case 1:
      if (!r.RepCsvOpen) PreviewReport(ctx);
      break;
    case 2: SplitReportPages(ctx); break;
    case 3:
      // Timer1 is started only when the split succeeded.
      if (SplitReportPages(ctx)) rec.SetEnabled(R::Timer1, true);
      break;
    default: break;
  }
}

void ClearReportFiles(shell::AppContext& ctx) {
  // Sheets are removed even when RepDay is missing, and numbers without a file are simply passed
  // over.
  for (int n = 1; n <= 100; ++n) QFile::remove(SheetPath(ctx, n));
  if (!QFile::exists(RepDayPath(ctx))) return;
  // Windows does not delete a file that is still open, so it is closed first.
  shell::CloseRepFile(ctx);
  QFile::remove(RepDayPath(ctx));
}

}  // namespace reports
