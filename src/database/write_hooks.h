#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

namespace database {

// Routines of the registry, queries, parameter file, read-book and the automatic CSV that
// the check-and-write calls; the subsystems that own them fill the slots. An empty slot does
// nothing (a question answers false, a date-time none).
struct WriteHooks {
  // The registry: the corrector is registered (SelCorBD); its enterprise, branch and
  // address taken from the parameters window (UpdCorOrgFields); positioned on it (FindCorMesk).
  std::function<bool(const QString& id)> SelCorBD;
  std::function<void(const QString& id)> UpdCorOrgFields;
  std::function<void(const QString& id)> FindCorMesk;
  // The last stored record of every archive table (RdLastRecsBD) and the latest of their
  // date-times (CalcLastStoredDT).
  std::function<void(const QString& id)> RdLastRecsBD;
  std::function<QDateTime()> CalcLastStoredDT;
  // The parameter file Param\p_<id>.000 (WrParFile sets ParFileTime).
  std::function<void(const QString& id)> WrParFile;
  // The read-book record of this write.
  std::function<void(const QString& id)> WrBookQRec;
  // The automatic CSV file of polled archives: open with the kind character and the corrector
  // identifier, one grid row with its row code, the measurement line, close.
  std::function<void(QChar kind, const QString& id)> OpenQuesCsv;
  std::function<void(int rowCode, int gridRow)> WrQuesCsvRow;
  std::function<void(const QStringList& values)> WrQuesCsvMeas;
  std::function<void()> CloseQuesCsv;
};

}  // namespace database
