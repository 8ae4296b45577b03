#pragma once
#include <QByteArray>
#include <functional>

namespace archives {

// Work the memory-key readers start in the archive decoding and the windows. An empty
// slot does nothing (a condition answers false, a number 0).
struct KeyHooks {
  // Archive decoding state of the area in hand.
  std::function<void()> ArcAreaStart;                 // ArcEnd 0, ArcRecNo 0
  std::function<bool()> ArcEnded;                     // ArcEnd set
  std::function<int()> ArcRecNo;
  std::function<void(int records, const char* grid)> SkipArcRecs;  // ArcRecNo + records; grid rows
  std::function<void()> AcceptBadBlock;               // ArcAcceptBad 1
  std::function<void()> UncheckReadToEmpty;           // TRdWrCor "ЧИТАТЬ ДО ПУСТОЙ СТРОКИ" off
  // Database write of the corrector just read (read mode 3).
  std::function<void(int mode)> StartWrBD;
  // The DRN-1-16 window closes (its Timer7).
  std::function<void()> CloseDrnWindow;
  // The link debugger logs a key block with its number (LogRxSumRS).
  std::function<void(const QByteArray& block, int blockNo)> LogRxSumRS;
};

}  // namespace archives
