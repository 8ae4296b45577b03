#pragma once
#include <QChar>
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace polling {

// Switches of Work\Tuning.000 that no other state holds; the alarm switches go to
// archives::AlarmSignal and the rebuild switch to shell::MainState::RebuildRequest.
struct TuningOptions {
  quint8 ShowHintsOn = 1;
  quint8 AutorunOn = 0;
  quint8 ClockShowMode = 0;
  std::array<quint8, 6> CsvArcFlags{};  // 0 master switch, 1..5 the kinds h, d, m, o, i
  quint8 ExtraRecCheck = 0;             // additional control of the records while polling
  QChar CsvDelim = QLatin1Char(',');
};

// Reads Work\Tuning.000 (line N of the file, empty lines counted, blanks removed, a switch on
// when its line is "1"); the viewer edition keeps the alarm, CSV and record-control switches
// off. When the file exists, ends with SetAutorun and the console clock's show mode.
void RdTuningFile(shell::AppContext& ctx);
// The first character of the first line of Current\Delim.000, blanks removed, as CsvDelim.
void RdCsvDelim(shell::AppContext& ctx);
// The master CSV switch and that of the kind letter ("h", "d", "m", "o", "i"; any other
// letter is judged by the switch of "h").
bool IsCsvKindOn(shell::AppContext& ctx, const QString& kind);

// The XDG autostart entry of the dispatcher ("Tavo_D", "$d") and viewer ("Tavo_V", "$v")
// editions in the folder given (normally ~/.config/autostart): written when AutorunOn is on
// and it is missing, removed when AutorunOn is off.
void SetAutorun(shell::AppContext& ctx, const QString& autostartFolder);
// ~/.config/autostart, or $XDG_CONFIG_HOME/autostart.
QString AutostartFolder();

}  // namespace polling
