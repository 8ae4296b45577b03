#pragma once

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// tInit of the editor TfTM: captions; the controls the edition hides; the configuration
// texts, sensor tables and fields copied from the telemetry panel of the parameters window
// (edition 8 the operative archive and the current-loop fields, edition 5 the meter panel);
// TmFormOpen and ParEditorOpen raised; the clock fields; the serial number; the editor's
// settings file and the meter list.
void StartTm(shell::AppContext& ctx, TmRecord& tm);

// The editor closes: Current\InitTM.000 written, TmFormOpen and ParEditorOpen cleared.
void CloseTm(shell::AppContext& ctx, TmRecord& tm);

// The modem stop's countdown in lStopMod while the editor is open (0 hides it).
void ShowTmStopSec(shell::AppContext& ctx, int seconds);

// A click on cbTypeOutM: "НЧ" sets the divider to "0", anything else restores DelTextTM.
void TypeOutChanged(shell::AppContext& ctx, TmRecord& tm);

}  // namespace devices
