#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace database {

// The removal of a corrector's data (TfErCorBD), one step per tick of Timer_EraseCor: the
// registry row of EraseIdent first, then the table files of every kind, the parameter file
// and its lines in the group files. Step counter: BDmeskRecord::ErCorStep.
struct EraseCorState {
  QString Label_ErCor;
  int Gauge_EraseDataCor = 0;  // progress; maximum kEraseGaugeMax
};
inline constexpr int kEraseGaugeMax = 12;
inline constexpr int kEraseLastStep = 17;

// Runs the step in hand and moves the gauge on; true when the machine goes on
// (NextEraseStep), false when the window is to close.
bool EraseStep(shell::AppContext& ctx);
// Deletes the table files of a kind code (2 .. 9, 11, 13, 14, 19, 20) of EraseIdent, and of the
// newer corrector type's kind of the same archive (h_ beside nh_, ...): base +
// ".val", base + ".db" and the latter's journal. A file that cannot be deleted is shown;
// false then. Missing files are no error.
bool DelTabFiles(shell::AppContext& ctx, int code);
// Deletes the first registry row of EraseIdent; true when there was one.
bool DelCorRegRow(shell::AppContext& ctx);

}  // namespace database
