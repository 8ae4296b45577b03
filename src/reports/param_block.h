#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The corrector parameters of a report (or, without the "Параметры" box, only the previous
// volumes), followed by an empty line.
void PrCorParamBlock(shell::AppContext& ctx);
// The previous day's or month's volumes through the report hooks, with VolDecimals places.
void PrPrevVolumesLine(shell::AppContext& ctx);

}  // namespace reports
