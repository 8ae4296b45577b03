#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace archives {

// The key's exchange error in the interface language ("Ошибка обмена по LPT"; the Ukrainian
// text as given), with the port's device and the system's reason below it when the port
// could not be opened.
QString LptErrorText(shell::AppContext& ctx, const char* ua);

}  // namespace archives
