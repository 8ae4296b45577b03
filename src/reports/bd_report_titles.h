#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The database report kinds "Опрос", "Перечень" and the title of "Стат.дан.": their title
// lines, then the builders; a kind whose builder wrote nothing ends without output.
void PrProtocolRep(shell::AppContext& ctx);
void PrListRep(shell::AppContext& ctx);
void PrStatTitle(shell::AppContext& ctx);

}  // namespace reports
