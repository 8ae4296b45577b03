#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace shell {
class AppContext;
}

namespace polling {

// The pack window TfWR_fBD: one corrector's files written to a pack or read from one.
struct PackState {
  quint8 PackMode = 0;    // 0 write a pack, 1 read a pack
  quint16 PackStep = 0;   // step of the running machine; 0 when it has ended
  quint8 PackIdx = 1;
  QString PackFileName;   // the pack to write
  QString PackOpenName;   // the pack to read (its local copy once taken)
  QString PackSourceName; // the pack the person chose
  QString CurCorId;
  quint8 GroupPackMode = 0;
  quint8 PackStop = 0;    // F10, Space or the exit button
  int Gauge = 0;
  QString Outcome;        // the message the run ended with
  QStringList Staged;     // restored files waiting beside their places (relative names)
  bool Registered = false;
};

// Slots for the tables, the registry and the windows a read pack leads to.
struct PackHooks {
  std::function<void()> CloseArcTabsBD;
  std::function<bool(const QString& id)> SelCorBD;     // the corrector is registered
  std::function<QString(int field)> MeskField;         // a field of the registry row found
  std::function<void(const QString& id)> LoadParFile;  // parameters window reset, parameter file read
  std::function<void()> OpenNewCorConfig;              // the configurator for a new record
};

// Starts a run: mode 0 writes CurCorId's files into PackFileName, mode 1 reads PackOpenName.
void StartCorPack(shell::AppContext& ctx, quint8 mode);
// One step of the running machine; false when the run has ended. A stop request ends the run
// between two steps; what it had staged or collected is removed, and no pack is written.
bool PackCorStep(shell::AppContext& ctx);
bool UnpackCorStep(shell::AppContext& ctx);

// The restore's last step: Current\restore.000 names every staged file and every local file the
// pack lacks, then the staged files are renamed into place and the others removed (`between`
// after each); a kill in between is finished at the next start (FinishInterruptedPacks).
bool CommitStaged(shell::AppContext& ctx, const std::function<void()>& between);

// The path lies in pack\, the program's work folder, which every run empties.
bool InPackWorkFolder(shell::AppContext& ctx, const QString& path);
// The refusal of a pack target in pack\, in the interface language.
QString PackWorkFolderText(shell::AppContext& ctx);

// Empties and removes pack\; false when something stays.
bool DelPackFolder(shell::AppContext& ctx);
// Copies data file packIdx of CurCorId into pack\ when it exists and pack\ has no such file.
bool CopyCorFileToPack(shell::AppContext& ctx, int packIdx, bool val);

}  // namespace polling
