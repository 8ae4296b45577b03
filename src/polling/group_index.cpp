/*
 * Reads the group index into the console's list and rewrites it when marks change or a group is
 * added or deleted. A group is known by its number, counted over the index lines that name a plain
 * file, and the list, the lookup and the rewrites use that same count. Rewrites read the whole
 * index, pass each line through a rule that keeps, changes or drops it, and write the result in
 * one go. GrFileEdit in GroupState carries the current file name between the steps, so it must be
 * set before a window text or an index line is made from it.
 */
#include "group_index.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <functional>

#include "charg_record.h"
#include "group_file.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "shell/ui_port.h"

namespace polling {
namespace {

// Splits a list item: the name fills the first 20 characters and the windows follow. LoadGrList
// builds items this way and the two item readers cut them at the same place.
constexpr int kNameWidth = 20;

// What a rewrite makes of the index line that is group `group` (-1 for other lines): the
// new line, or nothing to leave it out.
using LineRule = std::function<std::optional<QString>(const QString& line, int group)>;

// Field n of a "/"-separated line as a view into it (n from 1).
QStringView FieldOf(QStringView line, int n) {
  // The loop skips n - 1 slashes. In "1/abc/North" field 2 starts at 2 and ends before the slash
  // at 5, giving "abc"; the last field runs to the end of the line. The view is valid only as long
  // as the text behind it.
  if (n < 1) return {};
  qsizetype start = 0;
  for (int k = 1; k < n; ++k) {
    const qsizetype at = line.indexOf(u'/', start);
    if (at < 0) return {};
    start = at + 1;
  }
  const qsizetype end = line.indexOf(u'/', start);
  return line.sliced(start, (end < 0 ? line.size() : end) - start);
}

// The test that decides whether a line counts as a group. It must agree with the one in
// LoadGrList, or item numbers and group numbers would drift apart.
bool ListedLine(QStringView line) { return PlainFileName(FieldOf(line, 2)); }

void ShowUnread(shell::AppContext& ctx, const QString& path) {
  if (QFile::exists(path)) ctx.ui().Message(QStringLiteral("Ошибка! при чтении файла ") + path, shell::UiPort::Icon::Error);
}

// A leftover copy of the index from an interrupted rewrite of older versions.
void RemoveOldCopy(shell::AppContext& ctx) { RemoveFileOrShow(ctx, ctx.Path(QStringLiteral("Group\\old"))); }

bool RewriteIndex(shell::AppContext& ctx, const QStringList& lines, const LineRule& rule, const QStringList& appended) {
  QStringList out;
  int group = 0;
  for (const QString& line : lines) {
    // The number goes up for each listed line, also for one the rule then drops, so numbers refer
    // to the index as it was read. With no lines the rule is not called and may be empty.
    const std::optional<QString> kept = rule(line, ListedLine(line) ? group++ : -1);
    if (kept) out << *kept;
  }
  out << appended;
  if (shell::WriteTextLines(GroupIndexPath(ctx), out)) return true;
  ctx.ui().Message(QStringLiteral("Ошибка! при записи файла ") + GroupIndexPath(ctx), shell::UiPort::Icon::Error);
  return false;
}

}  // namespace

QString SlashField(const QString& line, int n) { return FieldOf(line, n).toString(); }

bool RemoveFileOrShow(shell::AppContext& ctx, const QString& path) {
  if (!QFile::exists(path)) return true;
  if (QFile::remove(path)) return true;
  // Taken before the message is put together, since later calls may change errno.
  const int code = errno;
  ctx.ui().Message(QStringLiteral("Ошибка! при удалении файла %1 - код ошибки: %2").arg(path).arg(code),
                   shell::UiPort::Icon::Error);
  return false;
}

bool PlainFileName(QStringView name) {
  return !name.isEmpty() && !name.contains(u'\\') && !name.contains(u'/') && !name.contains(u':') &&
         !name.contains(u"..");
}

std::optional<QStringList> ReadGroupLines(shell::AppContext& ctx, const QString& path) {
  std::optional<QStringList> lines = shell::ReadTextLines(path);
  if (!lines) ShowUnread(ctx, path);
  return lines;
}

std::optional<QString> ReadGroupText(shell::AppContext& ctx, const QString& path) {
  std::optional<QString> text = shell::ReadText(path);
  if (!text) ShowUnread(ctx, path);
  return text;
}

QString GroupIndexPath(const shell::AppContext& ctx) { return ctx.Path(QStringLiteral("Group\\name_G.000")); }

QString GroupFilePath(const shell::AppContext& ctx, const QString& file) {
  return ctx.Path(QStringLiteral("Group\\") + file);
}

void LoadGrList(shell::AppContext& ctx) {
  const std::optional<QString> text = ReadGroupText(ctx, GroupIndexPath(ctx));
  if (!text) return;
  auto& list = ctx.Part<ChargRecord>().CheckListBox_ChGroup;
  auto& group = ctx.Part<GroupState>();
  // Cleared only now that the text has been read, so a failed read does not cost the list its
  // items.
  list.Clear();
  QHash<QString, QString> windowsOfFile;  // a file named by several lines is read once
  for (const QStringView line : shell::TextLines(*text)) {
    const QStringView file = FieldOf(line, 2);
    if (!PlainFileName(file)) {
      ctx.Part<PollFlags>().Log(2, QStringLiteral("строка списка групп пропущена (имя файла): \"%1\"").arg(line));
      continue;
    }
    // GrWindowsOfFile takes the file name from GrFileEdit, so it is set before the call. After the
    // loop it names the last group listed, not the selected one.
    group.GrFileEdit = file.toString();
    auto windows = windowsOfFile.constFind(group.GrFileEdit);
    if (windows == windowsOfFile.constEnd()) windows = windowsOfFile.insert(group.GrFileEdit, GrWindowsOfFile(ctx));
    // The name padded to its width, then the windows, made in one piece.
    const QStringView name = FieldOf(line, 3);
    QString item;
    item.reserve(std::max(name.size(), qsizetype(kNameWidth)) + windows->size());
    item += name;
    // "North" gets 15 blanks, so its windows start at character 20, counted from 0, where
    // GrWindowsOfItem cuts.
    if (item.size() < kNameWidth) item.resize(kNameWidth, u' ');
    item += *windows;
    list.Add(item, FieldOf(line, 1) == u"1");
  }
}

QString GrNameOfItem(shell::AppContext& ctx, int item) {
  // TrimSpaces of the name's width, trimmed in place and copied once.
  const QString text = ctx.Part<ChargRecord>().CheckListBox_ChGroup.Item(item);
  // The view points into the local copy of the item, which therefore has to live until toString().
  QStringView name = QStringView(text).left(kNameWidth);
  while (!name.isEmpty() && name.back() == u' ') name.chop(1);
  while (!name.isEmpty() && name.front() == u' ') name = name.sliced(1);
  return name.toString();
}

QString GrWindowsOfItem(shell::AppContext& ctx, int item) {
  return shell::RemoveSpaces(ctx.Part<ChargRecord>().CheckListBox_ChGroup.Item(item).mid(kNameWidth));
}

std::optional<GroupEntry> GroupIndexEntry(shell::AppContext& ctx, int group) {
  if (group < 0) return std::nullopt;
  const std::optional<QString> text = ReadGroupText(ctx, GroupIndexPath(ctx));
  if (!text) return std::nullopt;
  int g = 0;
  // The counter moves on only for listed lines: if the second of three lines names a path, group 1
  // is the third line.
  for (const QStringView line : shell::TextLines(*text))
    if (ListedLine(line) && g++ == group) return GroupEntry{FieldOf(line, 2).toString(), FieldOf(line, 3).left(32).toString()};
  return std::nullopt;
}

void SelectGroupIndex(shell::AppContext& ctx) {
  // A negative item index or a number past the last group gives no entry, and the state keeps its
  // former file and name.
  const auto entry = GroupIndexEntry(ctx, ctx.Part<ChargRecord>().CheckListBox_ChGroup.ItemIndex());
  if (!entry) return;
  auto& state = ctx.Part<GroupState>();
  state.GrFileEdit = entry->file;
  state.GrNameEdit = entry->name;
}

QString MakeIndexLine(shell::AppContext& ctx, bool mark, const QString& name) {
  return QString(mark ? u'1' : u'0') + u'/' + ctx.Part<GroupState>().GrFileEdit + u'/' + name;
}

bool WrGroupChecks(shell::AppContext& ctx) {
  RemoveOldCopy(ctx);
  const std::optional<QStringList> lines = ReadGroupLines(ctx, GroupIndexPath(ctx));
  if (!lines) return false;
  // Ticks are matched to lines by number alone, so the list must still be the one loaded from this
  // index.
  const auto& list = ctx.Part<ChargRecord>().CheckListBox_ChGroup;
  return RewriteIndex(ctx, *lines, [&list](const QString& line, int group) -> std::optional<QString> {
    if (group < 0) return line;
    // The first character is the mark and is replaced; the rest stays: "0/abc/North" with a tick
    // becomes "1/abc/North".
    return QString(list.Checked(group) ? u'1' : u'0') + line.mid(1);
  }, {});
}

bool WriteGroupIndex(shell::AppContext& ctx, bool isNew, const QString& name) {
  RemoveOldCopy(ctx);
  // Uses GrFileEdit as it stands, so for a new group WriteGroupFile has to run first to give it
  // the new file name.
  const QString line = MakeIndexLine(ctx, false, name);
  const std::optional<QStringList> lines = ReadGroupLines(ctx, GroupIndexPath(ctx));
  // An index that exists but cannot be read stops here; the next branch would otherwise replace
  // all its groups with the one new line.
  if (!lines && QFile::exists(GroupIndexPath(ctx))) return false;
  if (!lines) return RewriteIndex(ctx, {}, {}, {line});
  return RewriteIndex(ctx, *lines, [](const QString& l, int) -> std::optional<QString> { return l; },
                      isNew ? QStringList{line} : QStringList{});
}

bool DeleteGroup(shell::AppContext& ctx, int group) {
  RemoveOldCopy(ctx);
  const std::optional<QStringList> lines = ReadGroupLines(ctx, GroupIndexPath(ctx));
  if (!lines) return false;
  QString file;
  const bool written = RewriteIndex(ctx, *lines, [&](const QString& line, int g) -> std::optional<QString> {
    if (g != group) return line;
    // The name is caught while its line is being dropped, as it is needed after the rewrite to
    // delete the file.
    file = SlashField(line, 2);
    return std::nullopt;
  }, {});
  // The file goes only after the index has been written, so a failed rewrite leaves both in place.
  // An empty name means there is no file to delete, as for a number past the last group.
  if (!written || file.isEmpty()) return written;
  RemoveFileOrShow(ctx, GroupFilePath(ctx, file));
  // The group is out of the index by now, so a file that could not be deleted, already shown, does
  // not change the result.
  return true;
}

}  // namespace polling
