#pragma once
#include <QString>

namespace shell {
class AppContext;

// The first start-up step: system summary, edition from the program's name, the program's own
// notation, start values, then the settings file and the reset of the working state. Runs at
// start and after every save of the settings.
void CheckEnvironment(AppContext& ctx);

// The file name the program was started under. The command line is used rather than the
// resolved executable path, so that a link named after an edition selects that edition.
QString StartName(const AppContext& ctx);
// The operating system's name; sets IsNTFamily and IsWin8Plus.
QString GetOSName(AppContext& ctx);
// "%d x %d", screen width and height in pixels ("0 x 0" without a screen); sets FormLeft.
QString GetScreenSize(AppContext& ctx);

// The program formats and parses with its own fixed notation ("." as the decimal point,
// dd.MM.yyyy, HH:mm:ss): it sets the C locale as the process default and never touches the
// user's or the system's regional settings, so KeptDecimalSep stays empty and there is
// nothing to put back at exit.
void SetLocaleFormats();

}  // namespace shell
