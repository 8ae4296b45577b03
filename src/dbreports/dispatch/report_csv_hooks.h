#pragma once
#include <QString>
#include <functional>

namespace shell {
class AppContext;
}

namespace dbreports {

// The CSV report file of the database reports, filled by the CSV export window. Empty slots:
// no CSV file is open and nothing goes to CSV.
struct ReportCsvHooks {
  // A CSV report file is open (RepCsvOpen).
  std::function<bool()> RepCsvOpen;
  // The report line written to the CSV file as one line.
  std::function<void(const QString& line)> WrCsvLine;
  // Total lines go to the CSV file too ("Строка итогов"; RepCsvTotals).
  std::function<bool()> RepCsvTotals;
};

// RepCsvOpen of the slot, false while it is empty.
bool CsvOpen(const ReportCsvHooks& hooks);
// A CSV file is open and takes total lines.
bool CsvTotalsOn(const ReportCsvHooks& hooks);

// A report line in CSV form (split at its bars) to the open CSV file; a total line only when
// the file takes totals.
void WrCsvRepLine(shell::AppContext& ctx, const QString& line, bool totals = false);
// A text written unchanged (a title, a heading) to the open CSV file as one field.
void WrCsvText(shell::AppContext& ctx, const QString& text);

}  // namespace dbreports
