/*
 * Runs the JLR window's access, its periodic permission check and, on the newer line, its reading
 * and writing, as step machines driven by timers. Open picks the branch for the link; ContrFlC or
 * ContrFlCNew then walks through the access steps, and Tm_kVers afterwards counts the seconds to
 * the next check by ContrFl or ContrFlNew. A handler sends at most one request per tick, and a
 * later tick looks for the reply in the flags of CalState and NewLink or in the raw bytes of
 * ClassicLink. A handler that wants another tick has to start its timer again.
 */
#include "jlr_access.h"

#include "cal_access_rule.h"
#include "cal_classic.h"
#include "cal_grids.h"
#include "cal_records.h"
#include "cal_state.h"
#include "cal_texts.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/debug_dump.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "params/correct_hooks.h"
#include "params/modbus_par.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "polling/dial_layer.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/hooks.h"

namespace devices {
namespace {

constexpr int kFlagBlockSize = 258, kFlagBlockData = 256, kPermitByte = 32;
constexpr quint16 kNoReplyLength = 0xFFFF;  // raw answers are taken here, not by the dispatcher

const CalAccessRule* Rule(shell::AppContext& ctx) { return ctx.Part<CalAccessRuleSlot>().rule.get(); }

bool NewLine(shell::AppContext& ctx) { return ctx.Part<params::ModelProfile>().NewCorFlag == 1; }

QString NotSupportedText(int lang) {
  if (lang == 1) return QStringLiteral("Калібрування цього приладу не підтримується");
  if (lang == 3) return QStringLiteral("Calibration of this device is not supported");
  return QStringLiteral("Калибровка этого прибора не поддерживается");
}

QByteArray WithSum(QByteArray b) {
  b.append(char(shell::CheckSumNot(b)));
  return b;
}

}  // namespace

JlrAccess::JlrAccess(shell::AppContext& ctx)
    : tContrFlC(ctx), Tm_kVers(ctx), tContrFl(ctx), tContrFlC_New(ctx), tRdCal(ctx), tWrCal(ctx), tContrFl_New(ctx),
      ctx_(ctx) {
  // The handlers are only attached here; no timer runs until Open or a command starts one.
  tContrFlC.onTimeout = [this] { ContrFlC(); };
  Tm_kVers.onTimeout = [this] { KVers(); };
  tContrFl.onTimeout = [this] { ContrFl(); };
  tContrFlC_New.onTimeout = [this] { ContrFlCNew(); };
  tRdCal.onTimeout = [this] { RdCal(); };
  tWrCal.onTimeout = [this] { WrCal(); };
  tContrFl_New.onTimeout = [this] { ContrFlNew(); };
}

void JlrAccess::Open() {
  auto& st = ctx_.Part<CalState>();
  firstDisplay_ = true;
  st.CalWinJLR = 1;
  classicStep_ = 0;
  // The level is dropped first, so step 2 of ContrFlC waits for a level granted during this
  // opening and not for one left from before.
  ctx_.Part<params::ParamState>().CorAccessLevel = 0;
  const bool permit = ctx_.Part<params::ParamState>().CalPermitJLR != 0;
  if (!NewLine(ctx_) && permit) {
    classicStep_ = 1;
    FirstDisplay();
    return;
  }
  // Both ways below need the rule, for the access code or for the challenge answer, so without it
  // the window closes before any timer is started.
  if (!Rule(ctx_)) {
    ctx_.Part<JlrRecord>().CloseRequested();
    ctx_.ui().Message(NotSupportedText(ctx_.shell.LangUI), shell::UiPort::Icon::Error);
    return;
  }
  if (!NewLine(ctx_)) {
    classicStep_ = 1;
    tContrFlC.Start(kContrFlCMs);
    return;
  }
  newStep_ = 0;
  newDone_ = false;
  tContrFlC_New.Start(kContrFlCNewMs);
}

void JlrAccess::Close() {
  // Stopping the timers is what halts the step machines; the step numbers keep their values and
  // are set anew when a machine is started again.
  for (devlink::LinkTimer* t : {&tContrFlC, &Tm_kVers, &tContrFl, &tContrFlC_New, &tRdCal, &tWrCal, &tContrFl_New})
    t->Stop();
  auto& st = ctx_.Part<CalState>();
  st.CalWinJLR = 0;
  st.CalWaitJLR = 0;
}

void JlrAccess::ShowMenusJLR() {
  auto& rec = ctx_.Part<JlrRecord>();
  rec.SetVisible(JlrRecord::pBaza, true);
  rec.SetVisible(JlrRecord::lWaitC, false);
  for (auto id : {JlrRecord::N1, JlrRecord::N4, JlrRecord::rdSP_JLR}) rec.SetVisible(id, true);
  const bool classic = !NewLine(ctx_);
  rec.SetVisible(JlrRecord::N2, classic);
  rec.SetVisible(JlrRecord::N3, classic);
}

void JlrAccess::FirstDisplay() {
  ShowMenusJLR();
  ctx_.Part<CalState>().CurveNoJLR = 0;
  FillGridJLR(ctx_);
  DrawChartJLR(ctx_);
}

void JlrAccess::Fail(const QString& text) {
  // Close comes first, so that no timer handler can send or fail again while the message is on the
  // screen.
  Close();
  ctx_.Part<JlrRecord>().CloseRequested();
  ctx_.ui().Message(text, shell::UiPort::Icon::Error);
}

void JlrAccess::SendRaw(const QByteArray& bytes) {
  auto& L = ctx_.Part<devlink::ClassicLink>();
  // The answer collects in RxBufRS, where ContrFlC and ContrFl look for it by its length.
  L.RxLenRS = kNoReplyLength;
  polling::WrModemPort(ctx_, bytes);
  devlink::LogTxRS(ctx_, bytes);
}

void JlrAccess::SendModbus(const QByteArray& pdu) {
  auto& st = ctx_.Part<CalState>();
  // The reply flag is cleared before sending, so ContrFlCNew cannot take an earlier reply for the
  // answer to this request.
  st.CalWaitJLR = 1;
  st.CalRplJLR = 0;
  ctx_.Part<devlink::NewSender>().SendFrameNewP(false, devlink::kModeModbus, devlink::AddCrc16(pdu));
}

void JlrAccess::SendFlagBlockReq() {
  // Both flags are cleared before the request, so a set ReplyOkNewP means a block accepted since
  // then, and CalAllowJLR holds the permission bit of that block.
  ctx_.Part<CalState>().CalAllowJLR = 0;
  ctx_.Part<devlink::NewLink>().ReplyOkNewP = 0;
  ctx_.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeNewCor4, QByteArray("\x00\x11", 2));
}

