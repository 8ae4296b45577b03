/*
 * Reads and writes the text file of one group, chosen by GroupState::GrFileEdit. The loaders walk
 * the same text and pick their lines by tag: windows for the group list, device marks for the
 * console, task flags and window rows for the configurator. The writer builds the file from those
 * same lists and grid, so the character positions it produces are the ones the loaders cut at.
 */
#include "group_file.h"

#include <iterator>

#include "charg_record.h"
#include "group_index.h"
#include "shell/poll_flags.h"
#include "radsil_record.h"
#include "shell/app_context.h"
#include "shell/file_stamps.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "shell/ui_port.h"

namespace polling {
namespace {

// The length is tested first, which also lets callers cut two characters off a tagged line without
// another check.
bool Tagged(QStringView line, char tag) { return line.size() >= 2 && line[0] == QLatin1Char(tag) && line[1] == u'*'; }

}  // namespace

QString ReadGroupFile(shell::AppContext& ctx) {
  const QString& file = ctx.Part<GroupState>().GrFileEdit;
  if (!PlainFileName(file)) return {};
  return ReadGroupText(ctx, GroupFilePath(ctx, file)).value_or(QString());
}

QString GrWindowsOfFile(shell::AppContext& ctx) { return GrWindowsOfFile(ReadGroupFile(ctx)); }

QString GrWindowsOfFile(QStringView text) {
  // The line "1*08:00-20:00-01:00" gives "/08:00-20:00-01:00/"; a second window is added after the
  // last slash.
  QString windows = QStringLiteral("/");
  for (const QStringView line : shell::TextLines(text)) {
    if (!Tagged(line, '1')) continue;
    // The line without its spaces, taken a piece between two spaces at a time.
    QStringView rest = line.sliced(2);
    for (qsizetype space; (space = rest.indexOf(u' ')) >= 0; rest = rest.sliced(space + 1)) windows += rest.first(space);
    windows += rest;
    windows += u'/';
  }
  return windows;
}

void LoadGroupDevices(shell::AppContext& ctx) { LoadGroupDevices(ctx, ReadGroupFile(ctx)); }

void LoadGroupDevices(shell::AppContext& ctx, QStringView text) {
  auto& devices = ctx.Part<ChargRecord>().CheckListBox_ChCor;
  if (devices.Count() == 0) return;
  // The pointer moves on only after a match, so the file has to follow the order of the list: with
  // the list A, B and the file B, A, only A is set.
  int item = 0;
  for (const QStringView line : shell::TextLines(text)) {
    if (item >= devices.Count()) break;
    // Position 2 holds the device's mark and position 3 its "*", so the device text starts at 4.
    if (!Tagged(line, '3') || line.mid(4, 18) != QStringView(devices.Item(item)).left(18)) continue;
    devices.SetChecked(item, line.mid(2, 1) == u"1");
    ++item;
  }
}

void LoadGroupTasks(shell::AppContext& ctx, bool show) { LoadGroupTasks(ctx, ReadGroupFile(ctx), show); }

void LoadGroupTasks(shell::AppContext& ctx, QStringView text, bool show) {
  auto& flags = ctx.Part<PollFlags>().GroupTaskFlags;
  const QList<QStringView> lines = shell::TextLines(text);
  QStringView last;  // the flags of the last task line, which are the group's
  bool tasks = false;
  for (const QStringView line : lines) {
    if (!Tagged(line, '2')) continue;
    // The leading "0" and up to 19 task flags.
    last = line.sliced(2).left(20);
    tasks = true;
  }
  if (tasks) flags = last.toString();
  else flags.clear();
  if (!show) return;
  auto& rec = ctx.Part<RadSilRecord>();
  // Task k stands at position k + 1, after the leading "0". A flag past the end of the text reads
  // as empty and not "0", so that task is ticked: "010" ticks task 0, clears task 1 and ticks task
  // 2.
  for (int k = 0; k < rec.CheckListBox_ArcGr.Count(); ++k)
    rec.CheckListBox_ArcGr.SetChecked(k, QStringView(flags).mid(k + 1, 1) != u"0");
  // The window rows from the grid's last (empty) row on, set in one piece; a cell past the
  // four of a row keeps its text.
  shell::GridModel& grid = rec.TimeGr();
  const int first = grid.RowCount() - 1, cols = grid.ColCount();
  int row = first;
  QList<QString> cells;
  for (const QStringView line : lines) {
    if (!Tagged(line, '1')) continue;
    // Fixed positions for five-character times: in "1*08:00-20:00-01:00" they start at 2, 8 and
    // 14, with the dashes at 7 and 13 left out.
    const QString texts[] = {QString::number(row), line.mid(2, 5).toString(), line.mid(8, 5).toString(),
                             line.mid(14, 5).toString()};
    for (int c = 0; c < cols; ++c) cells << (c < int(std::size(texts)) ? texts[c] : grid.Cell(c, row));
    ++row;
  }
  if (row == first) return;
  // One row more than the windows need, so the grid ends in an empty row again: from row 1, two
  // windows leave row at 3 and the count becomes 4. The rows must exist before their texts are
  // set.
  grid.SetRowCount(row + 1);
  grid.SetRowsTexts(first, std::move(cells));
}

bool GroupHasTasks(shell::AppContext& ctx) { return ctx.Part<PollFlags>().GroupTaskFlags.contains(u'1'); }

bool WriteGroupFile(shell::AppContext& ctx, bool isNew, const QString& name) {
  auto& group = ctx.Part<GroupState>();
  // The name is set before the path is built from it below, and it stays in GrFileEdit for the
  // index line of the new group.
  if (isNew) group.GrFileEdit = shell::StampYYMMDDhhmmss(ctx);
  auto& rec = ctx.Part<RadSilRecord>();
  QStringList lines{QStringLiteral("0*") + name};
  shell::GridModel& grid = rec.TimeGr();
  // Row 0 is passed over as the heading; a row without a number in column 0, such as the empty
  // last one, is no window.
  for (int r = 1; r < grid.RowCount(); ++r)
    if (!grid.Cell(0, r).isEmpty()) lines << QStringLiteral("1*") + grid.Cell(1, r) + u'-' + grid.Cell(2, r) + u'-' + grid.Cell(3, r);
  // The leading "0" keeps task k at position k + 1, where LoadGroupTasks looks for it, and never
  // counts as a task in GroupHasTasks.
  QString flags = QStringLiteral("0");
  for (int k = 0; k < rec.CheckListBox_ArcGr.Count(); ++k) flags += rec.CheckListBox_ArcGr.Checked(k) ? u'1' : u'0';
  lines << QStringLiteral("2*") + flags;
  const auto& devices = ctx.Part<ChargRecord>().CheckListBox_ChCor;
  for (int i = 0; i < devices.Count(); ++i)
    lines << QStringLiteral("3*") + (devices.Checked(i) ? QStringLiteral("1*") : QStringLiteral("0*")) + devices.Item(i);
  const QString path = GroupFilePath(ctx, group.GrFileEdit);
  if (shell::WriteTextLines(path, lines)) return true;
  ctx.ui().Message(QStringLiteral("Ошибка! при записи файла ") + path, shell::UiPort::Icon::Error);
  return false;
}

}  // namespace polling
