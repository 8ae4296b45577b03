/*
 * Runs the task-archive window: it reads a span of hourly records from the device into the grid
 * and a file, or replays an old file into the same grid. A device read is a chain of replies:
 * StartRead creates the file and asks for identification, VersUVOR turns the hours into record
 * numbers, and RdEExTask stores each record and requests the next. A watch timer ends the chain
 * when the link reports a failure. TaskReadOn and TaskReadDone in the shared state tell whether a
 * read is running, and both paths use the same file object.
 */
#include "task_form.h"

#include <QFileInfo>

#include "qzm_frame.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "set_qzm_engine.h"
#include "shell/app_context.h"
#include "shell/clock.h"
#include "shell/ui_port.h"
#include "task_archive.h"
#include "uvor_caps.h"

namespace devices {
namespace {

using R = TaskEExRecord;

constexpr int kTimerMs = 50;
constexpr int kWatchMs = 100;
// The record of hour 0 has this number, plus the base of the year where one applies.
constexpr int kFirstRecord = 20;
constexpr int kHours = 24;
// One heading row and the 21 rows of TaskRowLabels.
constexpr int kRows = 22;

enum Row : int {
  kRowCaption = 0, kRowOld = 1, kRowStart = 2, kRowHourStart = 3, kRowHourEnd = 4, kRowExit = 5, kRowWr = 6,
  kRowRd = 7, kRowClosed = 8, kRowOpen = 9, kRowTelemetry = 10, kRowCorner = 11, kRowSpan = 12, kRowCreate = 13,
};

constexpr std::u16string_view kTaskReadMsgs[] = {
    u"ПОМИЛКА ЧИТАННЯ ЗАПИСУ ", u"ОШИБКА ЧТЕНИЯ ЗАПИСИ ", u"RECORD READ ERROR ",
    u" - прочитані записи збережено у файлі", u" - прочитанные записи сохранены в файле", u" - the records read are kept in the file",
};
const shell::Lang3Table TaskReadMsgs{kTaskReadMsgs};

}  // namespace

// The names stand in the same order as enum Id; a control added to one list has to be added at the
// same place in the other.
TaskEExRecord::TaskEExRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fTaskEEx"), QStringLiteral("Label1"), QStringLiteral("seStart"),
                     QStringLiteral("Label2"), QStringLiteral("seStop"), QStringLiteral("rxStartRdTaskEEx"),
                     QStringLiteral("rxRdOldTask"), QStringLiteral("sbExit"), QStringLiteral("Label3"),
                     QStringLiteral("Label4"), QStringLiteral("Label5"), QStringLiteral("Label6"),
                     QStringLiteral("Label7"), QStringLiteral("PrBar_Wr"), QStringLiteral("PrBar_Rd")},
                    {kGrid}, parent) {
  SetText(seStart, QStringLiteral("6"));
  SetText(seStop, QStringLiteral("15"));
  Grid().SetColCount(kHours + 1);
  Grid().SetRowCount(kRows);
  Grid().SetDefaultColWidth(45);
  Grid().SetColWidth(0, 234);
}

// StartRead refuses the -1 along with every other negative hour.
int TaskEExForm::Hour(int id) const {
  bool ok = false;
  const int h = rec_.Text(id).trimmed().toInt(&ok);
  return ok ? h : -1;
}

TaskEExForm::TaskEExForm(shell::AppContext& ctx) : ctx_(ctx) {
  tInit.onTimeout = [this] { InitTimer(); };
  tRdTaskF.onTimeout = [this] { RdTaskFTimer(); };
  tContrTask.onTimeout = [this] { WatchTimer(); };
}

void TaskEExForm::Open() {
  pageBase_ = 0;
  tInit.Start(kTimerMs);
}

