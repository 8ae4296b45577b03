#pragma once
#include <QString>
#include <QStringList>
#include <utility>

namespace shell {
class AppContext;
class GridModel;
}

namespace devices {

// One row of the recorded-parameters grid sgPar_TM: a fixed name and the value the
// telemetry panel of the parameters window now shows.
using WinRdRow = std::pair<QString, QString>;

// The rows of sgPar_TM by edition: edition 6 the first seven, edition 8 date/time, contract
// hour and the summer/winter switch, the others all sixteen.
QList<WinRdRow> WinRdRows(shell::AppContext& ctx);

// The device number made safe as a part of a file name: letters, digits, "-" and "_" stay,
// everything else becomes "_".
QString SafeNamePart(const QString& text);

// PLH_CSV\Report\ + "ПЛH_W_" + number + "_ddMMyyyy_HHmm" + ".txt"; when that file exists
// "_2", "_3", ... is added before ".txt" so an earlier report is never replaced.
QString WinRdReportPath(shell::AppContext& ctx, const QString& deviceNumber);

// The report's lines: the title with the device number, one line per parameter row (name
// padded to 20), then the analog grid's columns 0-5 and the discrete grid's columns 0-3 for
// every row whose column 1 is not "-"-" (the title row always), each field padded (never cut)
// and followed by "|".
QStringList WinRdReportLines(const QString& deviceNumber, const QList<WinRdRow>& rows,
                             const shell::GridModel& analog, const shell::GridModel& discrete);

// Writes the report of the parameters window's telemetry panel (lNameCorrTM, sgWin_An,
// sgWin_Di); the folder is created when missing. A file that cannot be written gets an error
// box naming it. Answers the path written, empty when none was.
QString WriteWinRdReport(shell::AppContext& ctx, const QList<WinRdRow>& rows);

}  // namespace devices
