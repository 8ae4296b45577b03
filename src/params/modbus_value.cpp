/*
 * Translates between the value bytes of a register row and the text shown for it, in both
 * directions. The value type in the register map picks the branch in the length, decoding and
 * encoding switches, so a new type has to be considered in all three. Decoding takes its row from
 * RegRowCur and leaves enumeration codes in ModCode, while encoding is given its row as an
 * argument. Code tables of other subsystems are reached through ModbusHooks, whose slots are
 * tested before each call.
 */
#include "modbus_value.h"

#include <QDateTime>
#include <algorithm>

#include "correct_record.h"
#include "model_profile.h"
#include "modbus_hooks.h"
#include "modbus_par_state.h"
#include "param_state.h"
#include "reg_map.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/caption_tables.h"
#include "shell/codec1251.h"
#include "shell/device_stamps.h"
#include "shell/milli_digits.h"
#include "shell/number_text.h"
#include "value_lists.h"
#include "value_texts.h"

namespace params {
namespace {

// One MPa is 10.19716 kgf/cm2, so a value in kgf/cm2 is divided by this.
constexpr double kKgfToMPa = 10.19716;

// The unit is recognised by its caption, so PressUnitText must be in the current UI language to
// match.
bool MpaInUse(shell::AppContext& ctx) {
  return ctx.Part<ParamState>().PressUnitText == shell::UnitCaps3.Text(0, ctx.shell.LangUI);
}

// Counts from the start of 2000 and drops odd seconds: 90060 gives 02.01.2000 01:01.
QString DateTimeOfSeconds(quint32 sec) {
  return QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(sec).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// The sign is set apart because the whole part may be zero: -5 gives "-0.005". Adding 1 before
// negating keeps the smallest qint64 from overflowing.
QString MilliText(qint64 v) {
  const QString sign = v < 0 ? QStringLiteral("-") : QString();
  const quint64 a = v < 0 ? static_cast<quint64>(-(v + 1)) + 1 : static_cast<quint64>(v);
  return sign + QString::number(a / 1000) + u'.' + QString::number(a % 1000).rightJustified(3, u'0');
}

QString OperArcText(shell::AppContext& ctx, int code) {
  if (ctx.shell.ProgEdition == 8) return ArcWrMode7Text(ctx, code);
  // Codes 0..5: rows 1..6 of the 7-mode list (from "by change" to 30 minutes).
  return lists::ArcWrMode7.Text(code > 5 || code < 0 ? 1 : code + 1, ctx.shell.LangUI);
}

}  // namespace

int ModbusValueLength(int row) {
  switch (RegMapCell(row, kRegType)) {
    case kRvInt64:
    case kRvMilli64:
    // The decoder reads two words from a valve field, the state at offset 0 and the time at offset
    // 4.
    case kRvValve:
      return 8;
    case kRvText32:
      return 32;
    default:
      return 4;
  }
}

QString PressUnitTextByFlag(quint32 flag) { return flag ? QStringLiteral("МПа") : QStringLiteral("кгс/см2"); }

QString DecModbusParValue(shell::AppContext& ctx, int start, int length, const QByteArray& bytes) {
  auto& ms = ctx.Part<ModbusParState>();
  const int row = ms.RegRowCur;
  // The field in place (start counts from 1): read before any hook can change the bytes.
  const qsizetype at = std::clamp<qsizetype>(start - 1, 0, bytes.size());
  // A short answer shortens the field: start 5 in 8 bytes leaves 4, even if 8 are asked for. A
  // negative length takes all that is left.
  const qsizetype left = bytes.size() - at;
  // No bytes are copied, so v is valid only as long as the caller's array is left alone.
  const QByteArray v = QByteArray::fromRawData(bytes.constData() + at, length < 0 || length > left ? left : length);
  const quint32 u32 = shell::Str4ToDWord(v);
  const int lang = ctx.shell.LangUI;
  switch (RegMapCell(row, kRegType)) {
    case kRvInt32:
    case kRvInt32b:
    case kRvTwoChars:
      // The cast makes the number signed: bytes FF FF FF FF give -1 here, but 4294967295 in the
      // default branch.
      return QString::number(static_cast<qint32>(u32));
    case kRvInt64:
      return QString::number(shell::Str8ToInt64(v));
    case kRvFloat: {
      double f = shell::Str4ToSingle(v);
      // Only the shown number is converted, and only for pressure rows; the bytes stay in kgf/cm2.
      if (IsPressureRow(row) && MpaInUse(ctx)) f /= kKgfToMPa;
      return shell::FloatToTextTrim(9, static_cast<quint8>(RegMapDecimals(row)), f);
    }
    case kRvText32:
      return shell::FromCp1251(v);
    case kRvOnOff:
      return OnOffText(ctx, u32, 0xFFFFFFFFu);
    case kRvComprMethod:
      ms.ModCode = static_cast<int>(u32);
      return ComprMethodText(ctx, ms.ModCode);
    case kRvDateTime:
      // The field counts seconds and the formatter takes minutes: 3600 becomes 60, and a remainder
      // below a minute is lost.
      return shell::MinBytesToDateTimePacked(ctx.shell, shell::DWordToStr4(u32 / 60));
    case kRvArcWrMode:
      ms.ModCode = static_cast<int>(u32);
      return ArcWrModeText(ctx, ms.ModCode);
    case kRvBaud:
      ms.ModCode = static_cast<int>(u32);
      return BaudText(ctx, ms.ModCode);
    case kRvPressUnit:
      return PressUnitTextByFlag(u32);
    case kRvEnergyUnit:
      return lists::HeatUnit.Text(u32 ? 1 : 0, lang);
    case kRvPulseWeight:
      ms.ModCode = static_cast<int>(u32);
      return PulseWeightText(ctx, ms.ModCode);
    case kRvMilli64:
      return MilliText(shell::Str8ToInt64(v));
    case kRvSignedByte:
      // Only the first byte counts: 0xFB gives -5. An empty field gives 0 instead of being
      // indexed.
      return QString::number(static_cast<qint8>(v.isEmpty() ? 0 : v[0]));
    case kRvPulseOut: {
      ms.ModCode = static_cast<int>(u32);
      auto& hooks = ctx.Part<ModbusHooks>();
      if (ctx.shell.ProgEdition == 3) return hooks.PulseSensText ? hooks.PulseSensText(ms.ModCode) : QString();
      if (ctx.shell.ProgEdition == 5) return hooks.MeterOutText ? hooks.MeterOutText(ms.ModCode) : QString();
      // The text follows the two low bits, while ModCode keeps the whole code: 6 shows the text of
      // 2.
      return PulseOutText(ctx, ms.ModCode & 3);
    }
    case kRvConsumerCat: {
      ms.ModCode = static_cast<int>(u32);
      auto& hooks = ctx.Part<ModbusHooks>();
      return hooks.ConsumerCatText ? hooks.ConsumerCatText(ms.ModCode) : QString();
    }
    case kRvValve: {
      // The lowest bit alone decides between open and closed.
      const bool open = u32 & 1;
      const QString state = open ? QStringLiteral("клапан открыт") : QStringLiteral("клапан закрыт");
      auto& rec = ctx.Part<CorrectRecord>();
      // The time is shown doubled, 15 as 30, and in 64 bits so that a large word does not
      // overflow. It is set even when the valve window is closed, unlike the state below.
      rec.SetText(QStringLiteral("lTimeVent"), QString::number(2 * static_cast<qint64>(shell::Str4ToDWord(v, 4))));
      auto& hooks = ctx.Part<ModbusHooks>();
      if (hooks.ValveWindowOpen && hooks.ValveWindowOpen()) {
        rec.SetText(QStringLiteral("stSostTap"), state);
        if (hooks.ValveStateReceived) hooks.ValveStateReceived(open ? 1 : 0);
      }
      return state;
    }
    case kRvFloat5:
      return shell::FloatToTextTrim(9, 5, shell::Str4ToSingle(v));
    case kRvDateTimeRaw:
      return DateTimeOfSeconds(u32);
    case kRvMsgLang:
      return MsgLangText(ctx, u32 ? 1 : 0);
    case kRvOperArc:
      ms.ModCode = static_cast<int>(u32);
      return OperArcText(ctx, ms.ModCode);
    default:
      return QString::number(u32);
  }
}

QByteArray EncModbusParValue(shell::AppContext& ctx, int row, const QString& text) {
  // Numbers are parsed without blanks, so "1 000" is 1000. The list encoders get the original
  // text, as captions may contain blanks.
  const QString t = QString(text).remove(u' ');
  // Parsing in 64 bits lets both negative and large unsigned numbers through; -1 becomes
  // 0xFFFFFFFF.
  const auto int32 = [&] { return shell::DWordToStr4(static_cast<quint32>(shell::TextToInt64Safe(t))); };
  switch (RegMapCell(row, kRegType)) {
    case kRvInt32:
    case kRvInt32b:
    case kRvSignedByte:
    case kRvValve:
    case kRvOperArc:
      return int32();
    case kRvInt64:
      return shell::Int64ToStr8(shell::TextToInt64Safe(t));
    case kRvFloat:
      return shell::SingleToStr4(shell::TextToSingleSafe(ctx, t));
    case kRvText32:
      // Cutting and then padding gives 32 characters for any input, one byte each in CP1251.
      return shell::ToCp1251(text.left(32).leftJustified(32, u' '));
    case kRvOnOff:
      return EncOnOff(ctx, text);
    case kRvComprMethod:
      return EncComprMethod(ctx, text);
    case kRvTwoChars: {
      QByteArray b(4, '\0');
      // The first two digits become one binary byte and the other three stay zero: "12" gives 0C
      // 00 00 00.
      b[0] = static_cast<char>(shell::TextToInt64Safe(t.left(2)));
      return b;
    }
    case kRvDateTime: {
      // The text argument is not used for a date: both mask edits must hold the date and time
      // before the call.
      const auto& rec = ctx.Part<CorrectRecord>();
      return shell::DateTimeTextToSecBytes(ctx.shell, rec.Text(QStringLiteral("MaskEdit1")), rec.Text(QStringLiteral("MaskEdit2")));
    }
    case kRvArcWrMode:
      return EncArcWrMode5(ctx, text);
    case kRvBaud:
      return EncBaud(ctx, text);
    case kRvPressUnit:
      return EncPressUnit(ctx, text);
    case kRvEnergyUnit:
      return EncEnergyUnit(ctx, text);
    case kRvPulseWeight:
      return EncPulseWeight(ctx, text);
    case kRvMilli64:
      return shell::Int64ToStr8(shell::TextToInt64Safe(shell::MilliDigits(t)));
    case kRvPulseOut: {
      auto& hooks = ctx.Part<ModbusHooks>();
      // An unfilled slot gives the bad value, which IsUnknownText turns down, so no invented code
      // is sent.
      if (ctx.shell.ProgEdition == 3) return hooks.EncPulseSensType ? hooks.EncPulseSensType(text) : BadValue();
      if (ctx.shell.ProgEdition == 5) return int32();
      return {};  // no encoder for the pulse-output texts: not written
    }
    case kRvConsumerCat: {
      auto& hooks = ctx.Part<ModbusHooks>();
      return hooks.EncConsumerCat ? hooks.EncConsumerCat(text) : BadValue();
    }
    case kRvMsgLang:
      // Any text other than the first caption encodes as 1. The caption loses its blanks because t
      // has already lost them.
      return shell::DWordToStr4(t == QString(MsgLangText(ctx, 0)).remove(u' ') ? 0 : 1);
    default:
      return {};  // types 20 and 21 are not written
  }
}

}  // namespace params