void JlrAccess::ContrFlC() {
  auto& st = ctx_.Part<CalState>();
  auto& L = ctx_.Part<devlink::ClassicLink>();
  switch (classicStep_) {
    case 1:
      // The step and the timer are set before the hook is called, so the wait for the level does
      // not depend on when the hook returns.
      classicStep_ = 2;
      tContrFlC.Start(kContrFlCMs);
      shell::Call(ctx_.Part<params::CorrectHooks>().ShowParolCr);
      return;
    case 2:
      if (ctx_.Part<params::ParamState>().CorAccessLevel == 4 && Rule(ctx_)) {
        st.CalWaitJLR = 1;
        const quint16 code = Rule(ctx_)->CalCodeJLR(ctx_.Part<params::ParamState>().CalibHandshake);
        SendRaw(WithSum(QByteArray("\x80\x03\x02", 3) + shell::WordToStr2(code)));
        classicStep_ = 3;
      }
      break;
    case 3:
      if (L.RxBufRS.size() >= 2) {
        st.CalWaitJLR = 0;
        // The first byte decides: 0 grants the access, any other value refuses it. The buffer is
        // emptied so that these bytes are not counted as the answer to a later check.
        const bool refused = L.RxBufRS[0] != 0;
        L.RxBufRS.clear();
        if (refused) {
          classicStep_ = 0;
          Fail(QStringLiteral("Допуск БРАК!!!"));
          return;
        }
        FirstDisplay();
        classicStep_ = 4;
      }
      break;
    case 4:
      period_ = 0;
      classicStep_ = 0;
      Tm_kVers.Start(kKVersMs);
      return;
    default: return;
  }
  tContrFlC.Start(kContrFlCMs);
}

void JlrAccess::KVers() {
  Tm_kVers.Start(kKVersMs);
  // Ticks 1 to 30 return here and tick 31 goes on; ReadClick and WriteClick set the count back to
  // 0 and so put the check off by another full period.
  if (++period_ <= kCheckPeriodSec) return;
  period_ = 0;
  checkTicks_ = 1;
  if (!NewLine(ctx_)) {
    tContrFl.Start(kContrFlMs);
    ctx_.Part<CalState>().CalWaitJLR = 1;
    SendRaw(WithSum(QByteArray("\x40\x04\x04", 3)));
  } else {
    SendFlagBlockReq();
    tContrFl_New.Start(kContrFlNewMs);
  }
}

