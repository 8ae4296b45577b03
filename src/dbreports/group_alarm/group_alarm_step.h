#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// GrAlarmOfCor: AlarmWordGr := the chosen codes' bits met in the corrector's alarm records
// stamped (aDT_Corr) from SelBeg to SelEnd, both included, current and previous code words
// alike; records with an invalid date add nothing. The corrector's row is written when it met
// a chosen code or every corrector is listed.
void GrAlarmOfCor(shell::AppContext& ctx, const QString& ident);

// StepGrAlarmRep: from SelCorRow to the last row of the hidden group grid, each corrector's
// parameter file read into the parameters window and its row (GrAlarmOfCor), the progress
// gauge stepped per corrector, pending events served before every fifth. A corrector without
// its parameter file stops the run with the missing-file message; the stop key stops it
// before the next corrector. The rows written stay.
void StepGrAlarmRep(shell::AppContext& ctx);

}  // namespace dbreports
