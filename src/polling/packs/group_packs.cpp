/*
 * Turns a group's display name into its group file and its pack folder, and lists and walks the
 * packs of a folder. Nothing is kept between calls.
 */
#include "group_packs.h"

#include <QDir>

#include "polling/group_index.h"
#include "shell/app_context.h"
#include "shell/text_lines.h"

namespace polling {
namespace {

QString WithoutBlanks(QString s) {
  s.remove(QLatin1Char(' '));
  return s;
}

}  // namespace

QString GrFileOfName(shell::AppContext& ctx, const QString& name) {
  const QString wanted = WithoutBlanks(name);
  for (const QString& line : shell::ReadTextLines(GroupIndexPath(ctx)).value_or(QStringList{}))
    if (WithoutBlanks(SlashField(line, 3)) == wanted) return SlashField(line, 2);
  return {};
}

QString GroupPackFolderName(const QString& groupName) {
  QString out = groupName.trimmed();
  // A leading dot is replaced too: ".." becomes "_.", which cannot lead to the parent folder. A
  // name of blanks alone ends up as "_".
  for (QChar& c : out)
    if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('_');
  while (out.startsWith(QLatin1Char('.'))) out.replace(0, 1, QLatin1Char('_'));
  return out.isEmpty() ? QStringLiteral("_") : out;
}

QString GroupPackDirOf(shell::AppContext& ctx, const QString& groupName) {
  return ctx.Path(QStringLiteral("Mail_BD\\") + GroupPackFolderName(groupName) + QLatin1Char('\\'));
}

QStringList ListPackFiles(const QString& folder) {
  QStringList names = QDir(folder).entryList({QStringLiteral("*.qbd")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  return names;
}

int NextCheckedPack(const QList<bool>& ticked, int from) {
  // A negative start counts as 0, and a start past the end gives -1.
  for (int i = qMax(0, from); i < ticked.size(); ++i)
    if (ticked[i]) return i;
  return -1;
}

}  // namespace polling
