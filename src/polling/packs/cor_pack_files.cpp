/*
 * Turns a corrector identifier and a file index into the relative paths of its data files and of
 * their copies in pack\, and writes and reads the pack's id.000. The path builders and ReadPackId
 * share one identifier check, so an unusable identifier gives an empty name or nullopt instead of
 * a path.
 */
#include "cor_pack_files.h"

#include "database/kinds.h"
#include "file_tree.h"
#include "shell/app_context.h"
#include "shell/text_lines.h"

namespace polling {
namespace {

const database::KindInfo* KindOf(int packIdx) {
  // Index 2 takes the first entry and index 11 the tenth. CheckPackTables dereferences the result
  // for 2 to 11, so each entry must be a kind that FindKind knows.
  static const quint32 kBits[] = {database::kind::nHour, database::kind::nDay,  database::kind::nMon,
                                  database::kind::nChang, database::kind::Alarm, database::kind::nOper,
                                  database::kind::nSpec, database::kind::BookQ, database::kind::Ed,
                                  database::kind::Em};
  return packIdx >= 2 && packIdx <= kPackFileCount ? database::FindKind(kBits[packIdx - 2]) : nullptr;
}

bool UsableId(const QString& id) { return id != QLatin1String("0") && database::IsPathIdent(id); }

}  // namespace

QString CorDataFileName(const QString& id, int packIdx, bool val) {
  if (!UsableId(id)) return {};
  // The parameter file has no .val form, so the flag is ignored.
  if (packIdx == 1) return QStringLiteral("Param\\p_") + id + QStringLiteral(".000");
  const database::KindInfo* k = KindOf(packIdx);
  if (!k) return {};
  return QString::fromLatin1(k->folder) + QString::fromLatin1(k->file) + id +
         (val ? QStringLiteral(".val") : QStringLiteral(".db"));
}

QString PackCopyFileName(const QString& id, int packIdx, bool val) {
  const QString name = CorDataFileName(id, packIdx, val);
  // Cuts the name after its first backslash: "nHour\nh_t000123.db" becomes "pack\nh_t000123.db".
  return name.isEmpty() ? QString() : QStringLiteral("pack\\") + name.mid(name.indexOf(QLatin1Char('\\')) + 1);
}

const database::KindInfo* CorTableKind(int packIdx) { return KindOf(packIdx); }

bool WritePackId(shell::AppContext& ctx, const QString& id) {
  return shell::WriteTextLines(ctx.Path(QStringLiteral("pack\\id.000")), {id});
}

std::optional<QString> ReadPackId(shell::AppContext& ctx) {
  const auto lines = shell::ReadTextLines(MatchFileNoCase(ctx.Path(QStringLiteral("pack\\")), QStringLiteral("id.000")));
  if (!lines || lines->isEmpty()) return std::nullopt;
  QString id = lines->last();
  id.remove(QLatin1Char(' '));
  // The text comes from the pack and will name local files, so it is checked after its blanks are
  // removed.
  if (!UsableId(id)) return std::nullopt;
  return id;
}

}  // namespace polling
