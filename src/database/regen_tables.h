#pragma once
#include <QString>
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace database {

// The table regeneration of the start-up: the older tables a corrector of the newer type
// lacks, filled with the rows of its newer-type tables.
struct RegenState {
  QString RegenId;        // the corrector in hand
  quint8 RegenStop = 0;   // set to stop; the kind in hand is then dropped
  int GaugeMax = 0;       // Gauge_StepFlBD: registered correctors
  int GaugeProgress = 0;
};

// One older kind and its newer-type source. Fields `copied` are copied as texts, fields of
// `zeroFrom`..`zeroTo` get "0" (none when zeroFrom is 0).
struct RegenKindDef {
  quint32 older, newer;
  int olderSlot, newerSlot;  // GetFieldBD / SetFieldBD slots
  int copiedTo;              // fields 2 .. copiedTo are copied
  int zeroFrom, zeroTo;
};
// The seven kinds in the order they are done for each corrector.
const RegenKindDef (&RegenKinds())[7];

// The older table of the kind for RegenId, when it has no file: built from the newer-type
// listing in a file beside its place, one transaction, and moved into place only when
// whole. A stop or a failure deletes the unfinished file. True when a table was made.
bool RegenKind(shell::AppContext& ctx, const RegenKindDef& k);
// Empties the console's corrector list and regenerates every registered corrector's tables,
// until RegenStop is set.
void RegenAllCors(shell::AppContext& ctx);

}  // namespace database
