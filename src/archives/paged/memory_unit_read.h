#pragma once
#include <QByteArray>
#include <array>
#include <memory>

#include "link/link_timer.h"

namespace platform {
class SerialComponent;
}

namespace shell {
class AppContext;
}

namespace archives {

constexpr qint32 kDrnBaud = 921000;
constexpr qint32 kDrnFallbackBaud = 115200;  // where the port refuses the custom rate
constexpr int kDrnToutMs = 250;

// The high-speed port of the DRN memory unit and the state of its page read.
class MemoryUnitState {
 public:
  explicit MemoryUnitState(shell::AppContext& ctx);
  ~MemoryUnitState();
  // The serial component of the high-speed port (the platform's extended component
  // unless one was given); its received chunks go to the unit's answer check.
  platform::SerialComponent& Port();
  void SetPort(std::unique_ptr<platform::SerialComponent> port);

  qint32 DrnPageStep = 0;
  std::array<quint8, 9> PassedAreas{};
  devlink::LinkTimer tRSV_ToutDRN;

 private:
  void Wire();
  shell::AppContext& ctx_;
  std::unique_ptr<platform::SerialComponent> port_;
};

void ClearPortErrors(shell::AppContext& ctx);
void InitDrnPort(shell::AppContext& ctx);
void OpenDrnFastPort(shell::AppContext& ctx);
void CloseDrnFastPort(shell::AppContext& ctx);
// The frame and its complemented CRC to the unit; startTimer resets the tries and starts
// the answer timer. True when the frame went out.
bool SendDrnFrame(shell::AppContext& ctx, bool startTimer, const QByteArray& frame);
// A received chunk of the unit: collected, and an accepted answer stops the timer.
void DrnReceive(shell::AppContext& ctx, const QByteArray& chunk);
void DrnAnswerTimer(shell::AppContext& ctx);
void MarkPassedAreas(shell::AppContext& ctx);
void ClearPassedAreas(shell::AppContext& ctx);
// One step of the page read of the unit (DrnPageStep).
void StepRdDrnPages(shell::AppContext& ctx);

}  // namespace archives