void TaskEExForm::InitTimer() {
  // The timer is stopped on its first tick, so the captions are filled once for each Open.
  tInit.Stop();
  const int lang = ctx_.shell.LangUI;
  const std::pair<int, int> captions[] = {
      {R::fTaskEEx, kRowCaption}, {R::rxRdOldTask, kRowOld}, {R::rxStartRdTaskEEx, kRowStart},
      {R::Label1, kRowHourStart}, {R::Label2, kRowHourEnd},  {R::sbExit, kRowExit},
      {R::Label6, kRowWr},        {R::Label7, kRowRd},       {R::Label3, kRowClosed},
      {R::Label4, kRowOpen},      {R::Label5, kRowTelemetry}};
  for (const auto& [id, row] : captions) rec_.SetCaption(id, CapTabTaskEEx.Text(row, lang));
  ctx_.Part<QzmState>().TaskOpen = 1;
  shell::GridModel& g = rec_.Grid();
  // Row 0 holds the hours and column 0 the labels, so label r goes to row r + 1 and hour h to
  // column h + 1.
  for (int r = 0; r < TaskRowLabels.Rows(); ++r) g.SetCell(0, r + 1, TaskRowLabels.Text(r, lang));
  g.SetCell(0, 0, CapTabTaskEEx.Text(kRowCorner, lang));
  for (int h = 0; h < kHours; ++h) g.SetCell(h + 1, 0, QString::number(h));
}

void TaskEExForm::StartRead() {
  const int lang = ctx_.shell.LangUI;
  const int start = Hour(R::seStart), stop = Hour(R::seStop);
  // Equal hours are allowed and read a single record.
  if (start < 0 || stop < 0 || start > kHours - 1 || stop > kHours - 1 || start > stop) {
    ctx_.ui().Message(CapTabTaskEEx.Text(kRowSpan, lang), shell::UiPort::Icon::Warning);
    return;
  }
  auto& s = ctx_.Part<QzmState>();
  const QString name = MakeTskFileName(ctx_, s.DevIdQZM);
  if (!file_.CreateTskFile(name)) {
    ctx_.ui().Message(CapTabTaskEEx.Text(kRowCreate, lang) + name, shell::UiPort::Icon::Error);
    return;
  }
  // Zero marks that no record range is known yet. RdEExTask ignores replies in that state, and
  // EndRead uses it to choose its message.
  lastPage_ = 0;
  s.TaskReadDone = 0;
  s.TaskReadOn = 1;
  // The bar is stepped here and again before each further request, so hours 6 to 15 make ten steps
  // for ten records.
  StepWrBar();
  s.VersionRxQZM = 0;
  ctx_.Part<QzmLink>().SendCmdQZM(kCmdIdent);
  tContrTask.Start(kWatchMs);
}

void TaskEExForm::VersUVOR() {
  auto& s = ctx_.Part<QzmState>();
  if (s.TaskReadDone) return;
  pageBase_ = 0;
  // The base must be settled before the range is computed, as ShowTskRecord later subtracts it to
  // find the column. In 2024, a device that passes the gate has base 3200, so hours 6 to 15 are
  // records 3226 to 3235; without the base they are 26 to 35.
  if (TaskArchiveGate(s.VersionTextQZM, s.DevIdQZM.Type))
    pageBase_ = TaskBaseOfYear(ctx_.clock().Now().date().year() - 2000);
  s.PageRdQZM = quint16(kFirstRecord + pageBase_ + Hour(R::seStart));
  lastPage_ = quint16(kFirstRecord + pageBase_ + Hour(R::seStop));
  ctx_.Part<QzmLink>().SendCmdQZM(kCmdPageRead);
}

void TaskEExForm::RdEExTask() {
  auto& s = ctx_.Part<QzmState>();
  // A reply that comes after the end of the read, or before the range is known, is dropped.
  if (s.TaskReadDone || lastPage_ == 0) return;
  // The record is the reply's first 528 bytes: its number, then the page without its CRC.
  if (s.RxDataQZM.size() < kTskRecordSize) {
    EndRead(true);
    return;
  }
  ShowTskRecord(s.RxDataQZM.left(kTskRecordSize), true);
  // The number moves on after the record is stored, so on a failure PageRdQZM still names the
  // record that was being requested.
  ++s.PageRdQZM;
  if (s.PageRdQZM <= lastPage_) {
    StepWrBar();
    ctx_.Part<QzmLink>().SendCmdQZM(kCmdPageRead);
  } else {
    EndRead(false);
  }
}

