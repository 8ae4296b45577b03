/*
 * Runs the engine's modes as step machines that are called again and again: a routine does one
 * step per call and returns true to be called again or false to end. The current step lives in the
 * shared ExchState::LinkStepNo, so it survives between calls and only one routine can use it at a
 * time. Most routines pass through port opening (steps 0 to 2) and identification (3 and 4) before
 * their own requests, and failures lead to closing states. FindMode hands out the table entry that
 * binds a mode number to its routine.
 */
#include "engine_steps.h"

#include <algorithm>
#include <array>

#include "archives/paged/exchange_state.h"
#include "archives/paged/memory_unit_read.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_steps.h"
#include "archives/paged/exchange_port_ready.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "ident_check.h"
#include "modem_stop.h"
#include "qzm_frame.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "set_qzm_engine.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "shell/ui_port.h"
#include "uvor_caps.h"
#include "uvor_hooks.h"
#include "uvor_settings.h"

namespace devices {
namespace {

using Icon = shell::UiPort::Icon;

// Closing states of the routines: the port failed; the exchange failed.
constexpr quint8 kPortFailed = kStepPortFailed;
// The two closing states must differ from the working step numbers of the routines, because they
// are reached through the default branches of the step switches.
constexpr quint8 kExchangeFailed = kStepExchangeFailed;

// CapTabQZM rows of the messages.
constexpr int kRowExchangeError = 1;
constexpr int kRowRestartError = 2;
constexpr int kRowVersionError = 3;
constexpr int kRowTelemetrySet = 4;
constexpr int kRowRestartDone = 5;
constexpr int kSimNotSupportedRow = 25;  // of CapTabWrRdEEp

constexpr quint16 kStopSeconds = 33;

// Built afresh on each call and made of references, so nothing is remembered in it. Writing `step`
// writes LinkStepNo itself. The members initialize in declaration order, so `ex` has to stay above
// `step`.
struct Kit {
  shell::AppContext& ctx;
  SetQZMEngine& engine;
  QzmState& s = ctx.Part<QzmState>();
  QzmLink& link = ctx.Part<QzmLink>();
  archives::ExchState& ex = ctx.Part<archives::ExchState>();
  quint8& step = ex.LinkStepNo;

