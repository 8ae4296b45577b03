#include <QtEndian>
#include <array>
#include <charconv>
#include <cstring>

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

// Scientific notation with seven significant digits, the exponent without leading zeros:
// "d.ddddddE+x".
void ScientificInto(QByteArray& out, float v) {
  out = QByteArray::number(double(v), 'E', 6);  // d.ddddddE+xx
  const qsizetype digits = out.indexOf('E') + 2;
  qsizetype zeros = 0;
  while (digits + zeros + 1 < out.size() && out[digits + zeros] == '0') ++zeros;
  out.remove(digits, zeros);
}

bool IsMpa(shell::AppContext& ctx) { return ctx.Part<ParamState>().PressUnitText == UnitCaption(ctx, 0); }

bool IsPressure(int number) { return number == 45 || number == 46 || number == 47 || number == 55 || number == 64; }

bool UnitBound(int number) { return IsPressure(number) || number == 66 || number == 67; }

// The text of a real parameter 43..96; the pressures, 66 and 67 follow the unit (mpa).
void RealTextInto(QByteArray& out, int number, bool mpa, float value) {
  double v = value;
  if (mpa && IsPressure(number)) v /= kKgfPerMPa;
  if (number == 55)
    shell::FloatToTextTrimInto(out, 3, mpa ? 6 : 5, v);
  else if (IsPressure(number))
    shell::FloatToTextTrimInto(out, 3, mpa ? 4 : 3, v);
  else if (number == 66 || number == 67)
    shell::FloatToTextTrimInto(out, 3, mpa ? 5 : 4, v);
  else
    shell::FloatToText95Into(out, v);
  out.truncate(kMaxSlotLen);
}

// The text last made of each number field 32..96, with the field's bytes and the pressure unit
// it was made for (false for a parameter that does not follow the unit): a field read again
// takes its text without a new layout.
struct NumberFieldTexts {
  struct Made {
    std::array<char, 4> field{};
    bool mpa = false;
    bool made = false;
    QByteArray text;
  };
  std::array<Made, 96 - 32 + 1> fields;
};

// The slot text of number field n (32..96): scientific up to 42, a real text above.
void NumberTextInto(shell::AppContext& ctx, QByteArray& out, int n, QByteArrayView field) {
  const bool mpa = UnitBound(n) && IsMpa(ctx);
  NumberFieldTexts::Made& m = ctx.Part<NumberFieldTexts>().fields[size_t(n - 32)];
  if (!m.made || m.mpa != mpa || std::memcmp(m.field.data(), field.data(), m.field.size()) != 0) {
    const float value = shell::BytesToSingleSafe(field.data());
    if (n <= 42)
      ScientificInto(m.text, value);
    else
      RealTextInto(m.text, n, mpa, value);
    std::memcpy(m.field.data(), field.data(), m.field.size());
    m.mpa = mpa;
    m.made = true;
  }
  shell::AssignBytes(out, m.text);
}

void PutNumber(QByteArray& out, quint32 v) {
  char digits[10];
  const char* end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  shell::AssignBytes(out, QByteArrayView(digits, end - digits));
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

namespace {
// Field n of a reading into the given parameter state, the context's own.
void DecodeFieldInto(shell::AppContext& ctx, ParamState& ps, int n, QByteArrayView field) {
  if (n == 70) {
    // The handshake word of the JLR calibration exchange: bytes 1 and 2 of the field.
    ps.CalibHandshake = quint16(quint8(field[0]) | (quint8(field[1]) << 8));
    const QString packed =
        shell::MinBytesToDateTimePacked(ctx.shell, QByteArray::fromRawData(field.data(), field.size()));
    if (ctx.shell.DateValid) ps.ParamTable[70] = (packed.left(10) + ' ' + packed.mid(10, 5)).toLatin1();
  } else if (n >= 1 && n <= 31) {
    shell::AssignBytes(ps.ParamTable[n], field);
    if (n == 2) {
      ctx.Part<CorrectRecord>().ShowConfigFlags();
      ctx.shell.VolDecimals = shell::ReadVolDecimals(ctx);
    }
  } else if (n >= 32 && n <= 96) {
    NumberTextInto(ctx, ps.ParamTable[n], n, field);
  } else if (n >= 97 && n <= 104) {
    PutNumber(ps.ParamTable[n], qFromLittleEndian<quint32>(field.data()));
  } else if (n >= 105 && n <= 136) {
    shell::AssignBytes(ps.ParamTable[n], field);
  } else if (n >= 145 && n <= 184) {
    const ModelProfile& prof = ctx.Part<ModelProfile>();
    if (prof.Flag(7))
      shell::AssignBytes(ps.CoefTabK300[n - 145], field);
    else if (n >= 157 && prof.IsJlr())
      shell::AssignBytes(ps.CoefTabJLR[n - 157], field);
  }
}
}  // namespace

void DecodeParamField(shell::AppContext& ctx, int n, QByteArrayView field) {
  DecodeFieldInto(ctx, ctx.Part<ParamState>(), n, field);
}

bool DecodeParamReply(shell::AppContext& ctx, QByteArrayView payload) {
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  const bool newer = ctx.Part<ModelProfile>().IsNewerModel();
  if (L.poll.PollMode == 0) devlink::Call(L.h.Gauge1Step);
  ParamState& ps = ctx.Part<ParamState>();
  const int fields = int(payload.size() / 4);
  for (int k = 0; k < fields; ++k) {
    DecodeFieldInto(ctx, ps, L.ParamNum, payload.sliced(4 * k, 4));
    if (newer ? L.ParamNum <= 184 : L.ParamNum < 144) ++L.ParamNum;
  }
  if (ps.KeyReadMode != 0) return false;
  if (L.ParamNum >= (newer ? 178 : 130)) return false;
  SendBlockRequest(L);
  return true;
}

}  // namespace params
