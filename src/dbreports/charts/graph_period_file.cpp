/*
 * Keeps a chart period in a small text file whose lines alternate between date and time. Loading
 * parses line by line straight into the caller's period, so a failure partway leaves new and old
 * values mixed. Saving writes the same four lines in the same order, and both directions take
 * their notation from the shell state.
 */
#include "graph_period_file.h"

#include "chart_file_errors.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"

namespace dbreports {
namespace {

const char* const kGraphFile = "Current\\graph.000";

QString TimeText(const shell::State& s, QTime t) {
  return shell::TwoDigits(t.hour()) + s.TimeSep + shell::TwoDigits(t.minute()) + s.TimeSep +
         shell::TwoDigits(t.second());
}

}  // namespace

bool LoadGraphPeriod(shell::AppContext& ctx, GraphPeriod& period) {
  const std::optional<QStringList> lines = shell::ReadTextLines(ctx.Path(QString::fromLatin1(kGraphFile)));
  if (!lines) return true;
  // A shorter file sets just the leading pickers and still counts as success; lines after the
  // fourth are ignored.
  for (qsizetype n = 0; n < lines->size() && n < 4; ++n) {
    const QString text = shell::RemoveSpaces(lines->at(n));
    // Indexes 0 and 2 are dates, 1 and 3 times, so n = 2 sets endDate and n = 3 sets endTime.
    const bool isDate = n % 2 == 0;
    if (isDate) {
      const QDate d = shell::TextToDate(ctx.shell, text);
      if (!d.isValid()) {
        ReportConversionError(ctx, text);
        return false;
      }
      (n == 0 ? period.begDate : period.endDate) = d;
    } else {
      const QTime t = shell::TextToTime(ctx.shell, text);
      if (!t.isValid()) {
        ReportConversionError(ctx, text);
        return false;
      }
      (n == 1 ? period.begTime : period.endTime) = t;
    }
  }
  return true;
}

bool SaveGraphPeriodMK(shell::AppContext& ctx, const GraphPeriod& period) {
  const shell::State& s = ctx.shell;
  const QStringList lines = {shell::DateToText(s, period.begDate), TimeText(s, period.begTime),
                             shell::DateToText(s, period.endDate), TimeText(s, period.endTime)};
  const QString path = ctx.Path(QString::fromLatin1(kGraphFile));
  if (shell::WriteTextLines(path, lines)) return true;
  ReportFileWriteError(ctx, path);
  return false;
}

}  // namespace dbreports
