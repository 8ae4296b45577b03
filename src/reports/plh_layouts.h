#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace reports {

// The parameter layouts of the PLH (edition 3), PLH-W (5) and ТАВО-ТСД (6) reports. With
// `full` set the layout is the whole programmable-parameters report: it ends with the meter
// reading and finishes the report; else it ends with the previous day's volumes and leaves
// the run open for the sections that follow.
void ProgParPLH(shell::AppContext& ctx, quint8 full);
void PrHeadPLH(shell::AppContext& ctx);
void PrParsPLH(shell::AppContext& ctx, quint8 full);
void PrShortParsW(shell::AppContext& ctx, quint8 full);
void PrShortParsTSD(shell::AppContext& ctx);
// The end of a run of these editions: FinishReport.
void FinishReportPLH(shell::AppContext& ctx);

}  // namespace reports
