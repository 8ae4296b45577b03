/*
 * Connects the calibration code to the rest of the program by filling hook slots with lambdas. On
 * the classic link the slots test the exchange flags in CalState and pass replies to CalClassic;
 * on the newer line they set reply flags or call JlrAccess. The lambdas keep references to parts
 * of the context, so those parts must live as long as the slots are in use.
 */
#include "cal_register.h"

#include "archives/paged/exchange_state.h"
#include "cal_classic.h"
#include "cal_hooks.h"
#include "cal_state.h"
#include "cal_texts.h"
#include "jlr_access.h"
#include "link/handlers.h"
#include "params/correct_hooks.h"
#include "params/modbus_hooks.h"
#include "params/params_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"

namespace devices {
namespace {

constexpr int kCloseWinMs = 50;  // tCloseWin of the exchange window

void RegisterClassicRouting(shell::AppContext& ctx) {
  auto& st = ctx.Part<CalState>();
  auto& classic = ctx.Part<CalClassic>();
  auto& h = ctx.Part<devlink::Handlers>();
  // The flag is read at each call, not at registration. CalState::Clear assigns in place, so the
  // captured reference stays good after a reset. One flag covers both directions of the table
  // exchange.
  h.JlrTableRead = [&st] { return st.JLRExchOn == 1; };
  h.JlrTableWrite = [&st] { return st.JLRExchOn == 1; };
  h.Z300TableRead = [&st] { return st.K300ExchOn == 1; };
  h.Z300TableWrite = [&st] { return st.K300ExchOn == 1; };
  h.JlrTableReply = [&classic] { classic.JlrTableReply(); };
  h.Z300TableReply = [&classic] { classic.K300TableReply(); };
  h.JlrReadFailed = [&classic] { classic.JlrFailed(); };
  h.Z300ReadFailed = [&classic] { classic.K300Failed(); };
  h.JlrWriteAck = [&classic] { classic.JlrWriteAck(); };
  h.Z300WriteAck = [&classic] { classic.K300WriteAck(); };

  auto& ph = ctx.Part<params::Hooks>();
  ph.StartZ300Read = [&classic] { classic.StartK300Read(); };
  ph.StartZ300Write = [&classic] { classic.StartK300Write(); };
  ph.StartJlrRead = [&classic] { classic.StartJlrRead(); };
  ph.StartJlrWrite = [&classic] { classic.StartJlrWrite(); };
  ph.Z300DiameterText = [&ctx] { return SizeTextK300(ctx); };
}

void RegisterNewLine(shell::AppContext& ctx) {
  auto& st = ctx.Part<CalState>();
  auto& access = ctx.Part<JlrAccess>();
  auto& mh = ctx.Part<params::ModbusHooks>();
  mh.ChkReplyJLR = [&access] { return access.ChkReplyJLR(); };
  mh.JlrExchangeActive = [&st] { return st.CalWaitJLR == 1; };
  mh.JlrReplyFlag = [&st] { st.CalRplJLR = 1; };
  mh.StoreRplDwords = [&access](const QByteArray& data) { access.StoreRplDwords(data); };
  mh.JlrTableChanged = [&st] { st.RdRplJLR = 1; };
  mh.JlrTableWritten = [&st] { st.WrRplJLR = 1; };
  mh.StartCloseWin = [&ctx, &st] {
    // Both conditions are judged when the close is requested; only the closing itself waits 50 ms.
    // CloseRS_NewC is looked up after the wait, so a slot emptied meanwhile means nothing is
    // called.
    if (st.CalWinJLR || ctx.Part<archives::ExchWindowState>().ParEditorOpen == 1) return;
    ctx.Defer([&ctx] {
      // The window empties its slot as it closes: the call runs on a copy.
      if (const params::CorrectHooks::Action close = ctx.Part<params::CorrectHooks>().CloseRS_NewC) close();
    }, kCloseWinMs);
  };
}

void RegisterOpeners(shell::AppContext& ctx) {
  auto& st = ctx.Part<CalState>();
  const auto open = [&ctx](const char* window) { ctx.ui().OpenWindow(QString::fromLatin1(window), 0); };
  auto& ch = ctx.Part<params::CorrectHooks>();
  ch.ShowJLR = [&st, open] {
    // Cleared before opening, so the window starts with no table exchange marked and the routing
    // tests above answer false until one begins.
    st.JLRExchOn = 0;
    open("TfJLR");
  };
  ch.ShowMet_K300 = [&st, open] {
    st.K300ExchOn = 0;
    open("TMet_K300");
  };
  ch.ShowPassJLR = [open] { open("TfPassJLR"); };
  ctx.Part<CalHooks>().ShowEditJLR = [open] { open("TfEditJLR"); };
}

}  // namespace

void RegisterCalibration(shell::AppContext& ctx) {
  RegisterClassicRouting(ctx);
  RegisterNewLine(ctx);
  RegisterOpeners(ctx);
  auto& st = ctx.Part<CalState>();
  ctx.Part<shell::Hooks>().ResetDeviceStates = [&st] { st.Clear(); };
  auto& main = ctx.Part<shell::MainHooks>();
  const auto clearPass = [&st] { st.PassWinJLR = 0; };
  // Chained rather than assigned, so actions other code put in these slots stay. Only PassWinJLR
  // is cleared here; the full Clear belongs to ResetDeviceStates.
  shell::Chain(main.ClearTransientState, clearPass);
  shell::Chain(main.PrepareDeviceWindows, clearPass);
}

}  // namespace devices