void JlrAccess::ContrFl() {
  auto& L = ctx_.Part<devlink::ClassicLink>();
  ++checkTicks_;
  if (L.RxBufRS.size() >= 3) {  // the permission is bit 0 of the third byte
    ctx_.Part<CalState>().CalWaitJLR = 0;
    const bool withdrawn = !(quint8(L.RxBufRS[2]) & 1);
    L.RxBufRS.clear();
    if (withdrawn) Fail(QStringLiteral("Контроль флага допуск БРАК!!!"));
    return;
  }
  // KVers starts the count at 1, so it reaches 51 on the 50th tick: 50 ticks of 50 ms give the
  // device about 2.5 s to answer.
  if (checkTicks_ > kCheckTicks) {
    ctx_.Part<CalState>().CalWaitJLR = 0;
    Fail(QStringLiteral("Обмен БРАК!!!"));
    return;
  }
  tContrFl.Start(kContrFlMs);
}

void JlrAccess::ContrFlNew() {
  ++checkTicks_;
  if (ctx_.Part<devlink::NewLink>().ReplyOkNewP) {
    if (!ctx_.Part<CalState>().CalAllowJLR) {
      Fail(QStringLiteral("Контроль флага допуск БРАК!!!"));
      return;
    }
    checkTicks_ = 0;
    ctx_.Part<devlink::ClassicLink>().RxBufRS.clear();
    return;
  }
  // The same count as in ContrFl, but with ticks of 100 ms, so the wait is about 5 s.
  if (checkTicks_ > kCheckTicks) {
    ctx_.Part<CalState>().CalWaitJLR = 0;
    Fail(QStringLiteral("Обмен БРАК!!!"));
    return;
  }
  tContrFl_New.Start(kContrFlNewMs);
}

bool JlrAccess::ChkReplyJLR() {
  auto& nl = ctx_.Part<devlink::NewLink>();
  const QByteArray& b = nl.RxBufNewP;
  // A block is 256 data bytes and 2 CRC bytes. One that is rejected sets no flag, so the waiting
  // handler goes on as if nothing had arrived.
  if (b.size() != kFlagBlockSize) return false;
  if (devlink::AddCrc16Inv(b.left(kFlagBlockData)) != b) return false;  // a damaged block is not taken
  nl.RxBlock = b;
  ctx_.Part<CalState>().CalAllowJLR = quint8(b[kPermitByte]) & 1;
  nl.ReplyOkNewP = 1;
  ctx_.Part<devlink::NewSender>().StopToutC();
  return true;
}

void JlrAccess::StoreRplDwords(const QByteArray& data) {
  // Data too short for two dwords leaves the values stored before unchanged.
  if (data.size() < 8) return;
  challenge1_ = shell::Str4ToDWord(data, 0);
  challenge2_ = shell::Str4ToDWord(data, 4);
}

void JlrAccess::ContrFlCNew() {
  auto& st = ctx_.Part<CalState>();
  const CalAccessRule* rule = Rule(ctx_);
  switch (newStep_) {
    case 0:
      st.CalRplJLR = 0;
      // In Modbus terms: device 1, function 4, 32 input registers from address 0x0020.
      SendModbus(QByteArray("\x01\x04\x00\x20\x00\x20", 6));
      newStep_ = 1;
      break;
    case 1:
      if (st.CalRplJLR && rule) {
        st.CalRplJLR = 0;
        st.CalWaitJLR = 0;
        // Device 1, function 15: 16 coils from address 0x0300 in 2 data bytes, which carry the
        // rule's answer to the second challenge dword.
        SendModbus(QByteArray("\x01\x0F\x03\x00\x00\x10\x02", 7) + shell::WordToStr2(rule->ChallengeAnswer(challenge2_)));
        newStep_ = 2;
      }
      break;
    case 2:
      if (st.CalRplJLR) {
        st.CalRplJLR = 0;
        st.CalWaitJLR = 0;
        SendFlagBlockReq();
        newStep_ = 3;
      }
      break;
    case 3:
      if (ctx_.Part<devlink::NewLink>().ReplyOkNewP) {
        StartNewRead();
        newStep_ = 4;
      }
      break;
    case 4:
      // RdCal runs on its own timer and sets rdDone_ after id 110; until then this machine only
      // waits, so the flag block request does not mix with the reads.
      if (rdDone_) newStep_ = 5;
      break;
    case 5:
      SendFlagBlockReq();
      newStep_ = 6;
      break;
    default:
      if (ctx_.Part<devlink::NewLink>().ReplyOkNewP) {
        newDone_ = true;
        Tm_kVers.Start(kKVersMs);
        checkTicks_ = 0;
        return;
      }
      break;
  }
  tContrFlC_New.Start(kContrFlCNewMs);
}

