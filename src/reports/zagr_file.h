#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// The report file window TZagrFile ("ЗАГРУЗКА ФАЙЛА"): its mode, label and gauge.
struct ZagrFileState {
  quint8 ZagrMode = 0;  // 1 load the file of the open dialog, 2 save to the file of the save dialog
  QString LabelText;
  int GaugeMax = 0, GaugePos = 0;
  quint8 LoadDone = 0;  // the last load went through to its end
};

// The window's steps: Timer_Init shows the caller's text and clears the gauge; Timer_Start
// loads or saves by ZagrMode; Timer_Close, after a load that went through, asks the database
// to write the loaded corrector (data source 4, "файл *.prt").
void ZagrFileInit(shell::AppContext& ctx);
void ZagrFileStart(shell::AppContext& ctx);
void ZagrFileClose(shell::AppContext& ctx);

}  // namespace reports
