/*
 * Takes one device out of the group files named by the group index. The index is read first, then
 * each file it names that exists is read as bytes, split into lines and rewritten without the
 * lines of the device. Working on bytes keeps the other lines free of any decoding and encoding.
 * An error in one file is shown and the loop goes on with the next.
 */
#include "group_erase.h"

#include <QFile>
#include <QSaveFile>

#include "database/bdmesk_hooks.h"
#include "group_index.h"
#include "shell/app_context.h"
#include "shell/text_lines.h"

namespace polling {
namespace {

constexpr int kIdentChars = 10;

// A line of the group file with its end, as stored.
QList<QByteArray> RawLines(const QByteArray& bytes) {
  // Each piece keeps its line feed, so joining the kept pieces restores the text: "a\nb" splits
  // into "a\n" and "b".
  QList<QByteArray> lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    end = end < 0 ? bytes.size() : end + 1;
    lines << bytes.mid(start, end - start);
    start = end;
  }
  return lines;
}

// Identifiers and the "3*" mark are plain ASCII, the same in every byte of code page 1251.
bool DeviceLineOf(QByteArray line, const QByteArray& ident) {
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  if (!line.startsWith("3*")) return false;
  // An identifier shorter than ten characters has blanks among the last ten, which must go before
  // the comparison.
  QByteArray last = line.right(kIdentChars);
  last.replace(' ', QByteArray());
  return last == ident;
}

void DropFromGroupFile(shell::AppContext& ctx, const QString& path, const QByteArray& ident) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    ctx.ui().Message(QStringLiteral(u"Ошибка! при чтении файла ") + path, shell::UiPort::Icon::Error);
    return;
  }
  const QList<QByteArray> lines = RawLines(in.readAll());
  in.close();
  QByteArray kept;
  bool dropped = false;
  for (const QByteArray& line : lines) {
    if (DeviceLineOf(line, ident)) dropped = true;
    else kept += line;
  }
  // A file without the device is left unwritten.
  if (!dropped) return;
  QSaveFile out(path);
  // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed open or
  // a short write leaves the old file in place.
  if (out.open(QIODevice::WriteOnly) && out.write(kept) == kept.size() && out.commit()) return;
  ctx.ui().Message(QStringLiteral(u"Ошибка! при записи файла ") + path, shell::UiPort::Icon::Error);
}

}  // namespace

void DelCorFromGroups(shell::AppContext& ctx, const QString& ident) {
  const std::optional<QStringList> index = ReadGroupLines(ctx, GroupIndexPath(ctx));
  if (!index || ident.isEmpty()) return;
  auto& group = ctx.Part<GroupState>();
  for (const QString& line : *index) {
    const QString file = SlashField(line, 2);
    if (!PlainFileName(file)) continue;
    // The shared GrFileEdit follows the loop and afterwards names the last plain file of the
    // index.
    group.GrFileEdit = file;
    const QString path = GroupFilePath(ctx, file);
    if (QFile::exists(path)) DropFromGroupFile(ctx, path, ident.toLatin1());
  }
}

void RegisterGroupErase(shell::AppContext& ctx) {
  auto& bd = ctx.Part<database::BDmeskHooks>();
  // The hooks hold ctx by reference, so the context has to outlive them.
  bd.DelCorFromGroups = [&ctx](const QString& ident) { DelCorFromGroups(ctx, ident); };
  bd.LoadGrList = [&ctx] { LoadGrList(ctx); };
}

}  // namespace polling
