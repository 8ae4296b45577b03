#include "group_index.h"

#include <QFile>
#include <QHash>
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

constexpr int kNameWidth = 20;

// What a rewrite makes of the index line that is group `group` (-1 for other lines): the
// new line, or nothing to leave it out.
using LineRule = std::function<std::optional<QString>(const QString& line, int group)>;

bool ListedLine(const QString& line) { return PlainFileName(SlashField(line, 2)); }

// A leftover copy of the index from an interrupted rewrite of older versions.
void RemoveOldCopy(shell::AppContext& ctx) { RemoveFileOrShow(ctx, ctx.Path(QStringLiteral("Group\\old"))); }

bool RewriteIndex(shell::AppContext& ctx, const QStringList& lines, const LineRule& rule, const QStringList& appended) {
  QStringList out;
  int group = 0;
  for (const QString& line : lines) {
    const std::optional<QString> kept = rule(line, ListedLine(line) ? group++ : -1);
    if (kept) out << *kept;
  }
  out << appended;
  if (shell::WriteTextLines(GroupIndexPath(ctx), out)) return true;
  ctx.ui().Message(QStringLiteral("Ошибка! при записи файла ") + GroupIndexPath(ctx), shell::UiPort::Icon::Error);
  return false;
}

}  // namespace

QString SlashField(const QString& line, int n) { return n >= 1 ? line.split(QLatin1Char('/')).value(n - 1) : QString(); }

bool RemoveFileOrShow(shell::AppContext& ctx, const QString& path) {
  if (!QFile::exists(path)) return true;
  if (QFile::remove(path)) return true;
  const int code = errno;
  ctx.ui().Message(QStringLiteral("Ошибка! при удалении файла %1 - код ошибки: %2").arg(path).arg(code),
                   shell::UiPort::Icon::Error);
  return false;
}

bool PlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')) &&
         !name.contains(QLatin1Char(':')) && !name.contains(QStringLiteral(".."));
}

std::optional<QStringList> ReadGroupLines(shell::AppContext& ctx, const QString& path) {
  std::optional<QStringList> lines = shell::ReadTextLines(path);
  if (!lines && QFile::exists(path))
    ctx.ui().Message(QStringLiteral("Ошибка! при чтении файла ") + path, shell::UiPort::Icon::Error);
  return lines;
}

QString GroupIndexPath(const shell::AppContext& ctx) { return ctx.Path(QStringLiteral("Group\\name_G.000")); }

QString GroupFilePath(const shell::AppContext& ctx, const QString& file) {
  return ctx.Path(QStringLiteral("Group\\") + file);
}

void LoadGrList(shell::AppContext& ctx) {
  const std::optional<QStringList> lines = ReadGroupLines(ctx, GroupIndexPath(ctx));
  if (!lines) return;
  auto& list = ctx.Part<ChargRecord>().CheckListBox_ChGroup;
  auto& group = ctx.Part<GroupState>();
  list.Clear();
  QHash<QString, QString> windowsOfFile;  // a file named by several lines is read once
  for (const QString& line : *lines) {
    const QStringList fields = line.split(QLatin1Char('/'));
    const QString file = fields.value(1);
    if (!PlainFileName(file)) {
      ctx.Part<PollFlags>().Log(2, QStringLiteral("строка списка групп пропущена (имя файла): \"%1\"").arg(line));
      continue;
    }
    group.GrFileEdit = file;
    auto windows = windowsOfFile.constFind(file);
    if (windows == windowsOfFile.constEnd()) windows = windowsOfFile.insert(file, GrWindowsOfFile(ctx));
    const int item = list.Add(shell::PadRight(u' ', fields.value(2), kNameWidth) + *windows);
    list.SetChecked(item, fields.value(0) == QLatin1String("1"));
  }
}

QString GrNameOfItem(shell::AppContext& ctx, int item) {
  return shell::TrimSpaces(ctx.Part<ChargRecord>().CheckListBox_ChGroup.Item(item).left(kNameWidth));
}

QString GrWindowsOfItem(shell::AppContext& ctx, int item) {
  return shell::RemoveSpaces(ctx.Part<ChargRecord>().CheckListBox_ChGroup.Item(item).mid(kNameWidth));
}

std::optional<GroupEntry> GroupIndexEntry(shell::AppContext& ctx, int group) {
  const std::optional<QStringList> lines = ReadGroupLines(ctx, GroupIndexPath(ctx));
  if (group < 0 || !lines) return std::nullopt;
  int g = 0;
  for (const QString& line : *lines)
    if (ListedLine(line) && g++ == group) return GroupEntry{SlashField(line, 2), SlashField(line, 3).left(32)};
  return std::nullopt;
}

void SelectGroupIndex(shell::AppContext& ctx) {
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
  const auto& list = ctx.Part<ChargRecord>().CheckListBox_ChGroup;
  return RewriteIndex(ctx, *lines, [&list](const QString& line, int group) -> std::optional<QString> {
    if (group < 0) return line;
    return QString(list.Checked(group) ? u'1' : u'0') + line.mid(1);
  }, {});
}

bool WriteGroupIndex(shell::AppContext& ctx, bool isNew, const QString& name) {
  RemoveOldCopy(ctx);
  const QString line = MakeIndexLine(ctx, false, name);
  const std::optional<QStringList> lines = ReadGroupLines(ctx, GroupIndexPath(ctx));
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
    file = SlashField(line, 2);
    return std::nullopt;
  }, {});
  if (!written || file.isEmpty()) return written;
  RemoveFileOrShow(ctx, GroupFilePath(ctx, file));
  return true;
}

}  // namespace polling