// Each tick stops the timer and starts it again while the read goes on, so the watch ends by
// itself once the read is done.
void TaskEExForm::WatchTimer() {
  tContrTask.Stop();
  const auto& s = ctx_.Part<QzmState>();
  if (!s.TaskReadOn || s.TaskReadDone) return;
  if (s.ReplyFailQZM) EndRead(true);
  else tContrTask.Start(kWatchMs);
}

// The read stops: the file keeps what was received; a failure names the record it stopped at.
void TaskEExForm::EndRead(bool failed) {
  auto& s = ctx_.Part<QzmState>();
  tContrTask.Stop();
  // The flag is set before any message is shown, so replies arriving meanwhile are ignored by
  // RdEExTask.
  s.TaskReadDone = 1;
  file_.CloseTskFile();
  if (!failed) return;
  const int lang = ctx_.shell.LangUI;
  // The failure came before identification was answered, so there is no record number to name.
  if (lastPage_ == 0) {
    ctx_.ui().Message(CapTabQZM.Text(1, lang), shell::UiPort::Icon::Error);
    return;
  }
  ctx_.ui().Message(TaskReadMsgs.Text(0, lang) + QString::number(s.PageRdQZM) + TaskReadMsgs.Text(1, lang),
                    shell::UiPort::Icon::Error);
}

void TaskEExForm::ShowTskRecord(const QByteArray& record, bool store) {
  if (store) file_.WriteTskRecord(record);
  // With base 3200, record 3226 lands in column 7, which is hour 6.
  const int col = int(TaskRecordNumber(record)) - kFirstRecord - pageBase_ + 1;
  // A number outside the 24 hours leaves the grid untouched, though with store set the record is
  // already in the file.
  if (col < 1 || col > kHours) return;
  const QStringList texts = TaskRecordTexts(record);
  shell::GridModel& grid = rec_.Grid();
  for (int r = 0; r < texts.size(); ++r) grid.SetCell(col, r + 1, texts[r]);
}

QString TaskEExForm::OldFileFolder() const { return ctx_.Path(QStringLiteral("TaskEEx\\")); }

bool TaskEExForm::ReadOldFile(const QString& path) {
  const auto& s = ctx_.Part<QzmState>();
  // The file object is still being written during a device read, and opening another file would
  // close it.
  if (s.TaskReadOn && !s.TaskReadDone) return false;
  if (path.isEmpty() || !QFileInfo::exists(path) || !file_.OpenTskFile(path)) return false;
  const QByteArray first = file_.ReadTskRecord(0);
  // A file without one whole record counts as handled: it is closed and true is returned.
  if (first.isEmpty()) {
    file_.CloseTskFile();
    return true;
  }
  ShowTskRecord(first, false);
  // Record 0 is already shown; the timer takes the rest one per tick, leaving the event loop free
  // between them.
  oldIndex_ = 1;
  tRdTaskF.Start(kTimerMs);
  return true;
}

void TaskEExForm::RdTaskFTimer() {
  tRdTaskF.Stop();
  const QByteArray record = file_.ReadTskRecord(oldIndex_);
  if (record.isEmpty()) {
    file_.CloseTskFile();
    return;
  }
  ShowTskRecord(record, false);
  ++oldIndex_;
  tRdTaskF.Start(kTimerMs);
}

// Closing during a read abandons it without a message. The flags and the range are cleared so that
// the next Open starts from idle, and the engine that served the exchanges is closed last.
void TaskEExForm::Close() {
  for (devlink::LinkTimer* t : {&tInit, &tRdTaskF, &tContrTask}) t->Stop();
  file_.CloseTskFile();
  auto& s = ctx_.Part<QzmState>();
  s.TaskOpen = s.TaskReadOn = s.TaskReadDone = 0;
  pageBase_ = 0;
  lastPage_ = 0;
  ctx_.Part<SetQZMEngine>().Close();
}

void ShowTaskEEx(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfTaskEEx"), 0); }

}  // namespace devices
