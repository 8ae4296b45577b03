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
  // The short parameter lines of editions 5 (full flag) and 6 and the closing layout of the
  // device heading.
  std::function<void(quint8 full)> PrShortParsW;
  Action PrShortParsTSD, FinishReportPLH;

  // Alarm sections: the alarm situations table of the older correctors; the diagnostic and
  // out-of-range tables of the newer ones.
  Action PrAlarmTitle, PrAlarmTabRows;
  Action PrDiagHead, PrDiagRows, PrOutRangeHead, PrOutRangeHead6, PrOutRangeRows;
  // The item legend above a group alarm table, by the alarm mask window's choice.
  Action PrGrAlarmLegend;

  // Edition layouts: the programmable-parameters page, the PLH parameter layout (full flag)
  // and the short table headers of editions 3, 5 and 6.
  Action ProgParReport;
  std::function<void(quint8 full)> ProgParPLH;
  Action PrDayVolHeadShort, PrDayPresHead, PrHourHeadShort, PrDayPresHeadTime, PrAlarmDiagHead;

  // Set by the progress window while it waits for the alarm mask window "TfMaskAl"; the mask
  // window calls it when it is left (confirmed or cancelled) so that the group alarm table runs.
  Action ResumeAlarmGr;
};

}  // namespace reports
