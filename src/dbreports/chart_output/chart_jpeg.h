#pragma once
#include <QString>
#include <functional>

namespace shell {
class AppContext;
}

namespace dbreports {

// The save dialog of the chart snapshot: the chosen file name for the initial folder, empty
// when it was cancelled. Empty slot: nothing is chosen.
struct ChartJpegHooks {
  std::function<QString(const QString& folder)> AskJpegName;
};

// ShowSaveG: the snapshot window TfSaveG, modally.
void ShowSaveG(shell::AppContext& ctx);

// SaveChartJpg: the save dialog in the program folder's Graph\, then the file the picture goes
// to (the name with the extension ".jpg" given once); an existing one only when the person
// agrees to overwrite exactly that file. The spin's quality is stored and loaded. Empty when
// nothing is to be saved (cancelled, not agreed, or the quality file not written).
QString SaveChartJpg(shell::AppContext& ctx, const QString& spinText);

}  // namespace dbreports
