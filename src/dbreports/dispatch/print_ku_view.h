#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The view of the report window's database panel, recomputed from its checks alone: which
// controls show, which are enabled, the captions of the poll buttons, the checks the rules
// force and the geometry values of the record.
void SetPrintKuBdView(shell::AppContext& ctx);

// The single-corrector options shown or hidden, and where "БД" and "Кратк.НШС" stand.
void SetPrintKuSingleView(shell::AppContext& ctx, bool show);

// A registry filter is ticked and its text is not empty.
bool AnyBdFilterOn(shell::AppContext& ctx);

// The period controls: begin date only ("Дата"), begin and end, or with times, by the checks.
void SetRepPeriodView(shell::AppContext& ctx, bool period);

// Begin and end, each with its time.
void ShowPeriodWithTime(shell::AppContext& ctx);

}  // namespace dbreports
