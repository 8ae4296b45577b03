#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The archive listings of the statistics report for the report window's corrector, over the
// pickers' date-times (both included): the operative records, the service records and the
// instantaneous values. Each writes its units line (operative, instantaneous), its header and
// one row with its rule per record; the service and operative listings skip a record whose
// date is not valid. True when the query found records; the stop key ends the walk early.
bool PrStatOperArc(shell::AppContext& ctx);
bool PrStatSpecArc(shell::AppContext& ctx);
bool PrStatMeasArc(shell::AppContext& ctx);

}  // namespace dbreports