  int Lang() const { return ctx.shell.LangUI; }
  void Box(const QString& text, Icon icon = Icon::Error) { ctx.ui().Message(text, icon); }
  void EngineBox(int row, Icon icon = Icon::Error) { Box(CapTabQZM.Text(row, Lang()), icon); }
  void Send(quint8 code) { link.SendCmdQZM(code, true); }
  // The received mark is cleared before the request goes out; otherwise step 4 could take an
  // earlier identification for the new reply.
  void SendIdent() {
    s.VersionRxQZM = 0;
    Send(kCmdIdent);
  }
  void ShowPhone() {
    // A number of 0 leaves the displayed phone as it is.
    if (s.PhoneNoQZM != 0) shell::Call(ctx.Part<UvorHooks>().stNumPhone, QString::number(s.PhoneNoQZM));
  }
};

// What the common steps 0-2 made of this tick.
enum class Common { Stepped, Refused, PortFailed, Beyond };

// Performs at most one of the opening steps per call and leaves the choice of a closing state to
// Common02.
Common CommonSteps(Kit& k, bool zeroIdentity = false) {
  switch (k.step) {
    case 0:
      archives::ClearPortErrors(k.ctx);
      k.ctx.Part<archives::PageFileState>().FileStepDone = 0;
      k.ex.StepStop = 0;
      // A refusal ends the routine with the step still at 0.
      if (!archives::CheckPortReady(k.ctx)) return Common::Refused;
      k.step = 1;
      return Common::Stepped;
    case 1:
      if (k.ctx.Part<devlink::NewSender>().InitPortNewP()) {
        // The count is stored as a byte, so it is clamped first: 300 becomes 255, while a bare
        // cast would give 44.
        k.s.RepeatQZM = quint8(std::clamp(k.ctx.Part<shell::SettingsRecord>().SpinValue(shell::SettingsRecord::pRSV_Repeat), 0, 255));
        k.step = 2;
        return Common::Stepped;
      }
      // No port error means the port is just not ready yet: the step stays at 1 and the next call
      // tries again.
      return archives::AnyPortError(k.ctx) ? Common::PortFailed : Common::Stepped;
    case 2:
      if (k.ctx.Part<devlink::NewLink>().LinkErrNewP[0]) return Common::PortFailed;
      // The identity has to be zeroed before the open request is sent, not after it.
      if (zeroIdentity) k.s.DevIdQZM = DeviceId{};
      k.Send(kCmdOpen);
      k.step = 3;
      return Common::Stepped;
    default:
      return Common::Beyond;
  }
}

// A waiting step's view of the request: a frame not written counts as a port failure.
enum class Reply { Waiting, NotWritten, Failed, Taken };

// Failures are tested before the flag, so a reply mark that is set together with a failure is not
// taken.
Reply Await(const Kit& k, quint8 flag) {
  if (k.s.WriteFailQZM) return Reply::NotWritten;
  if (k.s.ReplyFailQZM) return Reply::Failed;
  return flag ? Reply::Taken : Reply::Waiting;
}

// Moves a waiting step on: true when the awaited reply was taken; else the step stays or the
// routine goes to its failure state.
bool Arrived(Kit& k, quint8 flag) {
  // On success the step is left alone and the caller chooses the next one. On failure the closing
  // state is only recorded here; it runs on the next call, which is why callers still return true.
  switch (Await(k, flag)) {
    case Reply::Taken: return true;
    case Reply::NotWritten: k.step = kPortFailed; return false;
    case Reply::Failed: k.step = kExchangeFailed; return false;
    case Reply::Waiting: return false;
  }
  return false;
}

// Runs the common steps; false from `out` means the routine ends now.
bool Common02(Kit& k, bool& out, bool zeroIdentity = false) {
  // `out` is set only when the result is true; on false the caller must not read it and goes on
  // with its own steps. A port failure keeps the routine alive for one more call so that Closing
  // can run.
  switch (CommonSteps(k, zeroIdentity)) {
    case Common::Stepped: out = true; return true;
    case Common::Refused: out = false; return true;
    case Common::PortFailed: k.step = kPortFailed; out = true; return true;
    case Common::Beyond: return false;
  }
  return false;
}

// Steps 3 and 4 of the routines that identify the device: the 200 reply sends 155, and the
// 155 reply is checked.
enum class Ident { NotTheseSteps, Waiting, Passed, Failed };

// Passed and Failed leave the step at 4, so the caller must move it on or end the routine, or the
// check would run again on the next call.
Ident IdentSteps(Kit& k, IdentCheck check = nullptr) {
  switch (k.step) {
    case 3:
      if (Arrived(k, k.s.ReplyOkQZM)) {
        k.SendIdent();
        k.step = 4;
      }
      return Ident::Waiting;
    case 4:
      if (!Arrived(k, k.s.VersionRxQZM)) return Ident::Waiting;
      // Without a check of its own the routine gets the common CheckIdentQZM.
      return (check ? check(k.ctx) : CheckIdentQZM(k.s)) ? Ident::Passed : Ident::Failed;
    default:
      return Ident::NotTheseSteps;
  }
}

// The closing states: the exchange failure has its message, the port failure ends silently
// unless the routine has its own text for it.
bool Closing(Kit& k, int portFailureRow = -1) {
  // The false it returns ends the routine. An exchange failure gets the common message even when a
  // port failure row is given.
  if (k.step == kExchangeFailed) k.EngineBox(kRowExchangeError);
  else if (portFailureRow >= 0) k.EngineBox(portFailureRow);
  return false;
}

// The routine's next request and the step that waits for it.
bool SendAndWait(Kit& k, quint8 code, quint8 nextStep) {
  // The true it returns lets a caller end its step with this call. The next step is usually one
  // that tests the reply through Arrived.
  k.Send(code);
  k.step = nextStep;
  return true;
}

// Modes 0, 1, 5 and 6: 200, the identification, the mode's request (`send` decides it after
// the check), its reply, then the ending.
bool StepQuery(Kit& k, bool (*send)(Kit&, Ident), bool (*ending)(Kit&)) {
  // `send` is responsible for leaving step 4: it either sets step 5 through SendAndWait or returns
  // false. The reply moves the routine to step 6, and `ending` runs one call later.
  if (bool out; Common02(k, out)) return out;
  switch (const Ident id = IdentSteps(k)) {
    case Ident::Waiting: return true;
    case Ident::Passed:
    // Both outcomes go to `send`, since StepWrSim decides by a different condition than the
    // identity check.
    case Ident::Failed: return send(k, id);
    case Ident::NotTheseSteps: break;
  }
  switch (k.step) {
    case 5:
      if (Arrived(k, k.s.ReplyOkQZM)) k.step = 6;
      return true;
    case 6:
      return ending(k);
    default:
      return Closing(k);
  }
}

// The check passed: the request; else "ОШИБКА ВЕРСИИ".
template <quint8 code>
bool SendWhenIdentified(Kit& k, Ident id) {
  // A refused device gets its message here and the routine ends at once, without passing through
  // Closing.
  if (id == Ident::Failed) {
    k.EngineBox(kRowVersionError);
    return false;
  }
  return SendAndWait(k, code, 5);
}

bool EndWithPhone(Kit& k) {
  k.ShowPhone();
  return false;
}

bool StepTelemetry(shell::AppContext& ctx, SetQZMEngine& e) {
  Kit k{ctx, e};
  return StepQuery(k, SendWhenIdentified<kCmdTelemetry>, EndWithPhone);
}

bool StepFlags(shell::AppContext& ctx, SetQZMEngine& e) {
  Kit k{ctx, e};
  const auto send = [](Kit& k, Ident id) {
    // The hook runs after the identity is accepted and before the flags are requested, so it comes
    // ahead of the reply; a refused device leaves it uncalled.
    if (id == Ident::Passed) shell::Call(k.ctx.Part<UvorHooks>().InitFlagRows);
    return SendWhenIdentified<kCmdFlags>(k, id);
  };
  return StepQuery(k, send, EndWithPhone);
}

bool StepTelemetrySrv(shell::AppContext& ctx, SetQZMEngine& e) {
  Kit k{ctx, e};
  return StepQuery(k, SendWhenIdentified<kCmdTelemetrySrv>, [](Kit& k) {
    k.EngineBox(kRowTelemetrySet, Icon::Warning);
    return false;
  });
}

// The SIM number goes out only to firmware that takes it; the check's own result is not asked.
bool StepWrSim(shell::AppContext& ctx, SetQZMEngine& e) {
  Kit k{ctx, e};
  const auto send = [](Kit& k, Ident) {
    // This depends on SimWriteOn alone, so it is read only after the identification reply has been
    // taken.
    if (!k.s.SimWriteOn) {
      k.Box(shell::CapTabWrRdEEp.Text(kSimNotSupportedRow, k.Lang()));
      return false;
    }
    // Emptied before the request, so bytes left from the identification do not stay in the buffer.
    k.ctx.Part<devlink::ClassicLink>().RxBufRS.clear();
    return SendAndWait(k, kCmdSimNumber, 5);
  };
  return StepQuery(k, send, EndWithPhone);
}

// Restarting takes two requests: the reply to the first releases the second. The second is not
// awaited; step 6 reports the restart on the following call.
bool StepRestart(shell::AppContext& ctx, SetQZMEngine& engine) {
  Kit k{ctx, engine};
  if (bool out; Common02(k, out)) return out;
  switch (IdentSteps(k)) {
    case Ident::Waiting: return true;
    case Ident::Failed:
      // Two messages follow one another: the reason first, then that the restart did not take
      // place.
      k.EngineBox(kRowVersionError);
      k.EngineBox(kRowRestartError);
      return false;
    case Ident::Passed:
      // The guard value is copied from the settings before the first restart request is sent.
      k.s.RestartGuard = ctx.Part<UvorSettings>().RestartGuard;
      return SendAndWait(k, kCmdRestart1, 5);
    case Ident::NotTheseSteps: break;
  }
  switch (k.step) {
    case 5:
      if (Arrived(k, k.s.ReplyOkQZM)) SendAndWait(k, kCmdRestart2, 6);
      return true;
    case 6:
      k.EngineBox(kRowRestartDone);
      return false;
    default:
      // Unlike the other routines here, a port failure is reported too, with the restart error
      // text.
      return Closing(k, kRowRestartError);
  }
}

// Sends no request of its own after the identification: a passed check sets step 5, and the next
// call hides the engine and ends.
bool CheckAndHide(Kit& k, IdentCheck check, const QString& refusedText) {
  if (bool out; Common02(k, out)) return out;
  switch (IdentSteps(k, check)) {
    case Ident::Waiting: return true;
    case Ident::Failed: k.Box(refusedText); return false;
    case Ident::Passed: k.step = 5; return true;
    case Ident::NotTheseSteps: break;
  }
  // Steps 0 to 4 are already handled above, so a value other than 5 here is a closing state.
  if (k.step != 5) return Closing(k);
  k.engine.Hide();
  return false;
}

bool StepTaskArc(shell::AppContext& ctx, SetQZMEngine& engine) {
  Kit k{ctx, engine};
  return CheckAndHide(k, nullptr, CapTabQZM.Text(kRowVersionError, k.Lang()));
}

// Skips the identification: it opens with a zeroed identity, sends the stop, starts the countdown,
// then opens again and takes that second reply as the sign of success.
bool StepStopModem(shell::AppContext& ctx, SetQZMEngine& engine) {
  Kit k{ctx, engine};
  if (bool out; Common02(k, out, true)) return out;
  switch (k.step) {
    case 3:
      if (Arrived(k, k.s.ReplyOkQZM)) SendAndWait(k, kCmdModemStop, 4);
      return true;
    case 4:
      // Only a failed write is tested here; the stop request's reply is not awaited before the
      // countdown starts.
      if (k.s.WriteFailQZM) {
        k.step = kPortFailed;
        return true;
      }
      k.ctx.Part<ModemStopCountdown>().Start(kStopSeconds);
      k.step = 5;
      return true;
    case 5:
      // Zeroed again because the second open, like the first, has to go out without a device
      // identity.
      k.s.DevIdQZM = DeviceId{};
      return SendAndWait(k, kCmdOpen, 6);
    case 6:
      if (Arrived(k, k.s.ReplyOkQZM)) k.step = 7;
      return true;
    case 7:
      // Both success marks are set only after the second open was answered, so a failure on the
      // way leaves them untouched.
      k.ex.ModemPauseOn = 1;
      k.engine.MarkStopDone();
      return false;
    default:
      return Closing(k);  // the closing sets StopModemFail
  }
}

// Modes whose routines belong to the windows they serve.
template <std::function<bool()> UvorHooks::*slot>
bool Delegated(shell::AppContext& ctx, SetQZMEngine&) {
  // An unset hook gives false, which ends the mode at once instead of calling an empty
  // std::function.
  const auto& routine = ctx.Part<UvorHooks>().*slot;
  return routine && routine();
}

// The position is the mode number, so entries must not be reordered: mode 0 is StepTelemetry, mode
// 4 StepStopModem and mode 10 the last delegated check.
constexpr std::array<ModeEntry, 11> kModes = {{
    {100, 7, false, StepTelemetry},
    {100, 8, false, StepFlags},
    {100, 9, false, StepRestart},
    {50, 10, false, StepTaskArc},
    {50, 11, true, StepStopModem},
    {100, 12, true, StepWrSim},
    {100, 6, false, StepTelemetrySrv},
    {100, 6, false, Delegated<&UvorHooks::StepMonitorStart>},
    {50, 13, true, Delegated<&UvorHooks::StepStopLog>},
    {100, 10, false, Delegated<&UvorHooks::StepKronCheck>},
    {100, 10, false, Delegated<&UvorHooks::StepCsdGprsLinkCheck>},
}};

}  // namespace

// Lets a routine outside this namespace block reuse the sequence with its own check and refusal
// text; a null check falls back to the common one.
bool StepCheckAndHide(shell::AppContext& ctx, SetQZMEngine& engine, IdentCheck check, const QString& refusedText) {
  Kit k{ctx, engine};
  return CheckAndHide(k, check, refusedText);
}

// A value is the result to return for this call; nullopt means the opening steps are over and the
// caller handles the step itself.
std::optional<bool> RunCommonSteps(shell::AppContext& ctx, SetQZMEngine& engine) {
  Kit k{ctx, engine};
  if (bool out; Common02(k, out)) return out;
  return std::nullopt;
}

// The flag is passed by value, so the caller has to read it anew on each call. A failure changes
// the shared step, just as in the routines above.
bool ReplyArrived(shell::AppContext& ctx, quint8 flag) {
  Kit k{ctx, ctx.Part<SetQZMEngine>()};
  return Arrived(k, flag);
}

// Numbers outside 0 to 10 give a null pointer, which the caller has to test; the entries
// themselves are static and stay valid.
const ModeEntry* FindMode(int mode) { return mode >= 0 && mode < int(kModes.size()) ? &kModes[size_t(mode)] : nullptr; }

}  // namespace devices
