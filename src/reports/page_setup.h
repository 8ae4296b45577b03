#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The page set-up file Work\FilePrn.000: nine lines, font size, font name, left margin, top
// lines, bottom lines, report language, lines and characters as measured, printer name.

// Every default, nothing measured, LangRep := LangUI, RepTotalsByHour := 0.
void DefaultPageSetup(shell::AppContext& ctx);
// Reads the file and looks the stored printer up; false when there is no file. A line that is
// no number or does not fit its field gives that field its default. The preview takes the font.
bool ReadPageSetup(shell::AppContext& ctx);
// Writes the file whole from the current values; nothing when it cannot be written.
void WritePageSetup(shell::AppContext& ctx);
// ReadPageSetup, and WritePageSetup when there was no file.
void ReadOrWritePageSetup(shell::AppContext& ctx);

}  // namespace reports
