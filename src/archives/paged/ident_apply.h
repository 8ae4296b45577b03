#pragma once
#include <QString>
#include <array>
#include <functional>

#include "paged_state.h"

namespace archives {

// What the identification sets beside the paged-memory state: the model profile, the
// parameters window's serial number and panels. Bound to the parameter subsystem's
// records by the program, to a plain recorder in tests.
class IdentTarget {
 public:
  virtual ~IdentTarget() = default;
  virtual std::array<quint8, 11>& ModelFlags() = 0;
  virtual QString& ModelName() = 0;
  virtual void SetProf101() = 0;
  virtual void SetProf201(int mode) = 0;
  virtual void ApplyAccessNewC(int view) = 0;
  virtual void SetDpGroupOn(bool on) = 0;
  virtual void SetNewCorFlag() = 0;
  virtual void ShowSerial(const QString& sixDigits) = 0;  // StaticText1
};

// The frame-log line writer (DebugLogLine): kind, text.
using LogLineFn = std::function<void(int kind, const QString& text)>;

struct IdentContext {
  PagedState& ps;
  IdentTarget& target;
  int edition = 10;
  int lang = 2;
  LogLineFn log;  // may be empty
};

// OptionBits from IdentRecNewC entry 4 (hexadecimal, blanks removed, 0 when not hex);
// with the log flag the word and one line per bit.
void DecodeOptionWord(IdentContext& ic, bool logIt);
void SetModelFlagsNewC(IdentContext& ic);
void SetModelNameNewC(IdentContext& ic, int modelCode);
// Everything derived from the identification record.
void ApplyIdentNewC(IdentContext& ic, bool logIt);
// Logs the eight entries, then DecodeOptionWord(1) and ApplyIdentNewC(1).
void LogIdentKeys(IdentContext& ic);

}  // namespace archives
