/*
 * Writes the parameters sheet and the ticked archive grids into one workbook. BitBtn2Click clears
 * the shared XlsState and hands over to Run::Go, which asks for a name, adds the chosen sheets and
 * then fills them one by one. While rows are gathered, ExportTick lets window events in, and
 * BitBtn1Click can set XlsStopFlag there. The run reads that flag between steps and still saves
 * what it has.
 */
#include "xls_export.h"

#include <QDir>
#include <QFileInfo>

#include "param_sheet.h"
#include "params/correct_menu.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "params/version_profile.h"
#include "platform/workbook_writer.h"
#include "pr_xls_record.h"
#include "report_hooks.h"
#include "report_texts.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/file_routines.h"
#include "shell/file_stamps.h"

namespace reports {
namespace {

using X = PrXlsRecord;

struct SheetKind {
  const char16_t* name;
  X::Id box;         // TPrXls itself for the parameters sheet, which is always written
  const char* grid;  // a grid of the parameters window; none for the parameters
};
// The position here is the sheet kind used throughout Run and in XlsSheetNo, so both arrays must
// keep the same length of 7.
constexpr SheetKind kSheets[] = {
    {u"Параметры", X::TPrXls, nullptr},        {u"Часовой", X::CheckBox1, "StringGrid6"},
    {u"Суточный", X::CheckBox2, "StringGrid1"}, {u"Месячный", X::CheckBox3, "StringGrid3"},
    {u"Аварийный", X::CheckBox4, "StringGrid4"}, {u"Вмешательств", X::CheckBox5, "StringGrid2"},
    {u"Оперативный", X::CheckBox6, "StringGrid5"}};

class Run {
 public:
  explicit Run(shell::AppContext& ctx) : ctx_(ctx), rec_(ctx.Part<X>()), st_(ctx.Part<XlsState>()) {}

  XlsOutcome Go();

 private:
  bool Chosen(int kind) const { return kind == 0 || rec_.Checked(kSheets[kind].box); }
  const shell::GridModel& Source(int kind) {
    if (kind == 0) return rec_.ParamGrid();
    return ctx_.Part<params::CorrectRecord>().Grid(QString::fromLatin1(kSheets[kind].grid));
  }
  // Adds to the gauge position; Fill calls it twice per sheet with half the row count.
  void Progress(double add) { rec_.SetValue(X::Gauge1, rec_.Value(X::Gauge1) + add); }
  void Buttons(bool running) {
    rec_.SetEnabled(X::BitBtn1, running);
    rec_.SetEnabled(X::BitBtn2, !running);
    rec_.SetEnabled(X::BitBtn3, !running);
  }
  // Rows 0 to count - 2 of the grid, columns 0 to count - 1, into the workbook sheet.
  void Fill(int kind);

