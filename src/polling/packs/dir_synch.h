#pragma once
#include <QString>
#include <functional>

namespace shell {
class AppContext;
}

namespace polling {

// One line of Work\SynDir.000 with every blank removed: the comment from the first "/" on
// dropped, up to four "*"-separated fields, the code the whole number of field 1 (else 0).
struct SynLine {
  int code = 0;
  QString field[4];
};
SynLine ParseSynLine(const QString& line);

// Progress of a synchronisation run: the window's gauge.
struct SynchProgress {
  int Gauge = 0;
  int GaugeMax = 47;
};

// Copies source over target: beside the target first (a table file under a read transaction
// of its source, then checked: a damaged file, one of no table kind or one holding anything
// the program does not make for its kind is refused with a message naming it and what it
// holds), then renamed into place, so a failure or a refusal keeps the local file.
// A missing source is listed in Current\ErrDS.000 and removes the local file; true then.
bool SynCopyFile(shell::AppContext& ctx, const QString& target, const QString& source);

// Copies DirSynch + relative over DirProg + relative, the names on both sides matched without
// regard to case (a file new here takes the other side's spelling). A name that would leave
// the program folder or lead into Rebuild\ is refused (false, nothing copied).
bool CopySynPath(shell::AppContext& ctx, const QString& relative);

// Executes one parsed instruction; false when one of its copies failed.
bool RunSynLine(shell::AppContext& ctx, const SynLine& line);
// Every line of Work\SynDir.000 until its end or SynStop; `between` runs before each line
// (the window pumps its messages there, so "Стоп" is seen).
void RunSynInstructions(shell::AppContext& ctx, const std::function<void()>& between);

// DirSynch holds one of the program's files ("Tavo*.exe" or the names this program starts under).
bool IsSynchFolder(const QString& dirSynch);

// The whole run of the synchronisation window after its start: the folder and version checks
// with their questions, the instructions, SynchResult. Current\ErrDS.000 is made empty first.
void RunDirSynch(shell::AppContext& ctx, const std::function<void()>& between);
// "Стоп": the run ends before its next line.
void StopDirSynch(shell::AppContext& ctx);

}  // namespace polling
