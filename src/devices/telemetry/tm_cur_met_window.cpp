/*
 * Runs the telemetry exchanges behind the current-values window: two readings and three coil
 * commands. A button stores the kind in TmCmdKind and opens the window, whose Init starts the
 * timer for that kind. Readings send their requests from the timer steps, whereas a coil command
 * sends its frame before the window opens and the timer just waits for the answer. Ticks and reply
 * handling meet through flags in ExchState and TmCurMetState. Every way out through Close stops
 * the timers and clears the awaited requests.
 */
#include "tm_cur_met_window.h"

#include "archives/paged/exchange_port_ready.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/test_frames.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "panel_checks.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "params/model_profile.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "tm_cur_met_decode.h"
#include "tm_cur_met_state.h"
#include "tm_modbus_frames.h"
#include "tm_command_guard.h"

namespace devices {
namespace {

using params::LangText;

// 121 is the Windows virtual-key code of F10, which differs from Qt::Key_F10.
constexpr int kKeyF10 = 121;
constexpr int kKeySpace = 32;
constexpr int kStepRdMetMs = 100;
constexpr int kTickMs = 50;

struct CoilCommand {
  const char* ua;
  const char* ru;
  const char* en;
};
// Kinds 3, 4, 5.
constexpr CoilCommand kCoilCommands[] = {
    {"Скидання нуля датчика тиску", "Сброс нуля датчика давления", "Reset of the pressure sensor zero"},
    {"Скидання всіх об'ємів", "Сброс всех объемов", "Reset of all volumes"},
    {"Скидання стану", "Сброс состояния", "Reset of the state"}};

QString CoilCaption(shell::AppContext& ctx, int kind) {
  // Valid for kinds 3..5 alone; another kind would index outside the table.
  const CoilCommand& c = kCoilCommands[kind - 3];
  return LangText(ctx, c.ua, c.ru, c.en);
}

bool SendTm(shell::AppContext& ctx, const QByteArray& frame) {
  // The number is taken from the window's text again before each frame, so a changed text takes
  // effect with the next request.
  ctx.Part<archives::ModbusReqState>().CorNumMB =
      shell::TextToInt64Safe(ctx.Part<params::CorrectRecord>().Text(params::StaticText1));
  return ctx.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeModbus, frame);
}

// A coil command: its flags, its frame, then the window; a frame that could not go out
// opens no window that would wait for ever.
void StartCoil(shell::AppContext& ctx, quint8 kind, quint8 TmCurMetState::*active, const QByteArray& frame) {
  auto& tm = ctx.Part<TmCurMetState>();
  // Cleared before sending, so an answer to an earlier command cannot end this one. Init does not
  // touch this flag, so a reply that arrives before the window opens still counts.
  tm.TmCoilReplyOk = 0;
  tm.TmCmdKind = kind;
  tm.*active = 1;
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  if (!SendTm(ctx, frame)) {
    // Without this the active flag would remain set and CoilActive would report a command that
    // never went out.
    tm.ClearRequests();
    devlink::ReportNoResponse(ctx);
    return;
  }
  shell::Call(ctx.Part<TmHooks>().ShowCurMet_TM);
}

void OpenReading(shell::AppContext& ctx, quint8 kind) {
  ctx.Part<TmCurMetState>().TmCmdKind = kind;
  shell::Call(ctx.Part<TmHooks>().ShowCurMet_TM);
}

void ZeroPress_TM(shell::AppContext& ctx) {
  if (!ChkPassEntered(ctx)) return;
  // Bit 0 is forced on whatever the setting holds: the default 0xA5 stays as it is, while 0xA4
  // would be sent as 0xA5.
  const quint8 data = ctx.Part<TmCommandGuard>().ZeroPressGuard | 0x01;
  StartCoil(ctx, 3, &TmCurMetState::TmZeroActive, TmZeroFrame(data));
}

void ClearVol_TM(shell::AppContext& ctx) {
  if (!ChkPassEntered(ctx)) return;
  StartCoil(ctx, 4, &TmCurMetState::TmClrVolActive, TmClrVolFrame());
}

}  // namespace

