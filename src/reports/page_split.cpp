/*
 * Cuts the report text RepDay into numbered sheet files and shows the same lines in the preview.
 * SplitPass runs the same loop twice: the first pass only counts, the second writes. Counting has
 * to come first, because sheet 1 states the total number of sheets and because an over-long line
 * should stop the work before a sheet file is created. LineNo and PageNo in the shared PrnPageGeom
 * carry the position, and PageTextFile in ReportState is the open sheet.
 */
#include "page_split.h"

#include <QFile>

#include "page_geom.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_state.h"
#include "report_texts.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/report_file.h"
#include "shell/str_routines.h"
#include "shell/text_clean.h"
#include "shell/text_lines.h"

namespace reports {
namespace {

using R = PrintKuRecord;

const QString kTooLong = QStringLiteral(u"ДЛИНА СТРОКИ БОЛЬШЕ - УМЕНЬШИТЕ РАЗМЕР ШРИФТА");

// The header of a report sheet after the first: the complex or the corrector it is of.
QString ReportSheetHeader(shell::AppContext& ctx, int sheet) {
  const auto& model = ctx.Part<params::ModelProfile>();
  const auto& cor = ctx.Part<params::CorrectRecord>();
  // One flag picks both the word and the field of the serial number, so the two cannot disagree.
  const bool complex = model.IsJlr() && !model.Flag(0);
  return QStringLiteral(u"Лист ") + QString::number(sheet) +
         (complex ? QStringLiteral(u"/ Комплекс ") : QStringLiteral(u"/ Коректор ")) + model.ModelName +
         QStringLiteral(" N ") + cor.Text(complex ? params::StaticText_JLR : params::StaticText1) +
         QStringLiteral(" /");
}

// One pass over RepDay: counting only, or writing the sheets and the preview.
class SplitPass {
 public:
  SplitPass(shell::AppContext& ctx, bool write)
      : ctx_(ctx), g_(ctx.Part<PageSetupState>().geom), r_(ctx.Part<ReportState>()), write_(write) {}

  bool Run() {
    const auto lines = shell::ReadTextLines(RepDayPath(ctx_));
    if (!lines) return false;
    // LineNo is the number of the next line to put, not of the last one written.
    g_.LineNo = 1;
    g_.PageNo = 1;
    // The first line is kept as the title and is not part of the body, which starts at index 1.
    // value() gives an empty title for an empty text.
    r_.RepTitleLine = lines->value(0);
    if (!OpenSheet()) return false;
    for (int i = 1; i < lines->size(); ++i) {
      const QString line = shell::CtrlCharsToBlank(lines->at(i));
      // The header is put only when a body line follows, and LineNo 1 marks a sheet that has none
      // yet.
      if (g_.LineNo == 1 && !Header()) return Fail();
      if (!Put(line)) return Fail();
      // With 100 characters per line and a margin of 5, a line of 91 passes and one of 92 stops
      // the split, as 92 + 5 + 3 reaches 100.
      if (quint16(line.size() + g_.LeftMargin + 3) >= g_.CharsPerLine) {
        ctx_.ui().Message(kTooLong, shell::UiPort::Icon::Warning);
        return Fail();
      }
      // With 60 lines per page and BottomLines 3 the limit is 55: the sheet ends after 54 lines of
      // header and text, and 5 empty lines bring it to 59.
      if (g_.LineNo >= g_.LinesPerPage - g_.BottomLines - 2) {
        for (int k = 0; k < g_.BottomLines + 2; ++k)
          if (!Put({})) return Fail();
        if (!CloseSheet()) return false;
        ++g_.PageNo;
        g_.LineNo = 1;
        if (!OpenSheet()) return false;
      }
    }
    if (!CloseSheet()) return false;
    // Set by the counting pass alone; the writing pass prints it in the header of sheet 1.
    if (!write_) r_.RepPageTotal = g_.PageNo;
    return true;
  }

