/*
 * Keeps the choice of statistics columns as a string of "0" and "1" shared through StatSelection,
 * and moves it between memory, its file and the check boxes. The column test of the report tables
 * reads the same string, so a new choice takes effect there as soon as it is stored.
 */
#include "put_set_file.h"

#include "dbreports/statistics/file_write_error.h"
#include "dbreports/statistics/stat_columns.h"
#include "shell/app_context.h"
#include "shell/text_lines.h"

namespace dbreports {
namespace {

const char* const kPutSetFile = "Current\\PutSet.000";

}  // namespace

bool AnyStatItemOn(shell::AppContext& ctx) { return ctx.Part<StatSelection>().PutSetStr.contains(u'1'); }

void RdPutSetFile(shell::AppContext& ctx) {
  const std::optional<QStringList> lines = shell::ReadTextLines(ctx.Path(QString::fromLatin1(kPutSetFile)));
  if (!lines) return;
  // An empty file clears the choice, unlike a missing one.
  ctx.Part<StatSelection>().PutSetStr = lines->isEmpty() ? QString() : lines->first().left(kStatColCount);
}

QList<bool> PutSetChecks(shell::AppContext& ctx) {
  const QString& set = ctx.Part<StatSelection>().PutSetStr;
  QList<bool> checks;
  for (int k = 0; k < kStatColCount; ++k) checks << (k < set.size() && set[k] != u'0');
  return checks;
}

bool WrPutSetFile(shell::AppContext& ctx, const QList<bool>& checked) {
  QString set;
  for (qsizetype k = 0; k < checked.size() && k < kStatColCount; ++k) set += checked[k] ? u'1' : u'0';
  const QString path = ctx.Path(QString::fromLatin1(kPutSetFile));
  // The string in memory changes only after the write succeeded, so a failed save leaves the old
  // choice in force.
  if (shell::WriteTextLines(path, {set})) {
    ctx.Part<StatSelection>().PutSetStr = set;
    return true;
  }
  ReportFileNotWritten(ctx, path);
  return false;
}

}  // namespace dbreports