void ClearSost_TM(shell::AppContext& ctx) {
  StartCoil(ctx, 5, &TmCurMetState::TmClrStateActive, TmClrStateFrame());
}

// True means that the button was recognised, even when the password check or the sending stopped
// the command.
bool CurMetButton(shell::AppContext& ctx, const QString& button) {
  if (button == QLatin1String("BitBtn1"))
    OpenReading(ctx, 1);
  else if (button == QLatin1String("bRdCurV"))
    OpenReading(ctx, 2);
  else if (button == QLatin1String("bZeroErP"))
    ZeroPress_TM(ctx);
  else if (button == QLatin1String("bEraseAllV"))
    ClearVol_TM(ctx);
  else if (button == QLatin1String("bEraseSost"))
    ClearSost_TM(ctx);
  else
    return false;
  return true;
}

TmCurMetWindow::TmCurMetWindow(shell::AppContext& ctx)
    : tStepRdMet(ctx), tCurV(ctx), tZeroErP(ctx), tEraseAllV(ctx), tSost_TM(ctx), ctx_(ctx) {
  tStepRdMet.onTimeout = [this] { StepRdMet(); };
  tCurV.onTimeout = [this] { CurV(); };
  tZeroErP.onTimeout = [this] { CoilTick(3); };
  tEraseAllV.onTimeout = [this] { CoilTick(4); };
  tSost_TM.onTimeout = [this] { CoilTick(5); };
}

void TmCurMetWindow::SetManual(bool manual) {
  // Applies to all five timers, so whichever one Init starts later follows the same mode.
  for (auto* t : {&tStepRdMet, &tCurV, &tZeroErP, &tEraseAllV, &tSost_TM}) t->SetManual(manual);
}

void TmCurMetWindow::Init() {
  using R = CurMetRecord;
  rec_.SetCaption(R::TfCurMet_TM, LangText(ctx_, "Читання поточних замірів ТМ ГРС", "Чтение текущих замеров ТМ ГРС",
                                           "Reading of the current measurements"));
  rec_.SetCaption(R::Label1, LangText(ctx_, "Зупинка  - клавіша   \"F10\"  або \"Space\"",
                                      "Останов  - клавиша   \"F10\"  или \"Space\"", "Stop  - key   \"F10\"  or \"Space\""));
  rec_.SetVisible(R::lNumPar, true);
  rec_.SetValue(R::prBar_RdCurMetGRS, 0);
  // The window object can be opened again, so the step and the exchange flags are reset here; a
  // StepReply left at 1 would pass for the answer to the new request.
  step_ = 0;
  auto& ex = ctx_.Part<archives::ExchState>();
  ex.StepStop = 0;
  ex.StepReply = 0;
  auto& tm = ctx_.Part<TmCurMetState>();
  tm.StepNoTM = 0;
  switch (tm.TmCmdKind) {
    case 1: Restart(tStepRdMet, kStepRdMetMs); break;
    case 2: Restart(tCurV, kTickMs); break;
    case 3:
    case 4:
    case 5:
      // The coil kinds have no parameter number to show, and the command's name replaces the
      // reading title.
      rec_.SetVisible(CurMetRecord::lNumPar, false);
      rec_.SetCaption(CurMetRecord::TfCurMet_TM, CoilCaption(ctx_, tm.TmCmdKind));
      Restart(tm.TmCmdKind == 3 ? tZeroErP : tm.TmCmdKind == 4 ? tEraseAllV : tSost_TM, kTickMs);
      break;
    default: break;
  }
}

void TmCurMetWindow::Restart(devlink::LinkTimer& t, int ms) {
  // The bar moves with every restart, so it shows that the exchange is alive and not how much of
  // it is done.
  rec_.StepValue(CurMetRecord::prBar_RdCurMetGRS, CurMetRecord::kBarMax);
  t.Start(ms);
}

bool TmCurMetWindow::PortReady() {
  if (!archives::CheckPortReady(ctx_)) return false;
  ctx_.Part<params::ModelProfile>().NewCorFlag = 1;
  return true;
}