  shell::AppContext& ctx_;
  X& rec_;
  XlsState& st_;
  platform::WorkbookWriter book_;
};

// Gathers the texts of one grid first and writes them afterwards, so a stop seen while gathering
// leaves the sheet added but empty.
void Run::Fill(int kind) {
  const shell::GridModel& grid = Source(kind);
  const int rows = grid.RowCount();
  QList<QStringList> block;
  // The last grid row is left out: 25 rows give 24 sheet rows, and a grid of one row gives none.
  for (int i = 0; i + 1 < rows; ++i) {
    ExportTick(ctx_);
    block << grid.RowTexts(i);
  }
  // Integer halves: 25 rows add 12 here and 12 at the end, 24 in all. Go closes the gap by setting
  // the gauge to its end.
  Progress(rows / 2);
  if (st_.XlsStopFlag) return;
  // XlsSheetNo counts from 1 because 0 means not written; the workbook counts from 0.
  const int sheet = st_.XlsSheetNo[size_t(kind)] - 1;
  for (int r = 0; r < block.size(); ++r)
    for (int c = 0; c < block[r].size(); ++c) book_.SetCell(sheet, r, c, block[r][c]);
  Progress(rows / 2);
}

XlsOutcome Run::Go() {
  st_.XlsStopFlag = 0;
  // Must come before the sheets are counted below, since the row count of this grid goes into the
  // gauge's end.
  BuildParamSheet(ctx_, rec_.ParamGrid());
  const auto& ask = ctx_.Part<ReportHooks>().AskSaveFile;
  const QString chosen =
      ask ? ask(SaveAsk{QStringLiteral(u"Файл в формате (*.xls,*.xlsx)|*.xls; *.xlsx"), ctx_.Path(QStringLiteral("Excel\\")),
                        params::DeviceTypeCode(ctx_) + shell::CorNumDateStem(ctx_)})
          : QString();
  const QString target = shell::ChangeFileExt(chosen, QStringLiteral(".xlsx"));
  if (target.isEmpty()) return {XlsOutcome::Closed, {}};
  const QString shown = QDir::toNativeSeparators(target);
  if (QFileInfo::exists(target)) {
    ctx_.ui().Message(params::LangText(ctx_, "Файл ", "Файл ", "File ") + QStringLiteral("\"") + shown +
                          QStringLiteral("\"") +
                          params::LangText(ctx_, "вже існує!", "уже существует!", "already exists!"),
                      shell::UiPort::Icon::Error);
    return {XlsOutcome::Idle, {}};
  }
  rec_.SetValue(X::Gauge1, 0);
  Buttons(true);
  // Serves as the next sheet number first and as the row tick afterwards. With the parameters and
  // three archives the sheets get 1 to 4 and the counter stands at 5 when the rows start.
  st_.XlsCounter = 1;
  st_.XlsSheetNo.fill(0);
  // All chosen sheets are added before any is filled, so after a stop the workbook still has each
  // of them.
  for (int kind = 0; kind < int(std::size(kSheets)); ++kind) {
    if (!Chosen(kind)) continue;
    st_.XlsSheetNo[size_t(kind)] = st_.XlsCounter++;
    book_.AddSheet(QString::fromUtf16(kSheets[kind].name));
    rec_.GaugeMax += Source(kind).RowCount();
  }
  for (int kind = 0; kind < int(std::size(kSheets)); ++kind)
    if (Chosen(kind) && !st_.XlsStopFlag) Fill(kind);
  QString why;
  // Runs after a stop as well; the message about the incomplete file follows only when the save
  // succeeded.
  const bool saved = book_.Save(target, &why);
  rec_.SetValue(X::Gauge1, rec_.GaugeMax);
  Buttons(false);
  if (!saved) {
    rec_.SetValue(X::Gauge1, 0);
    ctx_.ui().Message(FileWriteError(ctx_, target), shell::UiPort::Icon::Error);
    return {XlsOutcome::Idle, {}};
  }
  if (st_.XlsStopFlag)
    ctx_.ui().Message(QStringLiteral("Процесс прерван, файл - \"") + shown + QStringLiteral("\" записан неполный"),
                      shell::UiPort::Icon::Info);
  rec_.SetValue(X::Gauge1, 0);
  return {XlsOutcome::Saved, target};
}

}  // namespace

XlsOutcome BitBtn2Click(shell::AppContext& ctx) {
  auto& st = ctx.Part<XlsState>();
  st.XlsStopFlag = 0;
  st.XlsCounter = 0;
  return ExportToExcel(ctx);
}

void BitBtn1Click(shell::AppContext& ctx) { ctx.Part<XlsState>().XlsStopFlag = 1; }

XlsOutcome ExportToExcel(shell::AppContext& ctx) { return Run(ctx).Go(); }

// The counter holds the next sheet number until the rows start, so it may stand above 3.
void ExportTick(shell::AppContext& ctx) {
  auto& st = ctx.Part<XlsState>();
  if (++st.XlsCounter < 3) return;
  st.XlsCounter = 0;
  shell::DelayMs(1);
}

}  // namespace reports
