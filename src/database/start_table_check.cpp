/*
 * Goes through the table kinds, lists the files each one has on disk and asks ForeignTableFault
 * about them one at a time. A file with a fault is renamed at once, before the next is looked at,
 * and its path and fault text are gathered for a single warning at the end. Nothing is shown when
 * no file was refused.
 */
#include "start_table_check.h"

#include <QDir>
#include <QFile>

#include "kinds.h"
#include "shell/app_context.h"
#include "sqlite_file_check.h"

namespace database {
namespace {

// The table files of one kind that exist, relative to DirProg.
QStringList TableFilesOf(shell::AppContext& ctx, const KindInfo& k) {
  const QString folder = QLatin1String(k.folder);
  if (k.fixedFile) {
    const QString rel = folder + QLatin1String(k.file);
    return QFile::exists(ctx.Path(rel)) ? QStringList{rel} : QStringList{};
  }
  QStringList folders{folder};
  // Files of this kind lie one level deeper, in subfolders named j_*, so the list of folders is
  // rebuilt from those found; with none there, nothing is searched.
  if (k.bit == kind::Join) {
    folders.clear();
    for (const QString& month : QDir(ctx.Path(folder)).entryList({QStringLiteral("j_*")}, QDir::Dirs | QDir::NoDotAndDotDot))
      folders << folder + month + u'\\';
  }
  QStringList out;
  // The name pattern is just a prefix and may also match files of another kind, so KindOfTableFile
  // must give back this very kind.
  for (const QString& f : folders)
    for (const QString& name : QDir(ctx.Path(f)).entryList({QLatin1String(k.file) + QStringLiteral("*.db")}, QDir::Files))
      if (KindOfTableFile(f + name) == &k) out << f + name;
  return out;
}

// The file and its journal renamed with ".refused" (and a number when that name is taken).
void SetAside(const QString& path) {
  QString aside = path + QStringLiteral(".refused");
  // A name counts as taken when either it or its journal exists, so the pair keeps one common
  // name: .refused, then .refused2, .refused3.
  for (int n = 2; QFile::exists(aside) || QFile::exists(aside + QStringLiteral("-journal")); ++n)
    aside = path + QStringLiteral(".refused") + QString::number(n);
  QFile::rename(path, aside);
  if (QFile::exists(path + QStringLiteral("-journal"))) QFile::rename(path + QStringLiteral("-journal"), aside + QStringLiteral("-journal"));
}

}  // namespace

QStringList RefuseForeignTables(shell::AppContext& ctx) {
  QStringList refused, lines;
  for (const KindInfo& k : Kinds()) {
    for (const QString& rel : TableFilesOf(ctx, k)) {
      const QString path = ctx.Path(rel);
      const QString fault = ForeignTableFault(ctx, path, k, false);
      if (fault.isEmpty()) continue;
      SetAside(path);
      refused << rel;
      lines << RefusedTableText(ctx, path, fault);
    }
  }
  if (lines.isEmpty()) return refused;
  switch (ctx.shell.LangUI) {
    case 1: lines << QStringLiteral(u"Відхилені файли перейменовано: до імені додано \".refused\""); break;
    case 3: lines << QStringLiteral(u"The refused files were renamed: \".refused\" was added to their names"); break;
    default: lines << QStringLiteral(u"Отклонённые файлы переименованы: к имени добавлено \".refused\""); break;
  }
  ctx.ui().Message(lines.join(u'\n'), shell::UiPort::Icon::Warning);
  return refused;
}

}  // namespace database
