#pragma once
#include <QString>
#include <functional>

namespace shell {
class AppContext;
}

namespace database {

// The configurator's state: the mode ShowEdCorBD opened it in, the corrector it edits, and
// the data-pack import byte that makes it save at once.
struct CorConfigState {
  quint8 EdCorMode = 0;  // 0 new record, 1 edit
  QString EdCorId;
  quint8 PackImportMode = 0;
  int SavedConsoleIdx = -1;  // the polling console's device selection, restored on close
};

// Routines of other windows the configurator calls; an empty slot does nothing (answers an
// empty text), and an empty ShowWrBD runs the operation without the wait window.
struct CorConfigHooks {
  // The number of the manual modem connection without its comment and blanks (CutComment).
  std::function<QString()> ManualModemNumber;
  // The wait window TWr_BD with an operation (3 link settings, 4 gas) and its text.
  std::function<void(quint8 op, const QString& text)> ShowWrBD;
};

// The polling copy: from the registry row the database window shows, AdrCor := field 8 (0
// when it is no address 0..255) and CorLinkCfg entry i := the first 32 characters of field 9 + i.
void RdCorLinkCfgBD(shell::AppContext& ctx);
// The same sixteen copies into the configurator's EdLinkCfg.
void RdEdLinkCfg(shell::AppContext& ctx);

// The value link setting i shows in the configurator, at most 32 characters: a text, a spin
// value in decimal, or the flag string.
QString LinkControlValue(shell::AppContext& ctx, int i);
// Link setting i into its control; a spin edit shows a text that is no number, or a number
// outside its limits, as the nearest limit.
void ShowLinkValue(shell::AppContext& ctx, int i, const QString& value);
// The sixteen control values into EdLinkCfg.
void FormToEdLinkCfg(shell::AppContext& ctx);
// The twelve flag characters of the check boxes ("1" checked).
QString ChecksToFlags(shell::AppContext& ctx);
// Each check box of the positions 1..min(length, 12) checked exactly when its character is "1".
void FlagsToChecks(shell::AppContext& ctx, const QString& flags);
// Each control value that differs from EdLinkCfg as loaded into field 9 + i of the registry
// row of the identifier.
void WrChangedLinkCfg(shell::AppContext& ctx, const QString& ident);

// The telephone panel and the heights by the link kind.
void LayoutByLine(shell::AppContext& ctx);
// ComboBox_Gas := the names of the gas table but the placeholder's.
void FillGasCombo(shell::AppContext& ctx);
// The parameters window's meter type up to, not including, its second "-".
QString MeterTypePrefix(shell::AppContext& ctx);

// ShowEdCorBD's state: the mode, and for an edit the identifier of the selected registry row.
void PrepareEdCorBD(shell::AppContext& ctx, quint8 mode);
// Timer_Init: fills the window; false (the window closes) when there is nothing to configure.
// With PackImportMode it saves at once.
bool EdCorInit(shell::AppContext& ctx);
// "СОХРАНИТЬ": the link kind must be one of the three, else "Не выбран "Вид связи"!!!";
// then SaveCorCfg and the window closes.
bool saveCorBD(shell::AppContext& ctx);
// Mode 0 registers the corrector in hand and creates its tables, then starts the write of
// the data read; mode 1 writes the changed link settings. Then the console's device list.
void SaveCorCfg(shell::AppContext& ctx);
// sbNumRS: the port list := the ports that exist.
void RefillPortList(shell::AppContext& ctx);
// FormClose: the database window's lists again and the console's selection as it was.
void EdCorClosed(shell::AppContext& ctx);

}  // namespace database