 private:
  // Runs in both passes, so header lines count towards the sheet length. A report gets its heading
  // and the repeated title from sheet 2 on, statistics and index on sheet 1 as well.
  bool Header() {
    const R& rec = ctx_.Part<R>();
    const int sheet = g_.PageNo;
    if (sheet == 1 && !Put(QStringLiteral(u"Всего листов: ") + QString::number(r_.RepPageTotal))) return false;
    QString head;
    if (rec.Checked(R::RadioButton_Report) && sheet != 1) head = ReportSheetHeader(ctx_, sheet);
    if (rec.Checked(R::RadioButton_StatD)) head = QStringLiteral(u"Лист ") + QString::number(sheet) + QStringLiteral(u" / стат.данные");
    if (rec.Checked(R::RadioButton_Index)) head = QStringLiteral(u"Лист ") + QString::number(sheet) + QStringLiteral(u" / перечень");
    if (!head.isEmpty() && !(Put(head) && Put(r_.RepTitleLine))) return false;
    for (int k = 0; k < g_.TopLines; ++k)
      if (!Put({})) return false;
    return true;
  }

  // LineNo must rise once per line in either mode: here when counting, inside WritePageLine when
  // writing.
  bool Put(const QString& line) {
    if (write_) return WritePageLine(ctx_, line);
    ++g_.LineNo;
    return true;
  }

  bool OpenSheet() {
    if (!write_) return true;
    auto file = std::make_unique<QFile>(SheetPath(ctx_, g_.PageNo));
    // Unbuffered, so that a full disk shows up at the write of the line concerned and not at
    // closing.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
      ctx_.ui().Message(FileCreateError(ctx_, file->fileName()), shell::UiPort::Icon::Error);
      return false;
    }
    r_.PageTextFile = std::move(file);
    return true;
  }

  bool CloseSheet() {
    if (!write_ || !r_.PageTextFile) return true;
    // The error state is read before reset(), which destroys the file object and closes it.
    const bool ok = r_.PageTextFile->error() == QFileDevice::NoError;
    r_.PageTextFile.reset();
    return ok;
  }

  bool Fail() {
    if (write_) r_.PageTextFile.reset();
    shell::CloseRepFile(ctx_);
    return false;
  }

  shell::AppContext& ctx_;
  PrnPageGeom& g_;
  ReportState& r_;
  bool write_;
};

}  // namespace

void PreviewReport(shell::AppContext& ctx) {
  const auto lines = shell::ReadTextLines(RepDayPath(ctx));
  if (!lines) return;
  PreviewLines& preview = ctx.Part<R>().RichEdit1Lines;
  for (const QString& line : *lines) preview.Append(shell::NumSignToN(shell::DropCtrlChars(line)));
  shell::CloseRepFile(ctx);
}

bool CountReportPages(shell::AppContext& ctx) { return SplitPass(ctx, false).Run(); }

bool SplitReportPages(shell::AppContext& ctx) {
  // The && keeps the writing pass from starting after a failed count.
  return CountReportPages(ctx) && WriteReportPages(ctx);
}

bool WriteReportPages(shell::AppContext& ctx) { return SplitPass(ctx, true).Run(); }

bool WritePageLine(shell::AppContext& ctx, const QString& line) {
  PrnPageGeom& g = ctx.Part<PageSetupState>().geom;
  // The width is the line's own length plus the margin, so a line of 10 with a margin of 5 becomes
  // 15 characters.
  const QString padded = shell::PadLeft(' ', line, int(line.size()) + g.LeftMargin);
  ctx.Part<R>().RichEdit1Lines.Append(shell::NumSignToN(padded));
  ++g.LineNo;
  QFile* sheet = ctx.Part<ReportState>().PageTextFile.get();
  // Without an open sheet the line goes to the preview only, and that counts as success.
  if (!sheet) return true;
  const QByteArray bytes = shell::ToCp1251(padded) + "\r\n";
  if (sheet->write(bytes) == bytes.size()) return true;
  ctx.ui().Message(FileWriteError(ctx, sheet->fileName()), shell::UiPort::Icon::Error);
  return false;
}

}  // namespace reports
