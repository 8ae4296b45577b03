#pragma once
#include <QDateTime>
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace database {

// The last stored record of each archive kind of the corrector in hand (LastRecBD): columns
// 0 hourly, 1 daily, 2 monthly, 3 changes, 4 alarms, 5 operative, 6 special, 7 measurements;
// rows 0 identifier, 1 record number (five digits at least), 2 date text, 3 time text; each
// text at most 10 characters, empty when nothing is stored.
inline constexpr int kLastRecRows = 4;
inline constexpr int kLastRecCols = 8;
struct LastRecords {
  std::array<std::array<QString, kLastRecCols>, kLastRecRows> LastRecBD;
  void ClearColumn(int col);
};

// The SelCorLast family: the listing of the kind for the identifier, then its last row into
// the kind's column. The table of the kind is closed again, but for the measurements (whose
// column keeps only the identifier). An empty identifier does nothing; one that names no
// table leaves the column empty.
void SelCorLast(shell::AppContext& ctx, int col, const QString& ident);
inline void SelCorLast_nHour(shell::AppContext& ctx, const QString& id) { SelCorLast(ctx, 0, id); }
inline void SelCorLast_nDay(shell::AppContext& ctx, const QString& id) { SelCorLast(ctx, 1, id); }
inline void SelCorLast_nMon(shell::AppContext& ctx, const QString& id) { SelCorLast(ctx, 2, id); }
inline void SelCorLast_nChang(shell::AppContext& ctx, const QString& id) { SelCorLast(ctx, 3, id); }
inline void SelCorLast_Alarm(shell::AppContext& ctx, const QString& id) { SelCorLast(ctx, 4, id); }
inline void SelCorLast_nOper(shell::AppContext& ctx, const QString& id) { SelCorLast(ctx, 5, id); }
inline void SelCorLast_nSpec(shell::AppContext& ctx, const QString& id) { SelCorLast(ctx, 6, id); }
inline void SelCorLast_nMeas(shell::AppContext& ctx, const QString& id) { SelCorLast(ctx, 7, id); }

// For the registry row the database window shows: PollTaskFlags from its archive-poll flags
// (from the group's task flags while a group or the schedule is polled), then the last
// stored records of every kind. A corrector of the newer type lists its daily and hourly
// alarm tables instead of reading the alarm column, which is left empty.
void RdLastRecsBD(shell::AppContext& ctx);
// The latest date-time of the hourly, daily, monthly, changes and alarm columns; the
// date-time 0 when none is stored.
QDateTime CalcLastStoredDT(shell::AppContext& ctx);

}  // namespace database
