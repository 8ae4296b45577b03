#pragma once
#include <QString>

namespace shell {

class AppContext;

// Date stamps for file names from the context's clock; the year as two digits (minus 2000).
QString StampYYMM(const AppContext& ctx);            // "2403" in March 2024
QString StampYYMMDD(const AppContext& ctx);          // six digits
QString StampYYMMDDhhmmss(const AppContext& ctx);    // twelve digits
// The first six characters of the corrector number (Hooks::CorNumText), "000000" when it is
// shorter, + "_" + StampYYMMDD.
QString CorNumDateStem(AppContext& ctx);

}  // namespace shell
