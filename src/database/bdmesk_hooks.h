#pragma once
#include <QString>
#include <functional>
#include <utility>

namespace database {

// Slots through which the database window and the database start-up reach the polling
// console, the synchronisation, the table regeneration and the chart windows, which other
// parts build. An empty slot does nothing.
struct BDmeskHooks {
  // The polling console: its hint switch with its saved setting, then its group list, time
  // list header and day schedule; its sleep timer Timer_Sleep.
  std::function<void()> SetPollHints;
  std::function<void()> LoadPollSchedule;
  std::function<void()> StartSleepTimer;
  // The removal of a corrector: its lines out of every group file, then the console's group
  // list read again.
  std::function<void(const QString& ident)> DelCorFromGroups;
  std::function<void()> LoadGrList;
  // The synchronisation countdown of the start-up, the table-regeneration window.
  std::function<void()> StartSynchCountdown;
  std::function<void()> ShowRefreshBD;
  // The kept height of the upper panel of the database window, from and to its file.
  std::function<void()> RdSplitterPos;
  std::function<void()> WrSplitterPos;
  // The chart of the corrector (the wait window's operation 5); the chart set-up's period for
  // a chart kind as from and to texts, the chart query of ShowGraf for it (true when it found
  // rows) and its release.
  std::function<void()> BuildCorGraf;
  std::function<std::pair<QString, QString>(int chartKind)> GrafPeriod;
  std::function<bool(const QString& from, const QString& to)> OpenGrafQuery;
  std::function<void()> CloseGrafTab;
};

}  // namespace database
