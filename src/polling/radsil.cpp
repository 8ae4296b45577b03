/*
 * Edits a poll group's name, time windows and tasks, with RadSilRecord as the state shared behind
 * the window. ShowRadSil resets the record and stores the mode before the window opens; RadSilInit
 * then fills it from the console's selected group or leaves the name empty. SaveGroup checks the
 * input and writes the group file, then the index. A save from the window's buttons or a deletion,
 * once successful, rebuilds the poll schedule and asks the window to close.
 */
#include "radsil.h"

#include <QRegularExpression>

#include "charg_record.h"
#include "group_file.h"
#include "group_index.h"
#include "group_task_check.h"
#include "radsil_record.h"
#include "schedule.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "shell/time_texts.h"
#include "shell/ui_port.h"

namespace polling {
namespace {

constexpr int kDayMinutes = 1440;
constexpr int kNameWidth = 20;
constexpr int kCurTWidth = 6;
using R = RadSilRecord;

QString ZeroTime(const shell::AppContext& ctx) { return QStringLiteral("00") + ctx.shell.TimeSep + QStringLiteral("00"); }

void Error(shell::AppContext& ctx, const QString& text) { ctx.ui().Message(text, shell::UiPort::Icon::Error); }

void RefuseTime(shell::AppContext& ctx, const QString& shown) { Error(ctx, QStringLiteral("Ошибка набора времени !!! ") + shown); }

// Rows 1.. of the window grid again from the lines, each its start, end and period.
void FillWindowRows(R& rec, const QList<QStringList>& rows) {
  shell::GridModel& grid = rec.TimeGr();
  for (int r = 1; r < grid.RowCount(); ++r) grid.SetRowTexts(r, QStringList(grid.ColCount(), QString()));
  // The grid keeps one blank row below the windows: two rows are the header and the blank one, and
  // each window fills the blank row and adds the next.
  grid.SetRowCount(2);
  for (const QStringList& w : rows) {
    const int row = grid.RowCount() - 1;
    grid.SetRowTexts(row, QStringList{QString::number(row)} + w);
    grid.SetRowCount(row + 2);
  }
}

}  // namespace

void ShowRadSil(shell::AppContext& ctx, quint8 mode) {
  auto& rec = ctx.Part<R>();
  rec.Reset();
  rec.RadSilMode = mode;
  ctx.ui().OpenWindow(QStringLiteral("TfRadSil"), mode);
}

void RadSilInit(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  // Two copies of the selection: SelGroupIdx names the group to change or delete, SavedGrIdx is
  // what RadSilClose puts back.
  rec.SelGroupIdx = rec.SavedGrIdx = ctx.Part<ChargRecord>().CheckListBox_ChGroup.ItemIndex();
  rec.TimeGr().SetRowTexts(0, {QStringLiteral("№"), QStringLiteral("Начало"), QStringLiteral("Конец"), QStringLiteral("Период")});
  if (ctx.shell.ProgEdition == 2) {
    rec.SetEnabled(R::Panel_Time, false);
    rec.SetEnabled(R::Panel_Arc, false);
  }
  if (rec.RadSilMode == 0) {
    SelectGroupIndex(ctx);
    rec.SetText(R::Edit_NameGr, ctx.Part<GroupState>().GrNameEdit);
    LoadGroupTasks(ctx, true);
  } else {
    rec.SetEnabled(R::BitBtn_ChGroup, false);
    rec.SetEnabled(R::BitBtn_DelGr, false);
    rec.SetText(R::Edit_NameGr, {});
  }
}

std::optional<QString> NormTimeText(const shell::AppContext& ctx, const QString& text) {
  // With a colon as TimeSep, " 7:05" and "7 05" both become "07:05"; "705" fails because a
  // non-digit is required between the parts, and "24:00" fails the range check below.
  static const QRegularExpression kTime(QStringLiteral("^ *(\\d{1,2}) *\\D *(\\d{2}) *$"));
  const QRegularExpressionMatch m = kTime.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
  if (h > 23 || min > 59) return std::nullopt;
  return shell::TwoDigits(h) + ctx.shell.TimeSep + shell::TwoDigits(min);
}

bool AddTimeWindow(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  QStringList times;
  for (R::Id edit : {R::MaskEdit_TimeB, R::MaskEdit_TimeE, R::MaskEdit_TimeP}) {
    const std::optional<QString> t = NormTimeText(ctx, rec.Text(edit));
    if (!t) {
      RefuseTime(ctx, rec.Text(edit));
      return false;
    }
    times << *t;
  }
  const QString zero = ZeroTime(ctx);
  const int rows = rec.WindowRowCount();
  const QString prevEnd = rows > 0 ? shell::RemoveSpaces(rec.TimeGr().Cell(2, rows)) : zero;
  // An end of 00:00 means the close of the day, 1440 minutes. So 22:00 to 00:00 (1320 to 1440) is
  // accepted, and no window can follow it, as the latest start is 1439. With no rows yet the
  // previous end is 0, so the first window may start at any time.
  const int prevEndMin = rows > 0 && prevEnd == zero ? kDayMinutes : shell::HHMMToMin(prevEnd);
  const int start = shell::HHMMToMin(times[0]);
  const int end = times[1] == zero ? kDayMinutes : shell::HHMMToMin(times[1]);
  if (start < prevEndMin || end <= start) {
    RefuseTime(ctx, rec.Text(R::MaskEdit_TimeE));
    return false;
  }
  shell::GridModel& grid = rec.TimeGr();
  const int row = grid.RowCount() - 1;
  grid.SetRowTexts(row, QStringList{QString::number(row)} + times);
  grid.SetRowCount(row + 2);
  return true;
}

bool DelTimeWindow(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  shell::GridModel& grid = rec.TimeGr();
  const int rows = rec.WindowRowCount();
  const int selected = grid.Row();
  // The header and the blank last row are no windows, so selecting them deletes nothing.
  if (rows == 0 || selected < 1 || grid.Cell(0, selected).isEmpty()) return false;
  QStringList lines;
  for (int r = 1; r <= rows; ++r) {
    if (r == selected) continue;
    QString line;
    // Fixed columns: "08:00" is padded to six characters, so the three times lie at offsets 0, 6
    // and 12, where the reading loop below cuts them.
    for (int c = 1; c <= 3; ++c) line += shell::PadLeft(u' ', grid.Cell(c, r), kCurTWidth);
    lines << line;
  }
  const QString path = ctx.Path(QStringLiteral("Group\\curT.000"));
  if (!shell::WriteTextLines(path, lines)) {
    Error(ctx, QStringLiteral("Ошибка! при записи файла ") + path);
    return false;
  }
  QList<QStringList> windows;
  // If the file cannot be read back, the lines just built serve instead.
  for (const QString& line : shell::ReadTextLines(path).value_or(lines)) {
    QStringList w;
    for (int c = 0; c < 3; ++c) w << shell::RemoveSpaces(line.mid(c * kCurTWidth, kCurTWidth));
    windows << w;
  }
  FillWindowRows(rec, windows);
  RemoveFileOrShow(ctx, path);
  return true;
}

bool AskDelTimeWindow(shell::AppContext& ctx) {
  return ctx.ui().Confirm(QStringLiteral("Удалить?")) && DelTimeWindow(ctx);
}

void TakeWindowRow(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  shell::GridModel& grid = rec.TimeGr();
  const int row = grid.Row();
  if (grid.Cell(1, row).isEmpty()) return;
  rec.SetText(R::MaskEdit_TimeB, grid.Cell(1, row));
  rec.SetText(R::MaskEdit_TimeE, grid.Cell(2, row));
  rec.SetText(R::MaskEdit_TimeP, grid.Cell(3, row));
}

bool CheckGroupNameFree(shell::AppContext& ctx, const QString& name, int except) {
  const QString typed = shell::RemoveSpaces(name);
  const auto& groups = ctx.Part<ChargRecord>().CheckListBox_ChGroup;
  for (int i = 0; i < groups.Count(); ++i) {
    // Blanks do not make names differ: "A 1" and "A1" clash. The default except of -1 matches no
    // item, so a new group is compared with the whole list.
    if (i == except || shell::RemoveSpaces(GrNameOfItem(ctx, i)) != typed) continue;
    Error(ctx, QStringLiteral("Группа - %1 уже есть!!!").arg(name));
    return false;
  }
  return true;
}

bool SaveGroup(shell::AppContext& ctx, bool isNew) {
  auto& rec = ctx.Part<R>();
  const QString typed = rec.Text(R::Edit_NameGr);
  if (shell::RemoveSpaces(typed).isEmpty()) {
    Error(ctx, QStringLiteral("Не определено имя  группы!!!"));
    return false;
  }
  // Cut to 20 characters before the checks below, so uniqueness is tested on the same text that is
  // passed on for writing.
  const QString name = typed.left(kNameWidth);
  if (name.contains(u'/')) {
    Error(ctx, QStringLiteral("Недопустимый символ \"/\" в имени группы!!!"));
    return false;
  }
  if (isNew && !CheckGroupNameFree(ctx, name)) return false;
  bool renamed = false;
  if (!isNew) {
    // The group's file from the index as it is now: a scheduled poll may have loaded
    // another group meanwhile.
    const std::optional<GroupEntry> entry = GroupIndexEntry(ctx, rec.SelGroupIdx);
    if (!entry) return false;
    ctx.Part<GroupState>().GrFileEdit = entry->file;
    if (shell::TrimSpaces(name) != GrNameOfItem(ctx, rec.SelGroupIdx)) {
      if (!ctx.ui().Confirm(QStringLiteral("Изменено имя группы, переписать?"))) return false;
      // Leaves the group itself out: changing "A 1" to "A1" counts as a rename and would otherwise
      // clash with its own old name.
      if (!CheckGroupNameFree(ctx, name, rec.SelGroupIdx)) return false;
      renamed = true;
    }
  }
  if (!ConfirmGroupTasks(ctx)) return false;
  const bool asNew = isNew || renamed;
  if (!WriteGroupFile(ctx, asNew, name)) return false;
  if (!WriteGroupIndex(ctx, asNew, name)) {
    // A new file without its index entry would be left over, so it is removed; the file of a group
    // saved under its old name is kept.
    if (asNew) RemoveFileOrShow(ctx, GroupFilePath(ctx, ctx.Part<GroupState>().GrFileEdit));
    return false;
  }
  // The old group goes only after the new file and index are written, so a failure before this
  // point leaves it in place.
  if (renamed) DeleteGroup(ctx, rec.SelGroupIdx);
  LoadGrList(ctx);
  return true;
}

void SaveGroupClick(shell::AppContext& ctx, bool isNew) {
  if (!SaveGroup(ctx, isNew)) return;
  BuildPollSchedule(ctx, true);
  emit ctx.Part<R>().CloseRequested();
}

bool DeleteSelGroup(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  // A negative index means no selection; it is tested first so that DeleteGroup is not called with
  // it.
  if (rec.SelGroupIdx < 0 || !DeleteGroup(ctx, rec.SelGroupIdx)) return false;
  ctx.Part<ChargRecord>().CheckListBox_ChGroup.Remove(rec.SelGroupIdx);
  BuildPollSchedule(ctx, true);
  emit rec.CloseRequested();
  return true;
}

void RadSilClose(shell::AppContext& ctx) {
  auto& groups = ctx.Part<ChargRecord>().CheckListBox_ChGroup;
  const int saved = ctx.Part<R>().SavedGrIdx;
  // The list may be shorter than when the window opened, so the saved index is checked against the
  // present count; an empty list gives -1.
  groups.SetItemIndex(saved >= 0 && saved < groups.Count() ? saved : groups.Count() - 1);
}

}  // namespace polling
