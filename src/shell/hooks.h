#pragma once
#include <functional>

#include <QString>

namespace shell {

// Handler slots through which shell routines reach work that higher subsystems own.
// Each subsystem fills its slots when it registers; an empty slot does nothing.
struct Hooks {
  // ---- common routines: values of the parameters window, the poll log, the report file ----
  // Text of the contract hour `MaskEdit3` of TCorrect ("10:00"); empty slot: empty text.
  std::function<QString()> ContractHourText;
  // Text of the contract day `LabeledEdit17` of TCorrect; empty slot: empty text.
  std::function<QString()> ContractDayText;
  // `CorNumKnown`: the corrector's serial number has been read; empty slot: false.
  std::function<bool()> CorNumKnown;
  // Text of the corrector number `StaticText1` of TCorrect; empty slot: empty text.
  std::function<QString()> CorNumText;
  // While a group poll runs (`PollMode` not 0): adds the text as a red line to the poll
  // log (`AddPollMsg`) and answers true; answers false when no poll runs. Empty slot: false.
  std::function<bool(const QString& text)> PollLogRed;
  // `WrRepLine`: appends one line to the report text file; empty slot: nothing written.
  std::function<void(const QString& line)> WrRepLine;
};

}  // namespace shell
