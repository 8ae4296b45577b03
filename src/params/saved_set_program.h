#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace params {

constexpr int kSavedSetSteps = 38;
constexpr int kSavedSetStepMs = 250;

// Settings of the parameter windows: the text the password edits start with.
struct ParamSettings {
  QString DefaultPassText = QStringLiteral("6173");
};

// The run of the programming window TfPrPar: 38 steps, one acknowledged write each, over
// the set TCorrect shows. The window's own edits (meter reading, total standard volume,
// date "dd.MM.yy" and time "HH:mm") are kept here for the steps that take them.
struct SavedSetRun {
  SavedSetRun();
  quint8 PrParActive = 0;
  quint16 PrParStep = 0;
  std::array<quint8, 4> PrParModelBytes{};
  QString meterText, vstdText, dateText, timeText;
  QString nameParam;             // Label_NameParam
  devlink::LinkTimer Timer_WrPar;  // the next step, 250 ms after an acknowledgement or a skip
  std::function<void()> closeWindow;  // the window closes (finished or stopped)
};

// Timer_InitTimer: first the database panel's opening (which may load a saved set into
// TCorrect), then the window's edits take the meter reading and the total standard volume
// that TCorrect shows, today's date "dd.MM.yy" and the time "HH:mm".
void InitSavedSetWindow(shell::AppContext& ctx);
// Timer_TimerTimer: the time edit follows the clock.
void TickSavedSetClock(shell::AppContext& ctx);

// Whether step 0..37 applies to the model of the set.
bool StepApplies(shell::AppContext& ctx, int step);
// The captions of the steps whose values do not encode (a "not read" value, a text that is
// no number, a code the dictionary does not know, a value out of range); empty when the
// whole set can be written.
QStringList CheckSavedSet(shell::AppContext& ctx);

// SpeedButton_ParolClick: the configurator password goes to the corrector. False (with
// "Нет данных!!!") when no corrector has been read.
bool SendConfiguratorPassword(shell::AppContext& ctx, const QString& password, const QString& caption);
// SpeedButton_WrParClick: refuses a set that does not encode, naming its fields; else keeps
// the model bytes and starts the version check, whose match starts the run.
bool StartSavedSetWrite(shell::AppContext& ctx);
// The connected corrector's model bytes equal those of the set.
bool SavedSetTypeMatches(shell::AppContext& ctx);
// The run starts at step 0 (the version check found the same model).
void BeginSavedSetRun(shell::AppContext& ctx);
// Runs step PrParStep: true when a write frame went out, false when the step is skipped.
bool WrSavedParStep(shell::AppContext& ctx);
// A write of the run was acknowledged.
void SavedSetWriteAck(shell::AppContext& ctx);
// A write of the run was refused or got no answer: the run stops and says so.
void SavedSetStepFailed(shell::AppContext& ctx);
// Stop button and window close: the run ends and the controls are locked again.
void StopSavedSetRun(shell::AppContext& ctx);

}  // namespace params
