#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

// The DRN-1-16 key window's exchange: requests with five tries, answers through the
// receive dispatcher, and the read, test, erase and zone-state operations.
namespace archives {

// Start-up of the window (its Timer1): zone display from StatDrn.000, answers routed here.
void DrnStartUp(shell::AppContext& ctx);
// Closing: answers no longer routed here; the key port closed unless the adapter switch is on.
void DrnClose(shell::AppContext& ctx);

bool CheckDrnPort(shell::AppContext& ctx);
bool OpenDrnLink(shell::AppContext& ctx);
bool OpenDrnPort(shell::AppContext& ctx);
void CloseDrnPort(shell::AppContext& ctx);
void DrnDtrPulse(shell::AppContext& ctx);

void SendDrnCmd(shell::AppContext& ctx, quint8 step, const QByteArray& frame, bool isNew);
bool CheckDrnAnswer(shell::AppContext& ctx, const QByteArray& rx);
void DrnAnswer(shell::AppContext& ctx);
// Timer2: repeat, or fail the operation and diagnose what arrived.
void DrnAnswerTimeout(shell::AppContext& ctx);

void ResetDrnZones(shell::AppContext& ctx);
void ShowDrnZones9to16(shell::AppContext& ctx, bool visible);
void EndDrnOp(shell::AppContext& ctx, const QString& text, bool warning);

// The menu commands "ЧТЕНИЕ", "ТЕСТ", "СТЕРЕТЬ", "СОСТОЯНИЕ" and the "Стоп" button.
void DRN_RdClick(shell::AppContext& ctx);
void DRN_TestClick(shell::AppContext& ctx);
void DRN_ClearClick(shell::AppContext& ctx);
void DRN_sostClick(shell::AppContext& ctx);
void DrnStopClick(shell::AppContext& ctx);
// One step of the read; 0 when the read is over.
int DrnReadStep(shell::AppContext& ctx);

// The key check by the first zone's state byte; false with its message.
bool CheckDrnZoneState(shell::AppContext& ctx);
void SetZoneGaugeMax(shell::AppContext& ctx);

// Binds the link's key slots and the window timers.
void RegisterDrn(shell::AppContext& ctx);

}  // namespace archives
