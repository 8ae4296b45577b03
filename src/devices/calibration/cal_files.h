#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace devices {

// The calibration files in Report\: one cell a line, code page 1251, CR LF.
// *.jlr, 42 lines: Qw, Kq, % of points 1..7, then of points 8..14.
QStringList JlrFileLines(shell::AppContext& ctx);
// *.whi, 36 lines: the eight constants, Ref and Kq of points 1..7, then of points 8..14.
QStringList K300FileLines(shell::AppContext& ctx);
// Line n (runs of blanks made one) into the cell of line n; a line that is no number leaves
// its cell, lines past the last cell are ignored, missing lines leave their cells.
void ApplyJlrFileLines(shell::AppContext& ctx, const QStringList& lines);
void ApplyK300FileLines(shell::AppContext& ctx, const QStringList& lines);

// The proposed name of the save dialogs: the meter number of the parameters window
// (LabeledEdit10) when it has 5 characters, else empty.
QString DefFileNameJLR(shell::AppContext& ctx);
// The *.jlr file written whole from the cells, or not at all (false).
bool WrFileJLR(shell::AppContext& ctx, const QString& path);
// The lines of a *.jlr file into the cells (ApplyJlrFileLines); an unreadable file changes nothing.
void RdFileJLR(shell::AppContext& ctx, const QString& path);

// The file menu commands: the dialog in Report\ (the proposed name is the meter number of
// the parameters window when it has 5 characters), the extension made ".jlr" / ".whi", the
// overwrite question.
void SaveJlrFile(shell::AppContext& ctx);
void OpenJlrFile(shell::AppContext& ctx);
void SaveK300File(shell::AppContext& ctx);
void OpenK300File(shell::AppContext& ctx);

}  // namespace devices
