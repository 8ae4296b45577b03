#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// Fills the slots the layers below offer the database reports: the registry selection of the
// report window and its model list, and the splitter heights file of the database window and
// the polling console.
void RegisterDbReports(shell::AppContext& ctx);

}  // namespace dbreports
