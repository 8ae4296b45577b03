/*
 * Turns the written-parameter list into a text report and saves it under a name not yet in use.
 * WrListReportPLH joins the steps: path, lines, write, and a message on failure.
 */
#include "plh_list_report.h"


#include "devices/telemetry/win_rd_tm.h"
#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/file_routines.h"
#include "shell/text_lines.h"

namespace devices {

QString PlhReportPath(shell::AppContext& ctx, bool nasList, const QString& field1, const QString& number) {
  const QString stem = QStringLiteral("PLH_CSV\\Report\\") + (nasList ? QStringLiteral("NAS_") : QStringLiteral("BYT_")) +
                       SafeNamePart(field1) + u'_' + SafeNamePart(number) + u'_' +
                       ctx.clock().Now().toString(QStringLiteral("ddMMyyyyHHmm"));
  // The stamp ends at the minute, so two reports on one device within a minute share a stem and
  // need the unique suffix.
  return shell::UniquePath(ctx, stem, QStringLiteral(".txt"));
}

QStringList PlhReportLines(int lang, const QString& number, const QList<PlhListRow>& rows) {
  // Language 3 alone gets the Latin heading.
  QStringList lines{(lang == 3 ? QStringLiteral("PLH №") : QString::fromUtf16(u"ПЛХ №")) + number};
  // A device text slot never written holds NUL bytes: they are blanks in the report.
  for (const auto& [name, value] : rows) lines << name.leftJustified(20, u' ', false) + QString(value).replace(QChar(0), u' ');
  return lines;
}

QString WrListReportPLH(shell::AppContext& ctx, bool nasList, const QString& number, const QList<PlhListRow>& rows) {
  // Row 0 is field 1 in kPlhListOrder; value(0) gives an empty pair for an empty list, where at(0)
  // would be out of range.
  const QString path = PlhReportPath(ctx, nasList, rows.value(0).second, number);
  if (shell::WriteTextLines(path, PlhReportLines(ctx.shell.LangUI, number, rows))) return path;
  ctx.ui().Message(params::LangText(ctx, "Неможливо записати файл звіту ", "Невозможно записать файл отчета ",
                                    "Cannot write the report file ") +
                       path,
                   shell::UiPort::Icon::Error);
  return {};
}

}  // namespace devices
