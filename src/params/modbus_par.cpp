/*
 * Carries one parameter to or from the corrector over Modbus and takes in the answer. A send
 * function looks up the register row of an id, leaves row, start, count and corrector number in
 * ModbusParState, and hands a finished frame to NewSender. The answer comes back through the
 * ReplyDispatch slot, is routed by frame mode and is decoded against the row the request left
 * behind. A function 3 answer does not name its registers, so WrParId and RegRowCur must stay
 * unchanged until it is handled. RegisterModbusHandlers has to run before the link can reach this
 * code.
 */
#include "modbus_par.h"

#include "correct_record.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/handlers.h"
#include "link/modbus_exceptions.h"
#include "link/new_link.h"
#include "link/new_link_hooks.h"
#include "link/new_receive.h"
#include "link/new_sender.h"
#include "model_profile.h"
#include "modbus_frames.h"
#include "modbus_hooks.h"
#include "modbus_par_state.h"
#include "modbus_value.h"
#include "param_state.h"
#include "reg_map.h"
#include "start_timers.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "value_texts.h"

namespace params {
namespace {

// Calling an empty std::function throws, so this test is what lets a subsystem leave its slot
// unfilled.
template <class F, class... A>
void Run(const F& slot, A&&... args) {
  if (slot) slot(std::forward<A>(args)...);
}

bool Holds(const std::function<bool()>& c) { return c && c(); }

// Fixes the row by which both the request and its later answer are judged. The senders test for
// row 0 after this call, so the earlier row is already replaced when they refuse an id.
void TakeRow(shell::AppContext& ctx, int id) {
  auto& ms = ctx.Part<ModbusParState>();
  ms.CorNum32 = static_cast<quint32>(shell::TextToInt64Safe(ctx.Part<CorrectRecord>().Text(QStringLiteral("StaticText1"))));
  ms.RegRowCur = RegMapRowOfId(id);
  ms.RegStartCur = static_cast<quint16>(RegMapCell(ms.RegRowCur, kRegAddr));
  ms.RegCountCur = static_cast<quint16>(RegMapCell(ms.RegRowCur, kRegCount));
}

// 28 ids, matching indexes 0..27 of CoefTabJLR through id - 83.
bool IsJlrPoint(int id) { return id >= 83 && id <= 110; }

// The field of a text the row's encoder does not know. A number may encode to the same bytes
// (-1), so only the coded and the unit rows are judged by them.
bool IsUnknownText(int row, const QByteArray& field) {
  switch (RegMapCell(row, kRegType)) {
    case kRvInt32: case kRvInt32b: case kRvFloat: case kRvSignedByte: case kRvValve: case kRvOperArc:
      // kRvOperArc belongs here although it is a coded type: its text is encoded as a plain
      // number, not looked up in a list.
      return false;
    default:
      return IsBadValue(field);
  }
}

}  // namespace

// An address out of range is replaced, not clipped: 250 gives 1, not 249.
quint8 ModbusAddr(shell::AppContext& ctx) {
  const int a = ctx.Part<ParamState>().ModbusAddrCfg;
  return a >= 2 && a <= 249 ? static_cast<quint8>(a) : 1;
}

void WriteOneParameter(shell::AppContext& ctx, int id, const QString& text) {
  auto& ms = ctx.Part<ModbusParState>();
  ms.ParWrMode = 1;
  ms.ModParDone = 0;
  const int row = RegMapRowOfId(id);
  // A trial encoding whose bytes are thrown away; BuildParamWriteRequest encodes the text again
  // when it sends. Checking here reports an unknown text before the window opens.
  if (row != 0 && IsUnknownText(row, EncModbusParValue(ctx, row, text))) {
    ctx.ui().Message(QStringLiteral("Ошибка значения переменной : ") + RegMapCaption(row), shell::UiPort::Icon::Error);
  } else if (row != 0) {
    ms.WrParText = RegMapCaption(row);
    ms.ModParId = id;
    ms.ModParText = text;
    Run(ctx.Part<ModbusHooks>().ShowWrRdSpP);
  }
  Run(ctx.Part<ModbusHooks>().SpParClosed);
}

void RdOneParameter(shell::AppContext& ctx, int id) {
  auto& ms = ctx.Part<ModbusParState>();
  // Cleared before the window opens, so that a flag left by the previous exchange is not taken for
  // the end of this one.
  ms.ModParDone = 0;
  ms.ParWrMode = 0;
  ms.WrParText = RegMapCaption(RegMapRowOfId(id));
  ms.ModParId = id;
  Run(ctx.Part<ModbusHooks>().ShowWrRdSpP);
  Run(ctx.Part<ModbusHooks>().SpParClosed);
}

bool SendModbusRdPar(shell::AppContext& ctx, int id) {
  auto& ms = ctx.Part<ModbusParState>();
  // WrParId serves reads as well: ModbusParReply takes the id of the answer from it.
  ctx.Part<devlink::ClassicLink>().WrParId = static_cast<quint8>(id);
  TakeRow(ctx, id);
  if (ms.RegRowCur == 0) return false;
  const QByteArray frame = ModbusReadFrame(ModbusAddr(ctx), ms.RegStartCur, ms.RegCountCur);
  return ctx.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeModbus, frame);
}

