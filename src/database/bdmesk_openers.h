#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace database {

// The form openers of the database windows. Each keeps what its window reads and opens it by
// class name; the call returns when the window has closed.

// Whether a window of a later part can be opened (its opener is registered).
bool CanOpenWindow(shell::AppContext& ctx, const QString& name);
// The configurator TfEdCorBD: 0 new record, 1 edit of the selected registry row.
void ShowEdCorBD(shell::AppContext& ctx, int mode);
// The gas editor TfEd_Gas: 0 new gas, 1 edit of the current gas row.
void ShowEdGas(shell::AppContext& ctx, int mode);
// The removal window TfErCorBD, its step counter at 0.
void ShowErCorBD(shell::AppContext& ctx);
// The wait window TWr_BD running an operation for the text.
void ShowWrBD(shell::AppContext& ctx, const QString& text, quint8 operation);
// The chart set-up of the selected corrector (only when one is selected) and of the groups.
void ShowMakeGrafMK(shell::AppContext& ctx, int chartKind);
void ShowMakeGrafGr(shell::AppContext& ctx, int mode);
// The chart window for the set-up's period; "В БД нет данных!" when the query finds nothing.
void ShowGraf(shell::AppContext& ctx);
// The archive-record window of a grid's kind code 2..8. When it has closed, Enter on the
// archive grids is ignored for tStopKlav.
void ShowSelBD_Baz(shell::AppContext& ctx, int kindCode);
inline constexpr int kStopKlavMs = 250;
// The report window for the database window: its mode is the report's caller kind.
inline constexpr int kRepCallerDatabase = 2;
void ShowPrintBD(shell::AppContext& ctx);
// The help file of the database.
void ShowHelpBD(shell::AppContext& ctx);

}  // namespace database
