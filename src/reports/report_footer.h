#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The end of a corrector report: the alarm code legend, the signatures, the end line, notes.
void PrRepFooter(shell::AppContext& ctx);

}  // namespace reports
