#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace polling {

// The registry fields of a corrector that the polling journal stores.
struct CorRegFields {
  QString Identif;    // registry field 2
  QString SerialNum;  // registry field 3
  QString TypeMesk;   // registry field 4, the model name
};

// Slots through which the group files, the schedule and the poll events reach the polling
// machine, the console's timers and the corrector registry, which other parts build. An empty
// slot does nothing (or answers nothing).
struct PollHooks {
  std::function<void()> ResetPollStep;    // the polling machine back to its first state
  std::function<void()> StopPollTimers;   // the console's poll timers off
  std::function<void()> StartStepTimer;   // the console's step timer Timer_StepCh on
  // `SelCorBD`: the registry record of the identifier; nothing when it is not registered.
  std::function<std::optional<CorRegFields>(const QString& id)> SelCorBD;
  // The polled corrector's address and link settings (CorLinkCfg) from its registry row.
  std::function<void()> RdCorLinkCfgBD;
  // The telephone number of the polled corrector's link settings.
  std::function<QString()> CorLinkPhone;
};

}  // namespace polling
