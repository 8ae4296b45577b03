#pragma once
#include <QtGlobal>
#include <functional>

namespace reports {

// Builders of later steps that the corrector report calls. An empty slot writes nothing.
struct CorReportHooks {
  using Action = std::function<void()>;
  // The previous day's or month's volumes with the given number of decimals.
  std::function<void(quint8 decimals)> PrPrevVolumes;
  // The alarm code legend of the older correctors.
  Action PrAlarmCodeLegend;
  // The short parameter lines of editions 5 and 6 and the closing layout of the device heading.
  Action PrShortParsW, PrShortParsTSD, FinishReportPLH;
};

}  // namespace reports
