#pragma once

namespace shell {
class AppContext;
}

namespace database {

// Fills the main window's database slots (the structure-file reloads, the open routine of a
// kind, the closing of tables by mask, the database start-up steps and the wait window's
// operations) and the programming window's database panel.
void RegisterDatabase(shell::AppContext& ctx);

}  // namespace database
