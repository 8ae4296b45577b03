#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace polling {

// The archive-record menu TfSelBD_Baz of the database window's archive grids: the chart
// set-up of the grid's archive, or the deletion of its selected record. Kinds are the grids'
// codes (BazKind): 2 hourly, 3 daily, 4 monthly, 5 changes, 6 alarms, 7 operative,
// 8 special, 9 measurements.

// "График" can be pressed: a kind with a chart, once the chart set-up can be opened.
bool BazGraphEnabled(shell::AppContext& ctx, int bazKind);
// "График": the chart set-up of the kind's chart.
void BazGraph(shell::AppContext& ctx, int bazKind);
// "Удалить запись" for kinds 2 .. 8: after the kind's question and the confirmation "Delete
// record?", the stored record of the grid's record number is deleted; then the selected
// corrector is listed again. True when a record was deleted.
bool DelArcRec(shell::AppContext& ctx, int bazKind);
inline bool DelArcRec_nHour(shell::AppContext& ctx) { return DelArcRec(ctx, 2); }
inline bool DelArcRec_nDay(shell::AppContext& ctx) { return DelArcRec(ctx, 3); }
inline bool DelArcRec_nMon(shell::AppContext& ctx) { return DelArcRec(ctx, 4); }
inline bool DelArcRec_nChang(shell::AppContext& ctx) { return DelArcRec(ctx, 5); }
inline bool DelArcRec_Alarm(shell::AppContext& ctx) { return DelArcRec(ctx, 6); }
inline bool DelArcRec_nOper(shell::AppContext& ctx) { return DelArcRec(ctx, 7); }
inline bool DelArcRec_nSpec(shell::AppContext& ctx) { return DelArcRec(ctx, 8); }

}  // namespace polling
