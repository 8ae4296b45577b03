#pragma once
#include <QString>

#include "charg_record.h"

namespace shell {
class AppContext;
}

namespace polling {

// A window of another step can be opened by its class name.
bool WindowRegistered(shell::AppContext& ctx, const QString& window);
// The window of another step a console button opens by class name; empty for none.
QString ButtonWindow(ChargRecord::Id button);
// The button can act: its window is registered (and, for ToolButton_Cycle under the
// synchronisation switch, the synchronisation window is).
bool ButtonReady(shell::AppContext& ctx, ChargRecord::Id button);

// The ten poll-sensitive buttons enabled (on) or disabled, and the parameters window's
// menus shown or hidden with them; "Запрет БД" keeps them off.
void SetPollControls(shell::AppContext& ctx, bool on);
// The hints of the tool bar (but "Скрыть" and the sound button), the lists, the search
// button and the two tick buttons shown or not.
void SetPollHints(shell::AppContext& ctx, bool on);
// Under the synchronisation switch: the editing, polling, clearing and stop buttons off and
// the cycle button turned into the synchronisation button. Otherwise nothing changes.
void SetSynchButtons(shell::AppContext& ctx);
// The buttons of the windows of other steps enabled as their windows are registered.
void SetWindowButtons(shell::AppContext& ctx);

}  // namespace polling
