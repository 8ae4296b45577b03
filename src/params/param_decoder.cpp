#include "correct_record.h"
#include "model_profile.h"
#include "param_state.h"
#include "param_table.h"
#include "params_hooks.h"
#include "range_check.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "shell_bridge.h"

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

bool IsMpa(shell::AppContext& ctx) { return ctx.Part<ParamState>().PressUnitText == bridge::UnitCaption(ctx, 0); }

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

void ClearParamTable(shell::AppContext& ctx) {
  for (QByteArray& s : ctx.Part<ParamState>().ParamTable) s.clear();
}

bool CorNumKnown(shell::AppContext& ctx) {
  return !shell::RemoveSpaces(ctx.Part<ParamState>().SlotText(99)).isEmpty();
}

void RequestParam(shell::AppContext& ctx) {
  ParamState& ps = ctx.Part<ParamState>();
  ps.ParReqStart = ps.ParamNum;
  if (auto& send = ctx.Part<Hooks>().SendParamRequest) send(ps.ParamNum & 0xFF);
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
      bridge::ReloadVolDecimals(ctx);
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
  ParamState& ps = ctx.Part<ParamState>();
  const bool newer = ctx.Part<ModelProfile>().IsNewerModel();
  Hooks& hooks = ctx.Part<Hooks>();
  if (hooks.StepReadGauge) hooks.StepReadGauge();
  const int fields = int(payload.size() / 4);
  for (int k = 0; k < fields; ++k) {
    DecodeParamField(ctx, ps.ParamNum, payload.mid(4 * k, 4));
    if (newer ? ps.ParamNum <= 184 : ps.ParamNum < 144) ++ps.ParamNum;
  }
  if (ps.KeyReadMode != 0) return false;
  if (ps.ParamNum >= (newer ? 178 : 130)) return false;
  if (hooks.SendParamRequest) hooks.SendParamRequest(ps.ParamNum & 0xFF);
  return true;
}

}  // namespace params
