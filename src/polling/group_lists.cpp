/*
 * Shows the marked devices of one group with the time of each one's last database record, and acts
 * on the device under the caret. ListGrInit resolves the selected group to its file, fills a grid
 * with identifiers and times, then turns the grid into coloured text lines. The caret actions go
 * the other way: they cut model and serial number out of the text line, find that device in the
 * console's list and select it there for the poll, the menu or the last-record window. The text
 * layout is therefore shared between ListGrLine and SelectListLine, and the two must change
 * together.
 */
#include "group_lists.h"

#include <QFileInfo>

#include "charg_record.h"
#include "console_hooks.h"
#include "cor_menu.h"
#include "database/book_q.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/open_routines.h"
#include "database/queries.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "device_search.h"
#include "group_index.h"
#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "poll_flags.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/hooks.h"
#include "shell/report_window_hooks.h"
#include "shell/text_lines.h"
#include "shell/time_texts.h"

namespace polling {
namespace {

using L = ListGrRecord;
constexpr int kReadBookSlot = 11;
constexpr int kWriteTimeField = 5;

QStringList ControlNames() {
// The macro is applied to each control of the list and turns its name into text, so the names come
// in the order of that list.
#define TAVO_LISTGR_NAME(name) QStringLiteral(#name),
  return {TAVO_LISTGR_CONTROLS(TAVO_LISTGR_NAME)};
#undef TAVO_LISTGR_NAME
}

shell::GridModel& Grid(shell::AppContext& ctx) { return ctx.Part<ListGrCor>().StringGrid_ListCorr; }

QString Lang3(shell::AppContext& ctx, const char* uk, const char* ru, const char* en) {
  const quint8 lang = ctx.shell.LangUI;
  // Language 1 takes the first text, 3 the last, and any other number the Russian one.
  return QString::fromUtf8(lang == 1 ? uk : lang == 3 ? en : ru);
}

// One step of the build: every fifth lets the messages through and moves the progress bar.
void Tick(shell::AppContext& ctx) {
  auto& rec = ctx.Part<L>();
  if (++rec.TickCount % 5 != 0) return;
  shell::DelayMs(1);
  rec.StepValue(L::ProgressBar1, 100);
}

void Caption(shell::AppContext& ctx, const QString& device) {
  auto& rec = ctx.Part<L>();
  QString caption = QStringLiteral("Группа - \"%1\"").arg(rec.GrListName);
  // A separate text with its own arg(), so a "%1" inside the group name is not replaced by the
  // device.
  if (!device.isEmpty()) caption += QStringLiteral(" ***выбран прибор:\"%1\"").arg(device);
  rec.SetCaption(L::TfListGr, caption);
}

int DeviceLines(shell::AppContext& ctx) { return ctx.Part<L>().wListGr.LineCount(); }

}  // namespace

void ClearGrCorList(shell::AppContext& ctx) {
  shell::GridModel& grid = Grid(ctx);
  grid.ClearCells();
  // The heading and one blank row, which LoadGrCorList fills first.
  grid.SetRowCount(2);
  grid.SetCell(0, 0, QStringLiteral("№"));
  grid.SetCell(1, 0, QStringLiteral("идент. корр."));
}

void LoadGrCorList(shell::AppContext& ctx) {
  ClearGrCorList(ctx);
  shell::GridModel& grid = Grid(ctx);
  const QString file = ctx.Part<GroupState>().CurGroup;
  std::optional<QStringList> lines;
  // Without a usable file name the lines stay unset, the loop below has nothing to do and the grid
  // ends with its heading alone.
  if (!file.isEmpty() && PlainFileName(file)) lines = ReadGroupLines(ctx, GroupFilePath(ctx, file));
  int row = 1;
  for (const QString& line : lines.value_or(QStringList())) {
    // Character 2 is the device's mark in the group, so devices saved without a tick are left out.
    if (!line.startsWith(QStringLiteral("3*")) || line.mid(2, 1) != QStringLiteral("1")) continue;
    const QString id = line.right(10).remove(u' ');
    // A device the database does not find takes no row, and the numbering goes on without a gap.
    if (!database::SelCorBD(ctx, id)) continue;
    grid.SetCell(0, row, QString::number(row));
    grid.SetCell(1, row, id);
    ++row;
    // Keeps one blank row ahead for the next device; the spare is removed after the loop. Two
    // devices take the count from 2 to 4 and then back to 3, the heading and two rows.
    grid.SetRowCount(row + 1);
  }
  grid.SetRowCount(grid.RowCount() - 1);
}

void PrGrCaption(shell::AppContext& ctx) {
  const auto& write = ctx.Part<shell::Hooks>().WrRepLine;
  shell::Call(write, QString());
  const auto& groupText = ctx.Part<shell::ReportWindowHooks>().ComboBox_GroupText;
  // Without the hook the caption is written with an empty group name.
  const QString group = groupText ? groupText() : QString();
  const quint8 lang = ctx.shell.LangUI;
  if (lang == 1) shell::Call(write, QStringLiteral("група \"%1\" :").arg(group));
  else if (lang == 2) shell::Call(write, QStringLiteral("группа \"%1\" :").arg(group));
}

ListGrRecord::ListGrRecord() : ControlRecord(ControlNames()) {
  const std::pair<Id, const char*> hints[] = {
      {tbFile, "Сохранить во внешнем файле *.txt"}, {TB_SelCor, "Выборочный опрос корректор"},
      {ToolButton6, "Последняя запись в архивах..."},  {tbExit, "Выход"},
  };
  for (const auto& [id, hint] : hints) {
    SetHint(id, QString::fromUtf8(hint));
    SetCaption(id, QString::fromUtf8(hint));
  }
}

QString ListGrHeader() {
  return QStringLiteral("|н.п|Тип прибора |Сер.номер|Владелец                        |Послед. запись в БД|");
}

QString ListGrLine(int number, const QString& model, const QString& serial, const QString& owner, const QString& time) {
  // Columns of 3, 12, 9, 32 and 19 characters between bars, as in the heading, which puts the
  // model at 5 and the serial number at 18, where SelectListLine cuts them. Padding does not
  // shorten: only the owner is cut, so a number over 3 or a model over 12 characters would move
  // what follows.
  return QStringLiteral("|") + QString::number(number).leftJustified(3) + QStringLiteral("|") + model.leftJustified(12) +
         QStringLiteral("|") + serial.leftJustified(9) + QStringLiteral("|") + owner.left(32).leftJustified(32) +
         QStringLiteral("|") + (time.isEmpty() ? QStringLiteral("--") : time).leftJustified(19) + QStringLiteral("|");
}

QString LastDbRecText(shell::AppContext& ctx, const QString& ident) {
  database::OpenTab_BookQ(ctx, ident);
  if (!database::SelCorKind(ctx, database::kind::BookQ, ident)) return {};
  // The field below is read from the current record, so the table has to stand on its last one
  // first.
  database::Tables(ctx).NavLast(database::kind::BookQ);
  const QDateTime t = shell::TextToDateTimeOr0(ctx, database::GetFieldBD(ctx, kReadBookSlot, kWriteTimeField));
  // The zero date stands for a text that gave no time; it becomes an empty text, which ListGrLine
  // prints as "--".
  return t == shell::ZeroDateTime() ? QString() : t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

void ShowListGr(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfListGr"), 0); }

void ListGrInit(shell::AppContext& ctx) {
  auto& rec = ctx.Part<L>();
  rec.Banner.Clear();
  rec.wListGr.Clear();
  rec.CaretLine = 0;
  // Reset here, or a stop left over from an earlier build would end both loops before their first
  // row.
  rec.GrListStop = 0;
  rec.TickCount = 0;
  rec.SetValue(L::ProgressBar1, 0);
  rec.SetVisible(L::ProgressBar1, true);
  rec.SetEnabled(L::TB_SelCor, ctx.shell.ProgEdition != 2);
  rec.GrListName = GrNameOfItem(ctx, ctx.Part<ChargRecord>().CheckListBox_ChGroup.ItemIndex());
  const auto& fileOf = ctx.Part<ConsoleHooks>().GrFileOfName;
  // Set before LoadGrCorList, which takes its file from CurGroup. The hook looks the file up by
  // the name in GrListName, so that has to be filled first.
  ctx.Part<GroupState>().CurGroup = fileOf ? fileOf(rec.GrListName) : QString();
  Caption(ctx, {});

  const QString dashes(ListGrHeader().size(), u'-');
  for (const QString& line : {dashes, ListGrHeader(), dashes}) AppendColoredLine(rec.Banner, line, LogColour::Black);
  rec.StepValue(L::ProgressBar1, 100);
  LoadGrCorList(ctx);
  rec.StepValue(L::ProgressBar1, 100);

  shell::GridModel& grid = Grid(ctx);
  // Two passes are needed: a line's colour depends on the latest time in the whole group, which is
  // known only when the first pass is through.
  rec.LatestRecTime = shell::ZeroDateTime();
  // The flag is tested before each row because Tick lets messages through, and one of them may set
  // it during the build.
  for (int r = 1; r < grid.RowCount() && !rec.GrListStop; ++r) {
    Tick(ctx);
    const QString id = grid.Cell(1, r);
    if (id.isEmpty()) continue;
    // Kept in the grid so that the second pass takes the time from here and need not go to the
    // record table again.
    grid.SetCell(2, r, LastDbRecText(ctx, id));
    const QDateTime t = shell::TextToDateTimeOr0(ctx, grid.Cell(2, r));
    if (t > rec.LatestRecTime) rec.LatestRecTime = t;
  }
  const int devices = grid.RowCount() - 1;
  // Ten minutes for each device, taken through the HHMM form and back, then in seconds: 3 devices
  // give 30 minutes, or 1800 seconds.
  const qint64 allowanceSec = qint64(shell::HHMMToMin(shell::MinToHHMM(ctx, quint16(devices * 10)))) * 60;
  for (int r = 1; r < grid.RowCount() && !rec.GrListStop; ++r) {
    Tick(ctx);
    const QString id = grid.Cell(1, r);
    // The fields below are read without naming a device, so this one has to be selected again; the
    // first pass ended on another.
    if (!database::SelCorBD(ctx, id)) continue;
    using namespace database::mesk;
    const QString line = ListGrLine(r, database::MeskField(ctx, kTypeMesk), database::MeskField(ctx, kSerialNum),
                                    database::MeskField(ctx, kAddrOrg), grid.Cell(2, r));
    const QDateTime t = shell::TextToDateTimeOr0(ctx, grid.Cell(2, r));
    // With 3 devices and the latest record at 12:00, a record of 11:30 is still black and one of
    // 11:29 is red. A device without a record is red in any case.
    const bool fresh = t != shell::ZeroDateTime() && t.addSecs(allowanceSec) >= rec.LatestRecTime;
    AppendColoredLine(rec.wListGr, line, fresh ? LogColour::Black : LogColour::Red);
    database::Tables(ctx).CloseTabBD(database::kind::BookQ);
  }
  // Reached after a stop as well, since the flag only ends the loops, so the tables are closed and
  // the progress bar hidden either way.
  database::Tables(ctx).CloseArcTabsBD();
  rec.SetVisible(L::ProgressBar1, false);
}

bool CaretOnDevice(shell::AppContext& ctx) {
  const auto& rec = ctx.Part<L>();
  return rec.CaretLine >= 0 && rec.CaretLine < DeviceLines(ctx);
}

bool SelectListLine(shell::AppContext& ctx, int line) {
  auto& rec = ctx.Part<L>();
  // Stored before the test, because CaretOnDevice looks at CaretLine. A line outside the list
  // gives an empty text, hence an empty model and the error below.
  rec.CaretLine = line;
  const QString text = CaretOnDevice(ctx) ? rec.wListGr.Lines()[line].text : QString();
  const QString model = text.mid(5, 12).remove(u' ');
  const QString serial = text.mid(18, 9).remove(u' ');
  if (model.isEmpty()) {
    ctx.ui().Message(QStringLiteral("Не выбран прибор!!!"), shell::UiPort::Icon::Error);
    Caption(ctx, {});
    return false;
  }
  ctx.Part<ConsoleState>().LookFoundIdx = -1;
  DeviceCriteria criteria;
  criteria.model = model;
  // Without a serial number in the line the search goes by the model alone.
  if (!serial.isEmpty()) criteria.serial = serial;
  auto& devices = ctx.Part<ChargRecord>().CheckListBox_ChCor;
  // The selection in the console's list is how the device reaches the calls that follow, which
  // take no device of their own. A negative result means not found: the caption then names no
  // device and the caller gets false.
  devices.SetItemIndex(FindCorBy(ctx, criteria));
  Caption(ctx, devices.ItemIndex() >= 0 ? model + QStringLiteral(" N") + serial : QString());
  return devices.ItemIndex() >= 0;
}

bool ListGrMenu(shell::AppContext& ctx) {
  auto error = [&ctx](const char* text) { ctx.ui().Message(QString::fromUtf8(text), shell::UiPort::Icon::Error); };
  // The position just below the last device. In an empty list the caret at 0 is already there.
  if (ctx.Part<L>().CaretLine == DeviceLines(ctx)) {
    error("Не выбран прибор!!!");
    return false;
  }
  // Tested before the line is selected, so a refusal during a poll leaves the console's selection
  // alone.
  if (ctx.Part<PollFlags>().PollMode != 0) {
    error("Занято !!!");
    return false;
  }
  SelectListLine(ctx, ctx.Part<L>().CaretLine);
  ShowSelRegC(ctx);
  return ctx.Part<SelRegCRecord>().CorMenuChoice == 1;
}

bool ListGrPoll(shell::AppContext& ctx) {
  if (!CaretOnDevice(ctx)) {
    ctx.ui().Message(QStringLiteral("Не выбран прибор!!!"), shell::UiPort::Icon::Error);
    return false;
  }
  // A device that is in the database but not in the console's list ends here without a poll.
  if (!SelectListLine(ctx, ctx.Part<L>().CaretLine)) return false;
  StartCorPollOfSel(ctx);
  return true;
}

void ListGrLastWr(shell::AppContext& ctx) {
  if (!CaretOnDevice(ctx)) {
    ctx.ui().Message(QStringLiteral("Не выбран прибор!!!"), shell::UiPort::Icon::Error);
    return;
  }
  if (SelectListLine(ctx, ctx.Part<L>().CaretLine)) ctx.ui().OpenWindow(QStringLiteral("TfLastWr"), 0);
}

void ListGrSave(shell::AppContext& ctx) {
  auto& rec = ctx.Part<L>();
  // The heading is in Banner and does not count, so a list without devices has nothing to save.
  if (rec.wListGr.LineCount() == 0) {
    ctx.ui().Message(QStringLiteral("Нет данных !!!"), shell::UiPort::Icon::Error);
    return;
  }
  const auto& ask = ctx.Part<params::CorrectHooks>().AskFile;
  if (!ask) return;
  const QString chosen = ask(params::FileAsk{true, QStringLiteral("Файл в формате (*.txt)|*.txt"),
                                             ctx.Path(QStringLiteral("Text\\")), rec.GrListName});
  const QString target = params::SaveTarget(chosen, QStringLiteral(".txt"));
  // No target name ends the save without a message and before any file is touched.
  if (target.isEmpty()) return;
  if (QFileInfo::exists(target) &&
      !ctx.ui().Confirm(Lang3(ctx, "Файл \"", "Файл \"", "File \"") + target +
                        Lang3(ctx, "\"вже існує перезаписати?", "\"уже существует, перезаписать?",
                              "\"already exists, overwrite?")))
    return;
  QStringList lines;
  // Takes the texts without their colours, and the device lines without the heading.
  for (const ColouredLine& line : rec.wListGr.Lines()) lines << line.text;
  if (!shell::WriteTextLines(target, lines)) return;
  ctx.ui().Message(Lang3(ctx, "Файл \"", "Файл \"", "File \"") + target +
                   Lang3(ctx, "\" ЗАПИСАН", "\" ЗАПИСАН", "\" RECORDED"));
}

}  // namespace polling
