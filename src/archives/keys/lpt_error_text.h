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
// Whether the key's port is open; when it is not (no port device, no right to it), the error
// box with the device and the reason, before any line is driven: a port that is not there
// reads as all ones, which the key's checks would take for answers.
bool LptPortReady(shell::AppContext& ctx, const char* ua);

}  // namespace archives
