#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// What the channel editor TfPar_TM shows for one row of the editor's sensor tables.
struct ParTmView {
  int mode = 1;  // 1 analog row, 2 discrete row
  QString lReg;
  QStringList names;    // cbNameS
  QStringList actions;  // cbErrSens
  QString name, action, min, max, channel;
  bool typeEnabled = true;    // cbNameS, cbErrSens, lCanal: off in editions 8 and 9
  bool limitsEnabled = true;  // leMin, lMax: off for the controller's "T" and "U"
  bool limitsVisible = true;  // hidden for a discrete row
};

// A click on row `row` of SG_AnS (analog) or SG_DiS: the row into EdRowTM (analog columns
// 1-6; discrete columns 2-4 as name, action and channel, the code kept) and the channel editor
// opened through TmHooks::ShowPar_TM.
void OpenChannelEditor(shell::AppContext& ctx, TmRecord& tm, bool analog, int row);

// The channel editor's start-up for mode 1 or 2 from EdRowTM and the edition.
ParTmView StartParTm(shell::AppContext& ctx, int mode);

// "Запись": the shown values into EdRowTM, except those the editor does not let change (they
// keep the buffer's), and tEdit of the editor started (TmHooks::StartEditTM).
void WriteBackParTm(shell::AppContext& ctx, const ParTmView& view);
// "Отключить": the first type name ("-"-") chosen, then written back.
void EraseParTm(shell::AppContext& ctx, ParTmView& view);

// tEdit: EdRowTM into the current row of SG_AnS (columns 2-6, mode 1) or SG_DiS (columns 2-4,
// mode 2), then both grids normalised so the code follows the name.
void ApplyEditedRow(shell::AppContext& ctx, TmRecord& tm);

}  // namespace devices
