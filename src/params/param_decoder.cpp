#include "correct_record.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/request.h"
#include "shell/poll_flags.h"
#include "model_profile.h"
#include "param_state.h"
#include "param_table.h"
#include "range_check.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "shell/work_files.h"
#include "units.h"

namespace params {

namespace {
constexpr int kMaxSlotLen = 64;

// Scientific notation with seven significant digits: "d.ddddddE+x".
QByteArray Scientific(float v) {
  QString t = QString::number(double(v), 'E', 6);  // d.ddddddE+xx
  const int e = t.indexOf('E');
  const QChar sign = t[e + 1];
  QString exp = t.mid(e + 2);
  while (exp.size() > 1 && exp.startsWith('0')) exp.remove(0, 1);
  return (t.left(e + 1) + sign + exp).toLatin1();
}

bool IsMpa(shell::AppContext& ctx) { return ctx.Part<ParamState>().PressUnitText == UnitCaption(ctx, 0); }

QByteArray RealText(shell::AppContext& ctx, int number, float value) {
  const bool mpa = IsMpa(ctx);
  double v = value;
  if (mpa && (number == 45 || number == 46 || number == 47 || number == 55 || number == 64)) v /= kKgfPerMPa;
  QString t;
  if (number == 55)
    t = shell::FloatToTextTrim(3, mpa ? 6 : 5, v);
  else if (number == 45 || number == 46 || number == 47 || number == 64)
    t = shell::FloatToTextTrim(3, mpa ? 4 : 3, v);
  else if (number == 66 || number == 67)
    t = shell::FloatToTextTrim(3, mpa ? 5 : 4, v);
  else
    t = shell::RemoveSpaces(shell::FloatToText95(v));
  return t.toLatin1().left(kMaxSlotLen);
}
}  // namespace

// Emptied in place: each slot keeps its memory for the next reading.
void ClearParamTable(shell::AppContext& ctx) {
  for (QByteArray& s : ctx.Part<ParamState>().ParamTable) s.truncate(0);
}

bool CorNumKnown(shell::AppContext& ctx) {
  return !shell::RemoveSpaces(ctx.Part<ParamState>().SlotText(99)).isEmpty();
}

namespace {
// The classic read request of the block at ParamNum: 256 bytes, one block to go.
void SendBlockRequest(devlink::ClassicLink& L) {
  L.ParBlockPrev.clear();
  L.ParBlockReads = 0;
  devlink::SendRdReq(L.ctx, 0x40, quint8(L.ParamNum), 0, L.ctx.shell.RepeatRS, 1);
}
}  // namespace

void RequestParam(shell::AppContext& ctx) {
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  L.ParReqStart = L.ParamNum;
  SendBlockRequest(L);
}

void DecodeParamField(shell::AppContext& ctx, int n, const QByteArray& field) {
  ParamState& ps = ctx.Part<ParamState>();
  const ModelProfile& prof = ctx.Part<ModelProfile>();
  if (n == 70) {
    // The handshake word of the JLR calibration exchange: bytes 1 and 2 of the field.
    ps.CalibHandshake = quint16(quint8(field[0]) | (quint8(field[1]) << 8));
    const QString packed = shell::MinBytesToDateTimePacked(ctx.shell, field);
    if (ctx.shell.DateValid) ps.ParamTable[70] = (packed.left(10) + ' ' + packed.mid(10, 5)).toLatin1();
  } else if (n >= 1 && n <= 31) {
    ps.ParamTable[n] = field;
    if (n == 2) {
      ctx.Part<CorrectRecord>().ShowConfigFlags();
      ctx.shell.VolDecimals = shell::ReadVolDecimals(ctx);
    }
  } else if (n >= 32 && n <= 42) {
    ps.ParamTable[n] = Scientific(shell::BytesToSingleSafe(field.constData()));
  } else if (n >= 43 && n <= 96) {
    ps.ParamTable[n] = RealText(ctx, n, shell::BytesToSingleSafe(field.constData()));
  } else if (n >= 97 && n <= 104) {
    ps.ParamTable[n] = QByteArray::number(shell::Str4ToDWord(field));
  } else if (n >= 105 && n <= 136) {
    ps.ParamTable[n] = field;
  } else if (n >= 145 && n <= 184) {
    if (prof.Flag(7))
      ps.CoefTabK300[n - 145] = field;
    else if (n >= 157 && prof.IsJlr())
      ps.CoefTabJLR[n - 157] = field;
  }
}

bool DecodeParamReply(shell::AppContext& ctx, const QByteArray& payload) {
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  const bool newer = ctx.Part<ModelProfile>().IsNewerModel();
  if (L.poll.PollMode == 0) devlink::Call(L.h.Gauge1Step);
  const int fields = int(payload.size() / 4);
  for (int k = 0; k < fields; ++k) {
    DecodeParamField(ctx, L.ParamNum, payload.mid(4 * k, 4));
    if (newer ? L.ParamNum <= 184 : L.ParamNum < 144) ++L.ParamNum;
  }
  if (ctx.Part<ParamState>().KeyReadMode != 0) return false;
  if (L.ParamNum >= (newer ? 178 : 130)) return false;
  SendBlockRequest(L);
  return true;
}

}  // namespace params
