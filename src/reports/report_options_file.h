#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// Current\report.000: the report window's choices, one a line: start date, start time, end
// date, end time, the database box, the codes of the period kind, database report kind,
// subject, list form and statistics archive, then four check boxes.

// Reads the file when it is there. Blanks are removed from every line; a date or time that does
// not convert and a code outside its range leave their control as it was.
void ReadReportOptions(shell::AppContext& ctx);
// Writes the file whole; nothing when it cannot be written.
void WriteReportOptions(shell::AppContext& ctx);

}  // namespace reports
