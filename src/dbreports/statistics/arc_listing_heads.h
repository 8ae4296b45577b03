#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The headers of the archive listings: a rule as long as the header, the header in the report
// language, the rule; the operative and instantaneous headers also go to the CSV report file.
// English reports get an empty header and empty rules.
void PrOperHead(shell::AppContext& ctx);
void PrSpecHead(shell::AppContext& ctx);
void PrMeasHead(shell::AppContext& ctx);

}  // namespace dbreports
