#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// The work of the controller's work window TfTavoTM_C; the window calls these and shows the
// record.

// tInitXMC: captions in the chosen language (menus, labels, pages, the archive tabs with
// "-""-" on the fourth, the ON/OFF items), the debug visibility, NewCorFlag := 1, the sensor
// table heads, sgArc, the archive grids, and lePass from the setting Work\PassXMC.000 (empty
// when it is missing).
void InitXMC(shell::AppContext& ctx);
// pPar, pDeb and the menu item ОТЛАДКА show only while chDeb_M is ticked.
void ApplyDebugVisibility_XMC(shell::AppContext& ctx);

// The menu items: rdXMC, wrPPar_M, N1, N2, MODEM1, N3. N5 takes the chosen file with
// OpenArcFileMenu_XMC. False for another name.
bool MenuItem_XMC(shell::AppContext& ctx, const QString& item);
// The folder the archive file dialog starts in.
QString ArcFolderXMC(shell::AppContext& ctx);
// ФАЙЛ: the chosen file is opened (made when missing), loaded into the grids and closed;
// nothing for an empty path.
void OpenArcFileMenu_XMC(shell::AppContext& ctx, const QString& path);

// The buttons: bEraseSost, the grid navigation (sCurEnd, sCurBeg, sArdCur, sChgEnd, sChgBeg,
// sAdrChg, sAlEnd, sAlBeg, sArdAl), the debug read, write and archive-test buttons. False for
// another name.
bool Button_XMC(shell::AppContext& ctx, const QString& button);
// cbTablSens clicked: ticked hides pCurParam, else it shows.
void TablSensClick_XMC(shell::AppContext& ctx);
// A click in sgAlArc: that row, then DecodeAlarmSensors.
void AlArcClick_XMC(shell::AppContext& ctx, int row);
// The right mouse button released over sgCurParam: TfSost_XMC.
void SensorTableRightUp_XMC(shell::AppContext& ctx);

// ShowTavoTM_C and ShowSost_XMC: the windows through their form openers, modally.
void ShowTavoTM_C(shell::AppContext& ctx);
void ShowSost_XMC(shell::AppContext& ctx);

}  // namespace devices
