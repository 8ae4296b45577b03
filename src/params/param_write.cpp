/*
 * Writes and reads back single parameters over the classic link. A write turns the control's text
 * into a field by the dictionary type of its id, puts the corrector number in front and sends it.
 * A read sends only a request, and its reply is decoded later by the id left in the link's
 * WrParId, so that id must be set before the request goes out. The decoded value then goes to the
 * parameter slot and the control together. OneParBusy is set while an exchange runs and is cleared
 * by the decoded reply or by closing the window.
 */
#include "param_write.h"

#include <cmath>

#include "correct_record.h"
#include "dictionary.h"
#include "link/classic_link.h"
#include "link/request.h"
#include "model_profile.h"
#include "modbus_hooks.h"
#include "param_state.h"
#include "params_hooks.h"
#include "range_check.h"
#include "saved_set_program.h"
#include "lang_text.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "units.h"
#include "value_texts.h"

namespace params {

namespace {

// Equals eight table slots of 4 bytes, which is how a text is kept after a read. Writing pads to
// this length and reading cuts to it.
constexpr int kTextLen = 32;

bool IsTextId(int id) { return id >= 44 && id <= 47; }
bool IsPressLimitId(int id) { return id == 24 || id == 30 || id == 31 || id == 34 || id == 39; }
// Compares captions, not a flag, so PressUnitText has to hold exactly the text UnitCaption gives.
bool MpaShown(shell::AppContext& ctx) { return ctx.Part<ParamState>().PressUnitText == UnitCaption(ctx, 0); }

// The 4-byte field of a byte value.
QByteArray ByteField(int v) { return QByteArray(1, char(v)) + QByteArray(3, '\0'); }

// The cast wraps modulo 2^32: -1 becomes FFFFFFFF. Limits have to be checked before this.
QByteArray Int32Field(qint64 v) { return shell::DWordToStr4(quint32(v)); }

// The pulse weight shown in ComboBox9 as a number.
double PulseWeight(shell::AppContext& ctx) {
  // Taken from the combo box and not from the slot, so the volume conversions follow whatever
  // weight is shown at that moment.
  return shell::TextToRealSafe(ctx, shell::RemoveSpaces(ctx.Part<CorrectRecord>().Text(ComboBox9)));
}

QString FloatLimit(double v) { return shell::RemoveSpaces(shell::FloatToText95(v)); }

// The value field by the id's type; empty after a box of its own, BadValue() for a value
// that has no box of its own.
QByteArray ValueField(shell::AppContext& ctx, const WriteValue& value, int id, bool quiet) {
  const ParDef& d = ParDefOf(id);
  const ModelProfile& prof = ctx.Part<ModelProfile>();
  // The checks and encoders mostly get the text as typed; this copy without blanks is for the
  // number conversions.
  const QString t = shell::RemoveSpaces(value.text);
  // An empty result tells BuildWriteData that the user has already seen a message, or that `quiet`
  // suppressed it.
  auto fail = [&](const QString& text) {
    if (!quiet) ctx.ui().Message(text, shell::UiPort::Icon::Error);
    return QByteArray();
  };
  auto range = [&](RangeResult r, const QString& minText, const QString& maxText) {
    return quiet ? r == RangeResult::Accepted : ShowRangeMsg(ctx, r, minText, maxText);
  };
  const QString intMin = QString::number(qint64(d.min)), intMax = QString::number(qint64(d.max));
  switch (d.type) {
    case kTypeText:
      // Cut or filled with blanks to 32 characters, so "ABC" goes out with 29 blanks and even an
      // empty text gives a full field.
      return shell::ToCp1251(value.text.left(kTextLen).leftJustified(kTextLen, ' '));
    case kTypeEnum:
      switch (id) {
        case 5: return EncComprMethod(ctx, value.text);
        case 15: return EncPulseWeight(ctx, value.text);
        case 23: return EncArcWrMode5(ctx, value.text);
        case 26: case 63: return EncBaud(ctx, value.text);
        case 29: return EncSensorOff(ctx, value.text);
        case 65:
          // Id 65 means a meter size on JLR devices and a pipe diameter on models with flag 7. JLR
          // is tested first, and other models can't take the id.
          if (prof.IsJlr()) return EncMeterSize(ctx, value.text);
          if (prof.Flag(7)) return EncPipeDN(ctx, value.text);
          return BadValue();
        default: return BadValue();
      }
    case kTypeContractHour:
      if (!IsTimeText5(ctx, value.text))
        return fail(QStringLiteral("Ошибка набора времени !!! ") + value.text);
      // Only the hour is sent: "09:30" gives the byte 9 followed by three zeros, and the minutes
      // are dropped.
      return ByteField(value.text.left(2).toInt());
    case kTypeDateTime: {
      if (!IsTimeText5(ctx, value.time)) return fail(QStringLiteral("Ошибка набора времени !!! ") + value.time);
      if (!IsDateText10(ctx, value.date)) return fail(QStringLiteral("Ошибка нобора даты !!! ") + value.date);
      const QByteArray field = shell::DateTimeTextToMinBytes(ctx.shell, value.date, value.time);
      // DateValid belongs to the conversion just made, so it has to be read before another date is
      // converted.
      if (!ctx.shell.DateValid)
        return fail(LangText(ctx, "ПОМИЛКА ФОРМАТУ ДАТИ:", "ОШИБКА ФОРМАТА ДАТЫ : ", "DATE FORMAT ERROR : "));
      return field;
    }
    case kTypeSwitch:
      switch (id) {
        case 38: return EncPressUnit(ctx, value.text);
        case 8: return EncMassMode(ctx, value.text);
        case 22: case 28: case 41: case 64: return EncOnOff(ctx, value.text);
        case 70: return EncEnergyUnit(ctx, value.text);
        default: return BadValue();
      }
    case kTypeSmallInt:
      // The range call has shown its own box, so the empty field keeps the caller from showing a
      // second one.
      if (!range(CheckIntRange(ctx, value.text, id), intMin, intMax)) return {};
      return ByteField(t.toInt());
    case kTypeHexMask:
      if (!shell::IsHexText(t)) return fail(QStringLiteral("Ошибка набора переменной !!!"));
      // The mask takes the first two bytes and zeros fill the field to four: "01FF" is sent as the
      // word 0x01FF.
      return shell::WordToStr2(quint16(t.toUInt(nullptr, 16))) + QByteArray(2, '\0');
    case kTypeInt32:
      if (id == 11 || id == 62) {
        if (!shell::IsRealText(t)) return BadValue();
        // The device counts pulses: a shown 123.45 with weight 10 gives 1234.5 and is cut to 1234.
        // ShowOneParam divides by the same weight when it shows the count.
        return Int32Field(qint64(std::trunc(shell::TextToRealSafe(ctx, t) * PulseWeight(ctx))));
      }
      if (id == 69) {
        if (!shell::IsRealText(t)) return BadValue();
        // Sent in thousandths with the rest cut off: 12.3456 goes out as 12345.
        return Int32Field(qint64(std::trunc(shell::TextToRealSafe(ctx, t) * 1000.0)));
      }
      if (!range(CheckIntRange(ctx, value.text, id), intMin, intMax)) return {};
      // A 64-bit conversion, because values above 2147483647 still fit the unsigned 4-byte field
      // but not an int.
      return Int32Field(t.toLongLong());
    case kTypePassword:
      if (!IsPass4Digits(value.text)) return fail(QStringLiteral("Пароль неверен !!!"));
      // The password travels as a number, so leading zeros disappear: "0042" is sent as 42.
      return Int32Field(value.text.toLongLong());
    case kTypeSingle: {
      QString w = t;
      // On these models ids 43 and 6 can be typed in the unit picked by radio buttons and are
      // converted before the check. With neither button set the text is used as typed.
      const bool manualUnits = prof.Flag(5) || prof.Flag(10);
      const CorrectRecord& rec = ctx.Part<CorrectRecord>();
      if (manualUnits && (id == 43 || id == 6)) {
        const double v = shell::TextToRealSafe(ctx, t);
        const bool second = rec.Checked(id == 43 ? RadioButton5 : RadioButton2);
        const bool mpa = rec.Checked(id == 43 ? RadioButton6 : RadioButton3);
        // The factor depends on the id: 760 for id 43 becomes 1.03322, while 2500 for id 6 becomes
        // 2.5.
        const double secondFactor = id == 43 ? v * 0.0013595 : v / 1000.0;
        if (second) w = shell::RemoveSpaces(shell::FloatToTextTrim(9, 6, secondFactor));
        // Starts again from the typed number, not from the line above: 100 gives about 1.0197.
        if (mpa) w = shell::RemoveSpaces(shell::FloatToTextTrim(9, 6, v * 101.971621298 / 10000.0));
      }
      // These two only supply the limits quoted in the message, converted to the unit the user
      // sees. The decision itself is CheckParamRange's, so a change here doesn't alter what is
      // accepted.
      double lo = d.min, hi = d.max;
      if (id == 68 && ctx.Part<ParamState>().EnergyGJFlag == 1) {
        lo /= 4.1868;
        hi /= 4.1868;
      } else if (IsPressLimitId(id) && id != 24 && MpaShown(ctx)) {
        lo /= kKgfPerMPa;
        hi /= kKgfPerMPa;
      }
      if (!range(CheckParamRange(ctx, w, id), FloatLimit(lo), FloatLimit(hi))) return {};
      return shell::SingleToStr4(shell::TextToSingleSafe(ctx, w));
    }
    default:
      return BadValue();
  }
}

// `byte` counts from 1, like SlotByte, and must lie in 1..4. A short slot is first extended with
// zeros, which keeps the bytes it already has.
void SetSlotByte(ParamState& ps, int slot, int byte, quint8 v) {
  QByteArray& s = ps.ParamTable[slot];
  if (s.size() < 4) s.resize(4, '\0');
  s[byte - 1] = char(v);
}

// The text's code-page bytes written into the slot's own memory.
void SetSlotText(ParamState& ps, int slot, const QString& text) { shell::ToCp1251Into(text, ps.ParamTable[slot]); }

}  // namespace

// Returns the corrector number as 2 bytes followed by the field: 6 bytes for a plain value, 38 for
// a text with its 4-byte prefix. An empty result means the value was refused. The number shown in
// the window loses its blanks even when `quiet` is set.
QByteArray BuildWriteData(shell::AppContext& ctx, const WriteValue& value, int id, const QString& caption,
                          bool quiet) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const QString num = shell::RemoveSpaces(rec.Text(StaticText1));
  rec.SetText(StaticText1, num);
  if (num.size() > 6) {
    if (!quiet) ctx.ui().Message(QStringLiteral("Ошибка номера корректра !!!"), shell::UiPort::Icon::Error);
    return {};
  }
  const QByteArray field = ValueField(ctx, value, id, quiet);
  if (field.isEmpty()) return {};
  // A bad value has had no message yet, so it gets one here with the caption. Texts are exempt
  // because their bytes are free and might look like the bad-value mark.
  if (IsBadValue(field) && ParDefOf(id).type != kTypeText) {
    if (!quiet)
      ctx.ui().Message(QStringLiteral("Ошибка значения переменной : ") + caption, shell::UiPort::Icon::Error);
    return {};
  }
  QByteArray data = shell::WordToStr2(quint16(num.toUInt()));
  // The length is given because the bytes begin with zeros, and a plain C string would end at the
  // first one.
  if (ParDefOf(id).type == kTypeText) data += QByteArray("\x00\x00\x00\x80", 4);
  return data + field;
}

