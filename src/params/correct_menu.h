#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace params {

// The main menu MainMenu1 of TCorrect: its items in menu order with their design captions.
struct CorMenuItem {
  const char* parent;  // "" for a top item
  const char* name;
  const char16_t* caption;
  bool hidden;         // invisible at design
};
const QList<CorMenuItem>& CorMenuTree();

// Runs the command of a menu item by its name; false for an unknown item.
bool CorMenuCommand(shell::AppContext& ctx, const QString& item);
// Whether the work behind an item is there (its window or subsystem); items with a
// submenu are always ready.
bool CorMenuItemReady(shell::AppContext& ctx, const QString& item);
// Enables the items that are ready and disables the others (record `enabled`).
void UpdateCorMenu(shell::AppContext& ctx);
// The items that stay disabled because their work is missing.
QStringList CorMenuMissing(shell::AppContext& ctx);


// The file commands.
void OpenPrtFile(shell::AppContext& ctx);   // N20
void SavePrtFile(shell::AppContext& ctx);   // N21
void OpenOldFile(shell::AppContext& ctx);   // asks for a snapshot and opens it as a page image
void SaveOldFile(shell::AppContext& ctx);   // copies the shown corrector's page file

// "ВЫХОД" and the closing of the window (the program ends).
void CorExit(shell::AppContext& ctx);
void CorFormClose(shell::AppContext& ctx);

}  // namespace params