bool BuildParamWriteRequest(shell::AppContext& ctx, int id, const QString& text) {
  auto& ms = ctx.Part<ModbusParState>();
  ctx.Part<devlink::ClassicLink>().WrParId = static_cast<quint8>(id);
  TakeRow(ctx, id);
  if (ms.RegRowCur == 0) return false;
  const QByteArray field = EncModbusParValue(ctx, ms.RegRowCur, text);
  // An empty field means the row is not written, a bad value means its text was not recognised; in
  // both cases no frame goes out.
  if (field.isEmpty() || IsUnknownText(ms.RegRowCur, field)) return false;
  // RegCountCur is not passed on, because the count of a write follows from the field: 4 bytes of
  // corrector number and a 4-byte value make 8 bytes, or 4 registers.
  const QByteArray frame = ModbusWriteFrame(ModbusAddr(ctx), ms.RegStartCur, ms.CorNum32, field);
  const bool newRequest = !IsPasswordEntryRow(ms.RegRowCur);
  return ctx.Part<devlink::NewSender>().SendFrameNewP(newRequest, devlink::kModeModbus, frame);
}

// An empty result makes ModbusParReply run StartNoNumCorr instead of ShowOneParam.
QString ModbusValueText(shell::AppContext& ctx, const QByteArray& valueBytes) {
  auto& ms = ctx.Part<ModbusParState>();
  // The corrector number leads, as a write frame carries it.
  if (valueBytes.size() < 4 || shell::Str4ToDWord(valueBytes) != ms.CorNum32) return {};
  const int length = ModbusValueLength(ms.RegRowCur);
  const int id = ctx.Part<devlink::ClassicLink>().WrParId;
  if (IsJlrPoint(id)) {
    // 4 bytes of corrector number and 4 of the table entry. A shorter answer leaves the table
    // alone, but the decoding below still runs.
    if (valueBytes.size() < 8) {
      ctx.ui().Message(QStringLiteral("Ошибка!!!") + QString::number(id), shell::UiPort::Icon::Error);
    } else {
      // Bytes 5..8, after the corrector number, into entry id - 82.
      ctx.Part<ParamState>().CoefTabJLR[static_cast<size_t>(id - 83)] = valueBytes.mid(4, 4);
      Run(ctx.Part<ModbusHooks>().JlrTableChanged);
    }
  }
  // Start 5, counted from 1, skips the corrector number; an 8-byte value is then bytes 5..12.
  return DecModbusParValue(ctx, 5, length, valueBytes);
}

void AccessByRegRow(shell::AppContext& ctx) {
  const int row = ctx.Part<ModbusParState>().RegRowCur;
  auto& hooks = ctx.Part<ModbusHooks>();
  // -1 stands for a row that is not a password row. It cannot be 0, which is itself a level: an
  // exception answer applies it.
  int level = -1;
  if (row >= 76 && row <= 78) level = 1;
  if (row == 79) level = 3;
  if (row == 80) level = 4;
  if (level >= 0) {
    Run(ctx.Part<shell::Hooks>().ApplyAccessLevel, level);
    Run(hooks.AfterLevelTimer);
    Run(hooks.StartCloseWin);
  } else if (row == 117) {
    Run(hooks.ValveCmdDone);
  }
}