bool WrParValue(shell::AppContext& ctx, const WriteValue& value, int id, const QString& caption) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& ws = ctx.Part<WriteState>();
  // Marks the exchange as a write; RdOneParOld sets 0 for a read. This and the id and caption are
  // stored even if the value is then refused.
  ws.ParWrMode = 1;
  L.WrParId = quint8(id);
  ws.WrParText = caption;
  const QByteArray data = BuildWriteData(ctx, value, id, caption, false);
  // Leaves before OneParBusy is set, so a refused value doesn't look like a running exchange.
  if (data.isEmpty()) return false;
  // One frame: a text is one 38-byte write, never followed by writes to the next variables.
  L.OneParBusy = 1;
  devlink::SendWrReq(ctx, 0x80, ParDefOf(id).devVar, data, ctx.shell.RepeatRS, 0);
  shell::Call(ctx.Part<ModbusHooks>().ShowWrRdSpP);
  return true;
}

void RdOneParOld(shell::AppContext& ctx, int id, const QString& valueText) {
  // Pressure limits aren't read back singly while MPa is shown, and the control keeps its text.
  // DecodeOneParReply makes the same test, so the two must change together.
  if (MpaShown(ctx) && IsPressLimitId(id)) return;
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& ws = ctx.Part<WriteState>();
  ws.ParWrMode = 0;
  L.WrParId = quint8(id);
  ws.WrParText = valueText;
  L.ReqKind = 25;
  ws.OneParCloseFlag = 1;
  L.OneParBusy = 1;
  // A text sits behind 30 other bytes in the reply, so 30 + 32 = 62 bytes must fit into the 64
  // asked for. Other values need 2 bytes of number and 4 of value.
  devlink::SendRdReq(ctx, 0x00, ParDefOf(id).devVar, IsTextId(id) ? 64 : 6, ctx.shell.RepeatRS, 0);
  shell::Call(ctx.Part<ModbusHooks>().ShowWrRdSpP);
}

