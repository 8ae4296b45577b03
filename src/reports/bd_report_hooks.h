#pragma once
#include <QtGlobal>
#include <functional>

namespace reports {

// Builders of the database reports that the corrector report and the progress window call.
// An empty slot writes nothing; an empty builder that answers reports failure.
struct BdReportHooks {
  using Action = std::function<void()>;
  using Builder = std::function<bool()>;

  // The parameter table from the daily-table record of the report start (older correctors).
  Action LdParFromDayBD;
  // Bodies of a corrector report with data from the database.
  Action PrBdMonthRep, PrBdPeriodRep, PrBdHourRows, PrBdDayTotals, PrBdChangeRep, PrBdAlarmRep;
  // The previous volumes from the database, with the given number of decimals.
  std::function<void(quint8 decimals)> PrBdPrevVolumes;
  // The total standard volume lines at the start and at the end.
  Action PrVstdStartText, PrVstdStartValue, CalcVstdStartTotal, PrVstdEndValue, PrVstdEndText;

  // The title of a database report.
  Action BuildRepTitleBD;
  // Poll protocols and lists; the builders answer false when nothing could be written.
  Action PrProtTitle, PrProtSelection;
  Builder PrPollProtocol, PrConnProtocol, PrBdDeviceList;

  // Statistics: the corrector heading, units line and column header; the archives, each
  // answering true when it wrote data; the no-data line.
  Action PrCorHeadBD, PrUnitsLine, PrStatColHeader, PrNoDataLine;
  Builder PrStatDayArc, PrStatHourArc, PrStatOperArc, PrStatSpecArc, PrStatMeasArc;
  std::function<bool(quint8)> PrStatHourDay;
  // Alarm statistics of one corrector and of a group (the group stops on RepStopFlag).
  Action PrCorAlarmStat, PrGrAlarmStat;
  // The group alarm table: its header and its rows (GrAlarmAnyRec set when a row was written).
  Action PrGrAlarmHead, StepGrAlarmRep;
};

}  // namespace reports