// The checks go from cheap to specific: length, address, CRC, then function. Only the branches
// that finish a parameter exchange stop the time-out; a false return leaves it running.
bool ModbusParReply(shell::AppContext& ctx) {
  auto& nl = ctx.Part<devlink::NewLink>();
  auto& ms = ctx.Part<ModbusParState>();
  auto& sender = ctx.Part<devlink::NewSender>();
  auto& hooks = ctx.Part<ModbusHooks>();
  const QByteArray& b = nl.RxBufNewP;
  // The shortest answer is an exception: address, function, code and two CRC bytes.
  if (b.size() < 5) return false;
  ms.RxAddrMB = static_cast<quint8>(b[0]);
  ms.RxFuncMB = static_cast<quint8>(b[1]);
  if (ms.RxAddrMB != nl.AdrMB) return false;
  const bool crcOk = nl.RxCrcNewP.EndsWithCrc16(b);
  // A valid answer with another function still ends the wait. Modbus marks an exception by the top
  // bit, so a request with function 3 is refused with 0x83 and the reason in the third byte.
  if (ms.RxFuncMB != nl.FuncMB && crcOk) {
    if (ms.RxFuncMB & 0x80) {
      ms.ExchStopFlag = 1;
      Run(ctx.Part<shell::Hooks>().ApplyAccessLevel, 0);
      ms.ModExcCode = static_cast<quint8>(b[2]);
      ms.ModExcIndex = devlink::ModbusErrIndex(ms.ModExcCode);
      Run(hooks.StartErrRS_MB);
    }
    sender.StopToutC();
    // b refers to this same buffer, so the exception code has to be read before the clearing.
    nl.RxBufNewP.clear();
    ms.ModParDone = 1;
    return true;
  }
  if (!crcOk) return false;
  const int id = ctx.Part<devlink::ClassicLink>().WrParId;
  switch (ms.RxFuncMB) {
    case 3: {
      ms.RxCountMB = static_cast<quint8>(b[2]);
      // Address, function, byte count and two CRC bytes surround the data: 8 data bytes need 13 in
      // all.
      if (b.size() < ms.RxCountMB + 5) return false;
      if (ctx.Part<devlink::ClassicLink>().OneParBusy) ms.ModParDone = 1;
      sender.StopToutC();
      // A copy of its own, which stays valid if a hook changes the receive buffer. Its byte 4, the
      // first after the corrector number, goes to ShowOneParam as the raw byte.
      const QByteArray value = b.mid(3, ms.RxCountMB);
      const QString text = ModbusValueText(ctx, value);
      if (text.isEmpty())
        Run(hooks.StartNoNumCorr);
      else
        Run(hooks.ShowOneParam, id, text, static_cast<quint8>(value.size() > 4 ? value[4] : 0), ms.ModCode);
      return true;
    }
    case 16:
      if (ctx.Part<devlink::ClassicLink>().OneParBusy) ms.ModParDone = 1;
      sender.StopToutC();
      if (ctx.shell.ProgEdition == 0 && !IsPasswordEntryId(id)) Run(hooks.StartRdSpecParam);
      // RegRowCur must still be the row of the acknowledged write here, since the level is chosen
      // from it.
      AccessByRegRow(ctx);
      if (id == 111 && Holds(hooks.ValveWindowOpen)) Run(hooks.ValveCmdDone);
      if (IsJlrPoint(id)) Run(hooks.JlrTableWritten);
      return true;
    case 4:
    case 15:
      // These answers belong to the calibration exchange, which learns of them through the hooks;
      // the result is false even when they were used. Dropping three leading bytes and the CRC
      // leaves size - 5 data bytes.
      if (Holds(hooks.JlrExchangeActive)) {
        Run(hooks.JlrReplyFlag);
        if (ms.RxFuncMB == 4) Run(hooks.StoreRplDwords, b.mid(3, b.size() - 5));
      }
      return false;
    case 65: {
      const int len = static_cast<quint8>(b[3]);
      // The length stands in the fourth byte: 10 payload bytes make 16 with the four before them
      // and the CRC. A longer buffer is refused too.
      if (b.size() != len + 6) return false;
      ctx.Part<devlink::ClassicLink>().RxPayload = b.mid(4, len);
      return true;
    }
    default:
      return false;
  }
}

// The buffer is cleared only after CheckAnswerBlock has accepted it; on refusal this function
// neither sets ReplyOkNewP nor stops the time-out.
bool ChkNewCorBlock(shell::AppContext& ctx) {
  auto& nl = ctx.Part<devlink::NewLink>();
  if (!devlink::CheckAnswerBlock(nl)) return false;
  nl.ReplyOkNewP = 1;
  ctx.Part<devlink::NewSender>().StopToutC();
  nl.RxBufNewP.clear();
  return true;
}

// The progress bar steps on each call, whether or not the answer proves complete. An unfilled hook
// counts as an answer not accepted.
bool ModbusReplyDispatch(shell::AppContext& ctx) {
  Run(ctx.Part<devlink::Handlers>().StepProgressBar1);
  auto& hooks = ctx.Part<ModbusHooks>();
  switch (ctx.Part<devlink::NewLink>().ModeNewP) {
    case devlink::kModeNewCor: return ChkNewCorBlock(ctx);
    case devlink::kModeModbus: return ModbusParReply(ctx);
    case devlink::kModeRaw: return Holds(hooks.CheckFlashAnswer);
    case devlink::kModeNewCor4: return Holds(hooks.ChkReplyJLR);
    default: return false;
  }
}

// The slots keep a reference to ctx, so ctx must outlive them. NewCorFlag is read at each call, so
// a change of model needs no new registration.
void RegisterModbusHandlers(shell::AppContext& ctx) {
  auto& h = ctx.Part<devlink::Handlers>();
  h.NewCorActive = [&ctx] { return ctx.Part<ModelProfile>().NewCorFlag == 1; };
  h.NewProtocolReceive = [&ctx](const QByteArray& chunk) { devlink::NewProtocolReceive(ctx, chunk); };
  auto& nh = ctx.Part<devlink::NewLinkHooks>();
  // Silence ends the one-parameter exchange through the same flag as an answer does.
  nh.OneParNoAnswer = [&ctx] { ctx.Part<ModbusParState>().ModParDone = 1; };
  nh.ReplyDispatch = [&ctx] { return ModbusReplyDispatch(ctx); };
  auto& mh = ctx.Part<ModbusHooks>();
  mh.StartNoNumCorr = [&ctx] { ctx.Part<CorTimers>().tNoNumCorr.Start(); };
  mh.StartRdSpecParam = [&ctx] { ctx.Part<CorTimers>().tRdSpecParam.Start(); };
}

}  // namespace params
