#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The "programmable parameters" report of the edition in hand, finished as every report.
void ProgParReport(shell::AppContext& ctx);
// The page of the general editions: the heading and the parameters with the coefficient tables.
void ProgParHeader(shell::AppContext& ctx);
void ProgParBody(shell::AppContext& ctx);

}  // namespace reports