void JlrAccess::ReadClick() {
  period_ = 0;
  if (NewLine(ctx_))
    StartNewRead();
  else
    shell::Call(ctx_.Part<params::CorrectHooks>().StartRdCor, 15);
}

void JlrAccess::WriteClick() {
  period_ = 0;
  auto& classic = ctx_.Part<CalClassic>();
  if (NewLine(ctx_)) {
    // The cells are checked before the first value goes out, so a bad cell does not leave the
    // device with only part of the table written.
    if (classic.CheckJlrCells()) StartNewWrite();
  } else if (classic.PrepareJlrWrite()) {
    shell::Call(ctx_.Part<params::CorrectHooks>().StartRdCor, 16);
  }
}

void JlrAccess::StartNewRead() {
  // The periodic check is halted so that its flag block request does not fall between the
  // parameter reads.
  Tm_kVers.Stop();
  rdStep_ = 0;
  rdDone_ = false;
  ctx_.Part<CalState>().RdRplJLR = 0;
  tRdCal.Start(kRdCalMs);
}

void JlrAccess::RdCal() {
  auto& st = ctx_.Part<CalState>();
  if (rdStep_ == 0) {
    id_ = 83;
    st.RdRplJLR = 0;
    rdStep_ = 1;
    tRdCal.Start(kRdCalMs);
    params::RdOneParameter(ctx_, id_);
    return;
  }
  // The next id is asked for only after the reply flag is set; without it the tick falls through
  // to the restart at the end and the same id is waited for.
  if (rdStep_ == 1 && st.RdRplJLR) {
    if (id_ < 110) {
      st.RdRplJLR = 0;
      ++id_;
      tRdCal.Start(kRdCalMs);
      params::RdOneParameter(ctx_, id_);
      return;
    }
    // The first read belongs to the opening, where ContrFlCNew starts the periodic check after one
    // more flag block. Later reads have no such step behind them, so they restart it here and add
    // a curve to the chart instead of starting it over.
    if (firstDisplay_) {
      firstDisplay_ = false;
      FirstDisplay();
    } else {
      FillGridJLR(ctx_);
      AddCurveJLR(ctx_);
      Tm_kVers.Start(kKVersMs);
      checkTicks_ = 0;
    }
    rdStep_ = 2;
  }
  if (rdStep_ == 2) {
    rdDone_ = true;
    return;
  }
  tRdCal.Start(kRdCalMs);
}

void JlrAccess::StartNewWrite() {
  Tm_kVers.Stop();
  wrStep_ = 0;
  wrDone_ = false;
  ctx_.Part<CalState>().WrRplJLR = 0;
  tWrCal.Start(kWrCalMs);
}

void JlrAccess::WrCal() {
  auto& st = ctx_.Part<CalState>();
  // The text is fetched when its id is sent, not when the write begins, so a cell changed
  // meanwhile goes out with its new text if its turn is still to come.
  const auto cellText = [this](int id) { return CellText(ctx_.Part<JlrRecord>(), JlrIdCell(id)); };
  if (wrStep_ == 0) {
    id_ = 83;
    st.WrRplJLR = 0;
    wrStep_ = 1;
    tWrCal.Start(kWrCalMs);
    params::WriteOneParameter(ctx_, id_, cellText(id_));
    return;
  }
  if (wrStep_ == 1 && st.WrRplJLR) {
    if (id_ < 110) {
      st.WrRplJLR = 0;
      ++id_;
      tWrCal.Start(kWrCalMs);
      params::WriteOneParameter(ctx_, id_, cellText(id_));
      return;
    }
    wrStep_ = 2;
  }
  if (wrStep_ == 2) {
    wrDone_ = true;
    // StartNewWrite stopped the periodic check, so it is resumed after id 110 has been confirmed.
    Tm_kVers.Start(kKVersMs);
    checkTicks_ = 0;
    return;
  }
  tWrCal.Start(kWrCalMs);
}

}  // namespace devices
