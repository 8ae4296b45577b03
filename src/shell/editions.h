#pragma once
#include <QList>
#include <QPair>
#include <QString>

namespace shell {
class AppContext;

// True for the database editions 1, 2 and 7.
bool IsDbEdition(const AppContext& ctx);

// The edition from the name the program was started under (file name without folder):
// "nTavo_B", "nTavo_T", "nTavo_V" and "nTavo_D", with or without ".exe", case kept, give 0, 3,
// 2 and 1 with their application titles and layouts; "nTavo_J", "nTavo_W", "nTavo_P",
// "nTavo_C", "nTavo_G" and "nTavo_M" give the device-line editions 4..9 (the title stays);
// any other name keeps the edition. Where IsNTFamily is 0 the own name "uVor.exe" is compared
// instead.
void ChooseEditionByName(AppContext& ctx, const QString& exeFileName);

// Viewer layout (edition 2) of the settings record, the parameters window and the polling
// console.
void SetViewerMode(AppContext& ctx);
// Base layout (edition 0) of the settings record.
void SetInRS232Base(AppContext& ctx);
// Base layout (edition 0) of the parameters window's menu.
void SetCorrectBaseMenus(AppContext& ctx);

// The main menu's captions in the language: (control name, caption) for noTuning, rs232, N3,
// N1, N5 and N2.
QList<QPair<QString, QString>> MainMenuCaptions(int lang);

}  // namespace shell
