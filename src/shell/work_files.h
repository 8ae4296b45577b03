#pragma once
#include <QString>

namespace shell {
class AppContext;

// The one-value settings files of Work\. A missing file leaves the default; the writers
// write the value as the only line and report nothing.

// UnitIdx := 1, then every line of Work\dimE.000 whose value is 1, 2 or 3.
void ReadUnitIdx(AppContext& ctx);
void WriteUnitIdx(AppContext& ctx);
// ComPortCount := 50, then every line of Work\Q_RS.000 whose value is 1..99.
void ReadPortCount(AppContext& ctx);
// The first non-empty line of Work\Qdel.000 (0 when it is no number, held within 0..255),
// plus 1 in editions 5 and 8; 2 without the file.
quint8 ReadVolDecimals(const AppContext& ctx);
// TypeBDFlag := 1 when any line of Work\TypeBD_C.000 is "1" without blanks, else 0.
void ReadTypeBD(AppContext& ctx);
void WriteTypeBD(AppContext& ctx);
// The two access codes from Work\AccCodes.000 (line 0 level 1, line 1 level 5); a missing
// file or an empty line keeps the code in force.
void ReadAccessCodes(AppContext& ctx);

}  // namespace shell