void DecodeOneParReply(shell::AppContext& ctx) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  const int id = L.WrParId;
  if (MpaShown(ctx) && IsPressLimitId(id)) return;
  const QByteArray& p = L.RxPayload;
  if (p.size() < 6) return;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  ParamState& ps = ctx.Part<ParamState>();
  // Padded to six digits to match the window by text: 123 is compared as "000123".
  const QString num = QString::number(shell::Str2ToWord(p, 0)).rightJustified(6, '0');
  // A reply from another corrector must not mix with the shown data, so the form is reset and
  // nothing is stored. An empty number accepts any device.
  if (!rec.Text(StaticText1).isEmpty() && rec.Text(StaticText1) != num) {
    ctx.ui().Message(QStringLiteral("Не совпал номер корректора!!!"), shell::UiPort::Icon::Error);
    rec.ResetCorForm();
    return;
  }
  rec.SetText(StaticText1, num);
  const ParDef& d = ParDefOf(id);
  QByteArray raw;
  QString text, date, time;
  if (IsTextId(id)) {
    QByteArray kept;
    // Drops bytes of value 20 and below but keeps blanks, which are 32. A payload that ends before
    // byte 30 gives an empty text.
    for (char c : p.mid(30, 62))
      if (quint8(c) > 20) kept.append(c);
    kept = kept.left(kTextLen);
    const QByteArray padded = kept.leftJustified(kTextLen, ' ');
    // The text is spread over eight consecutive slots. Padding it first fills each of them with 4
    // bytes, so no rest of a longer old text remains.
    for (int k = 0; k < 8; ++k) ps.ParamTable[d.slot + k] = padded.mid(4 * k, 4);
    text = shell::FromCp1251(kept);
  } else {
    raw = p.mid(2, 4);
  }
  const quint8 first = raw.isEmpty() ? 0 : quint8(raw[0]);
  switch (d.type) {
    case kTypeSingle: {
      const double v = shell::Str4ToSingle(raw);
      text = shell::RemoveSpaces(shell::FloatToText95(v));
      if (id == 39) text = shell::RemoveSpaces(shell::FloatToTextTrim(3, 5, v));
      if (id == 24 || id == 30 || id == 31 || id == 34) text = shell::RemoveSpaces(shell::FloatToTextTrim(3, 3, v));
      break;
    }
    case kTypeInt32:
      text = QString::number(shell::Str4ToDWord(raw));
      break;
    case kTypeDateTime: {
      // The first 10 characters are the date and what follows is the time.
      const QString packed = shell::MinBytesToDateTimePacked(ctx.shell, raw);
      date = packed.left(10);
      time = packed.mid(10).trimmed();
      break;
    }
    case kTypeSwitch: {
      const bool on = first == 1;
      // Four switches share byte 1 of slot 2, one bit each, so only the bit of this id may change:
      // with 0x05 in the byte, turning id 41 on gives 0x0D. Id 8 has its bit in byte 2 of slot 6
      // instead.
      static const std::pair<int, std::pair<int, quint8>> kCfgBits[] = {
          {22, {2, 0x01}}, {28, {2, 0x04}}, {38, {2, 0x02}}, {41, {2, 0x08}}};
      if (id == 8) {
        const quint8 b = ps.SlotByte(6, 2);
        SetSlotByte(ps, 6, 2, on ? (b | 0x02) : (b & ~0x02));
      }
      for (const auto& [cid, bit] : kCfgBits) {
        if (cid != id) continue;
        const quint8 b = ps.SlotByte(bit.first, 1);
        SetSlotByte(ps, bit.first, 1, on ? (b | bit.second) : (b & ~bit.second));
      }
      if (id == 8) text = MassModeText(ctx, on ? 0x02 : 0);
      else if (id == 38) text = UnitCaption(ctx, on ? 0 : 1);
      else text = OnOffText(ctx, on ? 1 : 0, 1);
      break;
    }
    default:
      break;
  }
  // The slot has to hold the new value before ShowParams refreshes the form.
  ShowOneParam(ctx, id, text, raw, first, first, date, time);
  rec.ShowParams();
  // The value is in: a later read reply is no longer this exchange's.
  L.OneParBusy = 0;
}

