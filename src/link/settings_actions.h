#pragma once
#include <QList>
#include <QSize>

#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devlink {

// What the settings window keeps while it is open: the language in effect when it opened
// and the record as it was, so that closing without saving drops every edit.
struct SettingsWindowState {
  quint8 LangBefore = 0;
  QList<shell::ControlState> opened;
  QSize openedSize;
};

// Before the window shows: the serial devices no COM name reaches yet join the port lists
// under free COM names, then captions, LangBefore, the record as it stands.
void OpenInRS232(shell::AppContext& ctx);

// A click on a check box of the window, after the record took its new state.
void SettingsBoxClick(shell::AppContext& ctx, int control);

// The speed buttons sbRS_Mod, sbRS_DRN, sbRS_Tavo, sbDRN_Tavo: their port list is cleared and
// refilled with the ports that exist and the serial devices no COM name reaches yet.
void RefillPortList(shell::AppContext& ctx, int button);

// "СОХРАНИТЬ": the edition's fixed boxes, a chosen device under its COM name, the settings file, the window closes, the database
// tables close while the database is on, and the start-up step window runs again on the
// saved settings. False when the file could not be written.
bool SaveInRS232(shell::AppContext& ctx);

// The window closes: the language is saved and read back, unsaved edits are dropped and the
// settings file is read again; a changed language ends the program.
void CloseInRS232Form(shell::AppContext& ctx);

}  // namespace devlink
