#pragma once
#include <QString>
#include <functional>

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

}  // namespace dbreports
