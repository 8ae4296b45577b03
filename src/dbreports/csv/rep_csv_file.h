#pragma once
#include <QSaveFile>
#include <QString>
#include <memory>

namespace shell {
class AppContext;
}

namespace dbreports {

// The CSV file of a report run. It is written beside its final name and takes that name when
// it is closed, so an earlier file of the same name stays until a run has written its lines.
// The open flag is RepCsvOpen of the report state, which the report window clears.
struct RepCsvState {
  std::unique_ptr<QSaveFile> RepCsvFile;
  bool RepCsvTotals = true;  // total lines go to the file too ("Строка итогов")
  bool RepCsvWritten = false;
};

// Creates the file; true and RepCsvOpen set when it could be created.
bool OpenRepCsv(shell::AppContext& ctx, const QString& path);
// The CSV line (a report line the builder converted by RepLineToCsv, or a text it writes as
// it stands) as one line in cp1251 with CR LF while RepCsvOpen is set. A line that cannot be
// written ends the run: the message with the path, the file dropped and the report stopped.
void WrRepCsvLine(shell::AppContext& ctx, const QString& line);
// While RepCsvOpen is set: clears it and closes the file; true when the run's lines are now in
// the file. A run that wrote no line keeps an earlier file as it was; a file that cannot be
// closed is reported with its path.
bool CloseRepCsv(shell::AppContext& ctx);
// The end of a CSV run: "Файл "<name>" ЗАПИСАН" when CloseRepCsv answers true.
void EndCsvReport(shell::AppContext& ctx);

}  // namespace dbreports
