#pragma once

namespace shell {
class AppContext;
}

namespace devlink {

// Layout of the settings window TInRS232, on the settings record.

// Captions of the window from SettingsCaps in the interface language; CB_LANGUAGE shows the
// language's code.
void SetLangInRS232(shell::AppContext& ctx);

// The form height and the synchronisation and modem sections by the switch boxes; nothing in
// edition 0. The synchronisation group's height is the value of GroupBox_Synch.
void ArrangeInRS232(shell::AppContext& ctx);

// Except in edition 0: each link panel is visible exactly when its switch-off box is
// unchecked.
void ShowLinkPanels(shell::AppContext& ctx);

// The edition layout applied when the window shows, then the link panels by their boxes.
void SettingsFormShow(shell::AppContext& ctx);

// The speed list of the newer protocol by chSpRS_On; the text shown stays.
void FillSpeedListNewP(shell::AppContext& ctx);

// Fills the shell's settings-window slots that the link serves (ArrangeInRS232,
// FillSpeedListNewP).
void BindSettingsHooks(shell::AppContext& ctx);

}  // namespace devlink
