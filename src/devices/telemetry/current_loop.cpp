/*
 * Translates between the loop codes at the end of the analog text and the limits shown in the
 * editor. For showing, FindLoopSensors fills the slots, TakeLoopCodes cuts out their codes, and
 * ShowLoopFields decodes and displays them, in that order, all through LoopState. For writing,
 * CheckLoopFields should pass before BuildLoopText, which encodes the fields without refusing bad
 * input.
 */
#include "current_loop.h"

#include <cmath>

#include "params/lang_text.h"
#include "sensor_tables.h"
#include "sensor_texts.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "tm_record.h"
#include "tm_state.h"

namespace devices {

namespace {

constexpr int kTemperature = 11;  // "K", T2

// The loop types: code of the letter and its unit.
QString LoopUnit(int code) {
  switch (code) {
    case 2:   // B, Pабс2
    case 5:   // E, Pизб2
      return QStringLiteral("МПа");
    case 8:   // H, Pдиф2
      return QStringLiteral("KПа");
    case kTemperature:
      return QStringLiteral("гр.C");
    default:
      return {};
  }
}

TmRecord::Id UpperField(int s) { return s == 1 ? TmRecord::lSens_1_0 : TmRecord::lSens_2_0; }
TmRecord::Id LowerField(int s) { return s == 1 ? TmRecord::lSens_1_1 : TmRecord::lSens_2_1; }

// Blanks are dropped first, and a number too large for a double is refused. The value may be used
// only when the answer is true.
bool ParseReal(const QString& text, double* v) {
  const QString s = shell::RemoveSpaces(text);
  if (!shell::IsRealText(s)) return false;
  bool ok = false;
  *v = s.toDouble(&ok);
  return ok && std::isfinite(*v);
}

bool ParseWhole(const QString& text, qint64* v) {
  const QString s = shell::RemoveSpaces(text);
  if (!shell::IsIntText(s)) return false;
  bool ok = false;
  *v = s.toLongLong(&ok);
  return ok;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
qint64 RoundEven(double v) { return qint64(std::nearbyint(v)); }

QString Digits(qint64 v, int n) { return shell::PadLeft(u'0', QString::number(v), n); }

bool SlotValid(int type, const QString& upper, const QString& lower) {
  if (type == kTemperature) {
    qint64 lo = 0, hi = 0;
    // The limits are what two digits can hold: -250 / 5 + 50 is 0, 245 / 5 + 50 is 99, and 495 / 5
    // is 99.
    return ParseWhole(lower, &lo) && ParseWhole(upper, &hi) && lo >= -250 && lo <= 245 && hi >= 0 && hi <= 495;
  }
  double hi = 0;
  if (!ParseReal(upper, &hi)) return false;
  // The rounded code is tested, not the typed number: 99.994 becomes 9999 and passes, 100 becomes
  // 10000 and fails.
  const qint64 code = RoundEven(hi * 100);
  return code >= 0 && code <= 9999;
}

// Limits of -40 and 60 degrees give 42 and 12, so "4212"; a pressure limit of 1.6 gives "0160".
// Temperatures are stored in steps of 5, so 62 is also coded as 12 and reads back as 60.
QString SlotCode(int type, const QString& upper, const QString& lower) {
  if (type == kTemperature) {
    qint64 lo = 0, hi = 0;
    ParseWhole(lower, &lo);
    ParseWhole(upper, &hi);
    return Digits(RoundEven(lo / 5.0 + 50), 2) + Digits(RoundEven(hi / 5.0), 2);
  }
  double hi = 0;
  // An unreadable limit is coded as "0000", which keeps the four-character width for an empty slot
  // too.
  if (!ParseReal(upper, &hi)) hi = 0;
  return Digits(RoundEven(hi * 100), 4);
}

}  // namespace

bool FindLoopSensors(shell::AppContext& ctx) {
  LoopState& ls = ctx.Part<LoopState>();
  const TmState& tm = ctx.Part<TmState>();
  // Clearing the types drops the sensors of an earlier call; type 0 is what marks a slot as empty.
  ls.LoopTypeTM[1] = ls.LoopTypeTM[2] = 0;
  int slot = 1;
  bool any = false;
  for (int i = 1; i <= 6; ++i) {
    const int code = tm.AnTypeTM[size_t(i)];
    if (LoopUnit(code).isEmpty()) continue;
    ls.LoopUnitTM[size_t(slot)] = LoopUnit(code);
    ls.LoopTypeTM[size_t(slot)] = quint8(code);
    // The slot number never goes past 2: types 2, 11 and 8 in turn leave 2 in slot 1 and 8 in slot
    // 2.
    slot = 2;
    any = true;
  }
  return any;
}

void TakeLoopCodes(shell::AppContext& ctx, TmRecord& tm) {
  LoopState& ls = ctx.Part<LoopState>();
  const QString an = tm.Text(TmRecord::lAn_Sens);
  // mid counts from 0, so 24 is character 25.
  ls.LoopCodeTM[1] = an.mid(24, 4);
  ls.LoopCodeTM[2] = an.mid(28, 4);
}

void DecodeLoopSlot(shell::AppContext& ctx, int s) {
  LoopState& ls = ctx.Part<LoopState>();
  const QString& code = ls.LoopCodeTM[size_t(s)];
  if (ls.LoopTypeTM[size_t(s)] == kTemperature) {
    // Reverses SlotCode: "4212" gives (42 - 50) * 5 = -40 and 12 * 5 = 60.
    ls.LoopMinTM[size_t(s)] = qint32((shell::TextToInt64Safe(code.mid(0, 2)) - 50) * 5);
    ls.LoopMaxTM[size_t(s)] = qint32(shell::TextToInt64Safe(code.mid(2, 2)) * 5);
  } else {
    // The pressure limit stays in hundredths, and LoopMinTM is not touched.
    ls.LoopMaxTM[size_t(s)] = qint32(shell::TextToInt64Safe(code));
  }
}

void ShowLoopFields(shell::AppContext& ctx, TmRecord& tm) {
  LoopState& ls = ctx.Part<LoopState>();
  const int lang = ctx.shell.LangUI;
  for (int s = 1; s <= 2; ++s) {
    const int type = ls.LoopTypeTM[size_t(s)];
    // The fields of an empty slot are left as they are, neither hidden nor cleared.
    if (type == 0) continue;
    const QString name = AnName(type, lang);
    const QString unit = ls.LoopUnitTM[size_t(s)];
    tm.SetVisible(UpperField(s), true);
    tm.SetCaption(UpperField(s), name + " Max (" + unit + ")");
    // Must run before the texts are set, since they come from the limits it decodes.
    DecodeLoopSlot(ctx, s);
    if (type == kTemperature) {
      tm.SetVisible(LowerField(s), true);
      tm.SetCaption(LowerField(s), name + " Min (" + unit + ")");
      tm.SetText(UpperField(s), QString::number(ls.LoopMaxTM[size_t(s)]));
      tm.SetText(LowerField(s), QString::number(ls.LoopMinTM[size_t(s)]));
    } else {
      // The stored hundredths become units again: 160 is shown from 1.6.
      tm.SetText(UpperField(s), shell::FloatToTextTrim(4, 2, ls.LoopMaxTM[size_t(s)] / 100.0));
    }
  }
}

QString ValidateLoopFields(shell::AppContext& ctx, TmRecord& tm) {
  const LoopState& ls = ctx.Part<LoopState>();
  for (int s = 1; s <= 2; ++s) {
    const int type = ls.LoopTypeTM[size_t(s)];
    // The lower field is passed for pressure sensors too, but SlotValid looks at it only for
    // temperature.
    if (type != 0 && !SlotValid(type, tm.Text(UpperField(s)), tm.Text(LowerField(s))))
      return AnName(type, ctx.shell.LangUI);
  }
  return {};
}

bool CheckLoopFields(shell::AppContext& ctx, TmRecord& tm) {
  const QString failed = ValidateLoopFields(ctx, tm);
  if (failed.isEmpty()) return true;
  ctx.ui().Message(params::LangText(ctx, "Помилка набору параметра - ", "Ошибка набора параметра - ",
                                    "Parameter setting error - ") +
                       failed,
                   shell::UiPort::Icon::Error);
  return false;
}

void BuildLoopText(shell::AppContext& ctx, TmRecord& tm) {
  const LoopState& ls = ctx.Part<LoopState>();
  // Fitting the front part to 24 characters keeps the loop codes at character 25 even when
  // lAn_Sens is shorter.
  QString text = PadZeros(tm.Text(TmRecord::lAn_Sens).left(24), 24);
  for (int s = 1; s <= 2; ++s) text += SlotCode(ls.LoopTypeTM[size_t(s)], tm.Text(UpperField(s)), tm.Text(LowerField(s)));
  tm.SetText(TmRecord::wrStrAn_G, text);
}

}  // namespace devices
