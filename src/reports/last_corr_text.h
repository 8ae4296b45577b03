#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// The date and time of the corrector's last intervention as "dd.MM.yyyy / HH:mm": from the
// database in the report window's database mode, else from the interventions grid of the
// parameters window; "------- / ----" when neither has it.
QString LastCorrText(shell::AppContext& ctx);

}  // namespace reports
