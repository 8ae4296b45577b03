#pragma once
#include <QString>

#include "params/correct_record.h"

namespace shell {
class AppContext;
}

namespace reports {

// The model conditions and shared value texts of the programmable parameters, printed and
// in the workbook.
bool IsZ300(shell::AppContext& ctx);           // model flag 7
bool IsBarometric(shell::AppContext& ctx);     // flag 5 or 10
bool HasSecondChannel(shell::AppContext& ctx); // flag 4 and none of 5, 6, 9, 10
bool HasTotalVolume(shell::AppContext& ctx);   // any of 4, 5, 6, 9, 10
// The volume unit of the interface language, the mass unit under mass accounting.
QString VolUnitText(shell::AppContext& ctx);
// Parameter n (66 overpressure, 67 barometric), kept in kgf/cm2, in the pressure unit shown.
QString PressureText(shell::AppContext& ctx, int n);
// The combo box shows the "on" text of the interface language.
bool IsOnText(shell::AppContext& ctx, params::Ctl combo);
// The nominal size of the Z-300 meter.
QString Z300SizeText(shell::AppContext& ctx);

}  // namespace reports