// Ends an exchange from the window's side: the link is no longer busy, a running saved set learns
// that its step failed, and the window hook is called last.
void CloseWrRdSpP(shell::AppContext& ctx) {
  ctx.Part<devlink::ClassicLink>().OneParBusy = 0;
  SavedSetStepFailed(ctx);
  shell::Call(ctx.Part<Hooks>().CloseSpParWindow);
}

// Puts one value into its control and, for most ids, into its slot. The id decides which argument
// counts: the text, the raw field, the byte, the code or the date and time; the others are
// ignored. Grouped ids take control and slot from the dictionary, so their entries there must name
// the right ones.
void ShowOneParam(shell::AppContext& ctx, int id, const QString& text, const QByteArray& raw, quint8 byteValue,
                  int code, const QString& dateText, const QString& timeText) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  ParamState& ps = ctx.Part<ParamState>();
  const ModelProfile& prof = ctx.Part<ModelProfile>();
  const ParDef& d = ParDefOf(id);
  auto& L = ctx.Part<devlink::ClassicLink>();
  const int dec = ctx.shell.VolDecimals;
  auto codeByte = [&] { SetSlotByte(ps, d.slot, d.byte, quint8(code)); };
  switch (id) {
    case 1: case 2: case 3: case 68:
      L.ReplyDone = 1;
      break;
    default:
      break;
  }
  switch (id) {
    case 11: case 62: case 69: {
      // On newer models the text is already in its final form, so neither pulse weight nor energy
      // unit is applied.
      if (prof.NewCorFlag) {
        rec.SetText(d.control, text);
        SetSlotText(ps, d.slot, text);
        break;
      }
      if (id == 62 && !(prof.Flag(4) || prof.Flag(5) || prof.Flag(6) || prof.IsJlr())) break;
      // The raw field has priority; the text serves only when fewer than 4 bytes came.
      const double n = raw.size() >= 4 ? double(shell::Str4ToDWord(raw)) : text.toDouble();
      if (id == 69) {
        // The count is in thousandths, and with the GJ flag it is also multiplied by 4.1868: 2000
        // shows as 8.3736. The slot keeps the plain 2000.
        const double e = n / 1000.0 * (ps.EnergyGJFlag == 1 ? 4.1868 : 1.0);
        rec.SetText(d.control, shell::RemoveSpaces(shell::FloatToTextTrim(9, quint8(dec), e)));
        SetSlotText(ps, d.slot, QString::number(qint64(n)));
        break;
      }
      const double w = PulseWeight(ctx);
      // A weight of 0 would divide by zero, so the count is then shown as it is. With weight 10 a
      // count of 1234 shows as 123.4, while the slot keeps it undivided.
      rec.SetText(d.control, shell::RemoveSpaces(shell::FloatToTextTrim(9, quint8(dec), w != 0 ? n / w : n)));
      SetSlotText(ps, d.slot, shell::FloatToTextTrim(9, quint8(dec), n));
      break;
    }
    case 5: rec.SetText(ComboBox1, ComprMethodText(ctx, code)); codeByte(); break;
    case 15: rec.SetText(ComboBox9, PulseWeightText(ctx, code)); codeByte(); break;
    case 23: rec.SetText(ComboBox4, ArcWrModeText(ctx, code)); codeByte(); break;
    case 26: case 63: rec.SetText(d.control, BaudText(ctx, code)); codeByte(); break;
    case 29: rec.SetText(ComboBox10, SensorOffText(ctx, code)); codeByte(); break;
    case 66: rec.SetText(ComboBox_Lang, MsgLangText(ctx, code)); codeByte(); break;
    case 65:
      if (prof.Flag(7)) rec.SetText(ComboBox13, PipeDNText(ctx, code));
      if (prof.IsJlr()) rec.SetText(ComboBox_TypeR, MeterSizeText(ctx, code));
      codeByte();
      break;
    case 7: rec.SetText(ComboBox_TypeGas, GasTextByCode(ctx, byteValue)); SetSlotByte(ps, 7, 4, byteValue); break;
    // Only the control is set here. The decoder has already put the text ids and the switches 8,
    // 22, 28 and 41 into their slots.
    case 8: case 22: case 28: case 41: case 64: case 44: case 45: case 46: case 47:
      rec.SetText(d.control, text);
      break;
    case 16: case 17:
      rec.SetText(MaskEdit1, dateText);
      rec.SetText(MaskEdit2, timeText);
      break;
    // Read as a signed byte, so 0xFE shows as -2.
    case 18: rec.SetValue(SpinEdit1, qint8(byteValue)); break;
    case 19: case 21:
      rec.SetText(d.control, QString::number(byteValue));
      SetSlotByte(ps, 1, d.byte, byteValue);
      break;
    case 20:
      // Only an hour is stored, so 9 shows as 09 with fixed minutes 00.
      rec.SetText(MaskEdit3, QString::number(byteValue).rightJustified(2, '0') + ctx.shell.TimeSep + "00");
      SetSlotByte(ps, 1, 3, byteValue);
      break;
    case 27:
      // The device counts from 0 and the spin box from 1; the slot keeps the device's number.
      rec.SetValue(SpinEdit2, byteValue + 1);
      SetSlotByte(ps, 3, 1, byteValue);
      break;
    case 37:
      if (raw.size() >= 2) {
        QByteArray& s = ps.ParamTable[26];
        if (s.size() < 4) s.resize(4, '\0');
        // The mask is the first half of the slot, and the other two bytes belong to something else
        // and stay.
        s.replace(0, 2, raw.left(2));
        rec.SetText(Edit_IzmAlarm, QString::number(shell::Str4ToDWord(raw), 16).toUpper().rightJustified(4, '0'));
      }
      break;
    case 38:
      // The stored pressures are converted only if the unit really changes. Without this test a
      // repeated reply would convert them a second time.
      if (text != ps.PressUnitText) {
        const bool mpa = text == UnitCaption(ctx, 0);
        for (int slot : {64, 45, 46, 47}) SetSlotText(ps, slot, ConvPressText(ctx, text, ps.SlotText(slot), mpa ? 4 : 3));
        SetSlotText(ps, 55, ConvPressText(ctx, text, ps.SlotText(55), mpa ? 6 : 5));
      }
      rec.SetText(ComboBox5, text);
      rec.ShowConfigFlags();
      break;
    case 6: case 43:
      SetSlotText(ps, d.slot, text);
      // The slot is set first and the control is left to ShowManualPressures, since these two
      // values can be shown in several units.
      rec.ShowManualPressures();
      break;
    case 67:
      if (!prof.IsJlr()) break;
      SetSlotText(ps, 57, text);
      rec.SetText(Edit_ImpRot, shell::RemoveSpaces(shell::FloatToTextTrim(7, 2, text.toDouble())));
      break;
    case 68:
      SetSlotText(ps, 42, text);
      // Shown a thousand times larger than stored: 8.5 in the slot appears as 8500, which
      // TextPassed divides again.
      rec.SetText(LabeledEdit_HvGc, shell::FloatToTextTrim(9, 4, text.toDouble() * 1000.0));
      break;
    case 1: case 2: case 3: case 4: case 9: case 10: case 12: case 13: case 14: case 24: case 25:
    case 30: case 31: case 32: case 33: case 34: case 35: case 36: case 39: case 40: case 42:
      rec.SetText(d.control, text);
      SetSlotText(ps, d.slot, text);
      break;
    default:  // no window control shows the id: nothing to do
      break;
  }
}

}  // namespace params
