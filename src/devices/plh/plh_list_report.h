#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace shell {
class AppContext;
}

namespace devices {

// The 16 PLH fields in the order of the written-parameter list and its report.
inline constexpr std::array<int, 16> kPlhListOrder = {1, 2, 3, 4, 5, 9, 6, 10, 11, 12, 7, 8, 13, 14, 15, 16};

// One row of the written-parameter list: the field's name and the value the device holds.
using PlhListRow = std::pair<QString, QString>;

// PLH_CSV\Report\ + "NAS_" (individuals) or "BYT_" (communal) + field 1 + "_" + corrector
// number + "_" + ddMMyyyyHHmm + ".txt"; field 1 and the number keep letters, digits, "-" and
// "_" (the rest becomes "_"), so the name stays in the folder; when the file exists "_2",
// "_3", ... is added before ".txt" so an earlier report is never replaced.
QString PlhReportPath(shell::AppContext& ctx, bool nasList, const QString& field1, const QString& number);

// The report's lines: "ПЛХ №" (English "PLH №") + number, then one line per row: the name
// padded with blanks to 20 characters (never cut) followed directly by the value.
QStringList PlhReportLines(int lang, const QString& number, const QList<PlhListRow>& rows);

// Writes the report (cp1251, CR LF); the folder is created when missing. A file that cannot
// be written gets an error box naming it. Answers the path written, empty when none was.
QString WrListReportPLH(shell::AppContext& ctx, bool nasList, const QString& number, const QList<PlhListRow>& rows);

}  // namespace devices