// Step 0 lets one tick pass, step 1 sends the request and later steps poll. A branch that closes
// returns at once, since reaching Restart would start the timer that Closed has just stopped.
void TmCurMetWindow::StepRdMet() {
  auto& tm = ctx_.Part<TmCurMetState>();
  auto& ex = ctx_.Part<archives::ExchState>();
  ++tm.StepNoTM;
  switch (step_) {
    case 0: step_ = 1; break;
    case 1:
      if (!PortReady()) return Close();
      if (!SendTm(ctx_, TmCurMetFrame())) return Close();
      tm.TmCurMetActive = 1;
      step_ = 2;
      break;
    default:
      // Stop is tested before the reply, so when both flags are set the data is not shown.
      if (ex.StepStop == 1) return Close();
      if (ex.StepReply == 1) {
        ShowCurMet(ctx_, ctx_.Part<devlink::ClassicLink>().RxPayload);
        return Close();
      }
      break;
  }
  Restart(tStepRdMet, kStepRdMetMs);
}

// Reads six volume blocks by alternating steps 2 and 3: step 2 waits for and shows a block, step 3
// asks for the next. After block 1 is shown, step 3 raises TmVBlock to 2 and returns to step 2;
// after block 6 it closes.
void TmCurMetWindow::CurV() {
  auto& tm = ctx_.Part<TmCurMetState>();
  auto& ex = ctx_.Part<archives::ExchState>();
  ++tm.StepNoTM;
  switch (step_) {
    case 0: step_ = 1; break;
    case 1:
      if (!PortReady()) return Close();
      tm.TmVBlock = 1;
      tm.TmCurMetActive = 0;
      tm.TmCurVActive = 1;
      if (!SendTm(ctx_, TmVolumeFrame(tm.TmVBlock))) return Close();
      step_ = 2;
      break;
    case 2:
      if (ex.StepStop == 1) return Close();
      if (ex.StepReply == 1) {
        // Must be cleared before the next request, or step 2 would take this reply for that of the
        // following block.
        ex.StepReply = 0;
        ctx_.Part<devlink::NewSender>().StopToutC();
        // Uses TmVBlock as the number of the block just received, so the counter may advance only
        // afterwards, in step 3.
        ShowVolumeBlock(ctx_, tm.TmVBlock, ctx_.Part<devlink::ClassicLink>().RxPayload);
        step_ = 3;
      }
      break;
    default:
      if (tm.TmVBlock >= 6) return Close();
      ++tm.TmVBlock;
      if (!SendTm(ctx_, TmVolumeFrame(tm.TmVBlock))) return Close();
      step_ = 2;
      break;
  }
  Restart(tCurV, kTickMs);
}

void TmCurMetWindow::CoilTick(int kind) {
  auto& tm = ctx_.Part<TmCurMetState>();
  devlink::LinkTimer& t = kind == 3 ? tZeroErP : kind == 4 ? tEraseAllV : tSost_TM;
  // Keeps polling until the coil reply is accepted; TmExcFlag is read after that, because it
  // describes the accepted reply.
  if (tm.TmCoilReplyOk != 1) return Restart(t, kTickMs);
  const bool refused = tm.TmExcFlag == 1;
  ctx_.ui().Message(CoilCaption(ctx_, kind) + (refused ? QStringLiteral(" - Err допуск!") : QStringLiteral(" - OK!")),
                    refused ? shell::UiPort::Icon::Error : shell::UiPort::Icon::Warning);
  Close();
}

bool TmCurMetWindow::KeyDown(int key) {
  if (key != kKeyF10 && key != kKeySpace) return false;
  Close();
  return true;
}

void TmCurMetWindow::Close() {
  // Timers and flags are settled before the hook closes the window, so no tick of this run is left
  // pending.
  Closed();
  shell::Call(ctx_.Part<TmHooks>().CloseCurMet_TM);
}

// Can also be called by itself when the window is already closing. It keeps TmCmdKind and the
// state words, and repeating it does no harm.
void TmCurMetWindow::Closed() {
  for (auto* t : {&tStepRdMet, &tCurV, &tZeroErP, &tEraseAllV, &tSost_TM}) t->Stop();
  ctx_.Part<TmCurMetState>().ClearRequests();
}

}  // namespace devices
