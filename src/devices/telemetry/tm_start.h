#pragma once

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// The editor TfTM is created: its controls as designed, leSetPass_Adm holding the configured
// default administrator password.
void OpenTm(shell::AppContext& ctx, TmRecord& tm);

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

// A key released in lCodW_Ed, lPersAcc or lNameMet: a text over ten characters is cut to ten
// with the message naming the limit.
void FitTypedPart(shell::AppContext& ctx, TmRecord& tm, int id);

// A click on cbTypeOutM: "НЧ" sets the divider to "0", anything else restores DelTextTM.
void TypeOutChanged(shell::AppContext& ctx, TmRecord& tm);

}  // namespace devices
