/*
 * Turns the raw bytes of the current-parameter page into texts and numbers, shows them in the
 * parameters window and stores archive pointers and times in the poll state. A parameter number
 * gives a type code and a byte offset; DecodeCurParIntoNewC picks the conversion by that type,
 * while the value and count routines skip the text where the number can be had without it. They
 * share CurParState: later decodes overwrite Text, and CurParLow64 carries the low half of a
 * 64-bit total, so the low half must be decoded before the high half.
 */
#include "cur_par_decode.h"

#include <charconv>

#include <QVarLengthArray>

#include "arc_area_tab.h"
#include "arc_texts.h"
#include "archives/common/last_poll_state.h"
#include "page_file.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "params/units.h"
#include "params/version_profile.h"
#include "record_layouts.h"
#include "field_size_tab.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"

namespace archives {

namespace {

const QByteArray& Raw(shell::AppContext& ctx) { return ctx.Part<PageFileState>().RawPageNewC; }

QString Par(shell::AppContext& ctx, int n) { return DecodeCurParNewC(ctx, n, Raw(ctx)); }

// Parameter a's value plus the hour's value, shown with the places.
void ShowSum(shell::AppContext& ctx, params::Ctl c, int a, double hour, int places) {
  // The sum is made from the numbers and not from shown texts, so a caller takes the hour's value
  // once and passes it for both the day and the month.
  const double value = CurParValueNewC(ctx, a, Raw(ctx));
  ctx.Part<params::CorrectRecord>().ShowNumber(c, 9, places, value + hour);
}

// Parameter n's text shown and its value returned.
double ShowParValue(shell::AppContext& ctx, params::Ctl c, int n) {
  const QByteArray& page = Raw(ctx);
  QByteArray& text = ctx.Part<CurParState>().Text;
  DecodeCurParIntoNewC(ctx, n, page, text);
  // The text goes to the window before the value is taken, because CurParValueNewC may decode into
  // this same buffer again.
  ctx.Part<params::CorrectRecord>().ShowText(c, params::SlotChars(text).View());
  return CurParValueNewC(ctx, n, page);
}

// Parameter n's text shown; a real laid out without a text of its own.
void ShowPar(shell::AppContext& ctx, params::Ctl c, int n) {
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  // Type 1 uses the same width 10 and 3 places as DecodeCurParIntoNewC, so both ways show the same
  // text. The range test comes first; a number outside the range goes through Par, which yields an
  // empty text.
  if (n >= 0 && n < kCurParams && CurParTypeNewC(n) == 1)
    rec.ShowNumber(c, 10, 3, shell::Str4ToSingle(Raw(ctx), CurParOffsetNewC(n)));
  else
    rec.SetText(c, Par(ctx, n));
}

// The two digits of a parameter (PadLeft to 2) appended; a byte parameter without a text.
template <class Chars>
void AppendTwoDigits(shell::AppContext& ctx, Chars& out, int n) {
  const QByteArray& page = Raw(ctx);
  const int at = CurParOffsetNewC(n);
  // Parameters that are not bytes take the long way through their text, which is padded with zeros
  // on the left.
  if (CurParTypeNewC(n) != 6) {
    const QString text = shell::PadLeft('0', Par(ctx, n), 2);
    out.append(text.constData(), text.size());
    return;
  }
  // A byte past the end of a short page counts as 0 and gives "00".
  const int v = at < page.size() ? quint8(page[at]) : 0;
  // Padding does not cut, so a third digit is kept: 7 gives "07", 45 gives "45" and 123 gives
  // "123".
  if (v >= 100) out.append(QChar(u'0' + v / 100));
  out.append(QChar(u'0' + v / 10 % 10));
  out.append(QChar(u'0' + v % 10));
}

}  // namespace

void DecodeCurParIntoNewC(shell::AppContext& ctx, int n, const QByteArray& page, QByteArray& out) {
  // A number outside the table empties out, so no text of an earlier parameter stays in it.
  if (n < 0 || n >= kCurParams) return out.truncate(0);
  const int type = CurParTypeNewC(n);
  const int at = CurParOffsetNewC(n);
  const quint32 v = shell::Str4ToDWord(page, at);  // the types that use it are 4 bytes long
  auto number = [&out](quint64 u) {
    // The largest 64-bit value, 18446744073709551615, has exactly 20 digits, and to_chars writes
    // no terminating zero.
    char digits[20];
    shell::AssignBytes(out, QByteArrayView(digits, std::to_chars(digits, digits + sizeof digits, u).ptr - digits));
  };
  switch (type) {
    case 1:
      return shell::FloatToTextTrimInto(out, 10, 3, shell::Str4ToSingle(page, at));
    case 3:
      return number(v);
    case 5:
      return number(shell::Str2ToWord(page, at));
    case 6:
      return number(at < page.size() ? quint8(page[at]) : 0);
    case 10:
      // The low half has no text of its own. It waits here for the next type 11 parameter, which
      // reads it without checking where it came from.
      ctx.Part<CurParState>().CurParLow64 = v;
      return out.truncate(0);
    case 11: {
      // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32. High
      // 1 and low 5 give 4294967296 + 5 = 4294967301.
      number((quint64(v) << 32) + ctx.Part<CurParState>().CurParLow64);
      // Three of the totals are also copied as text into ParamTable; for other numbers slot stays
      // -1 and nothing is copied.
      const int slot = n == 84 ? 97 : n == 86 ? 102 : n == 88 ? 104 : -1;
      if (slot >= 0) shell::AssignBytes(ctx.Part<params::ParamState>().ParamTable[slot], out);
      return;
    }
    case 21:
      return shell::MilliToTextInto(out, ctx, v);
    case 30:
      // The stored unit is a thousandth: 1234567 becomes 1234.567 before it is formatted with up
      // to 4 places.
      return shell::FloatToTextTrimInto(out, 15, 4, v / 1000.0);
    default:
      return out.truncate(0);
  }
}

double CurParValueNewC(shell::AppContext& ctx, int n, const QByteArray& page) {
  // Type 0 stands for a number outside the range and leads to the default branch, which empties
  // Text and returns 0.
  const int type = n >= 0 && n < kCurParams ? CurParTypeNewC(n) : 0;
  const int at = CurParOffsetNewC(n);
  const quint32 v = shell::Str4ToDWord(page, at);
  switch (type) {
    case 1:
      // The value comes from the 3-place rounding and not from the raw single, so that sums agree
      // with the text on the screen.
      return shell::FloatToTextTrimValue(ctx, 3, shell::Str4ToSingle(page, at));
    case 3:
      return v;
    case 5:
      return shell::Str2ToWord(page, at);
    case 6:
      return at < page.size() ? quint8(page[at]) : 0;
    case 11: {
      QByteArray& text = ctx.Part<CurParState>().Text;  // the total's slot takes its text
      DecodeCurParIntoNewC(ctx, n, page, text);
      // CurParLow64 is still the half used for the text, since decoding type 11 reads it and does
      // not change it.
      return double((quint64(v) << 32) + ctx.Part<CurParState>().CurParLow64);
    }
    case 21:
      return shell::MilliToTextValue(ctx, v);
    case 30:
      return v / 1000.0;  // its text has all the places of the thousandths: it reads as the quotient
    default:
      DecodeCurParIntoNewC(ctx, n, page, ctx.Part<CurParState>().Text);  // type 10 keeps its half
      return 0;
  }
}

QString DecodeCurParNewC(shell::AppContext& ctx, int n, const QByteArray& page) {
  QByteArray& text = ctx.Part<CurParState>().Text;
  DecodeCurParIntoNewC(ctx, n, page, text);
  return QString::fromLatin1(text);
}

// Types 3, 5 and 6 are whole numbers in the page and are read directly. The others are decoded to
// text and parsed, which also overwrites the shared Text and has the side effects of that
// decoding.
qint64 CurParCountNewC(shell::AppContext& ctx, int n, const QByteArray& page) {
  const int at = CurParOffsetNewC(n);
  switch (n >= 0 && n < kCurParams ? CurParTypeNewC(n) : 0) {
    case 3:
      return shell::Str4ToDWord(page, at);
    case 5:
      return shell::Str2ToWord(page, at);
    case 6:
      return at < page.size() ? quint8(page[at]) : 0;
    default:
      return shell::TextToInt64Safe(DecodeCurParNewC(ctx, n, page));
  }
}

void RdArcPointersNewC(shell::AppContext& ctx) {
  LastPollState& st = ctx.Part<LastPollState>();
  RsNewCRecord& log = ctx.Part<RsNewCRecord>();
  const bool logged = DebugLogOn(log);
  // The order is that of ArcPointers, whose slots are filled from 1: parameter 97 goes to slot 1,
  // 91 to slot 2 and 98 to slot 8. The cast keeps the low 16 bits of a wider counter.
  static const int kCounters[8] = {97, 91, 94, 95, 92, 93, 96, 98};
  for (int i = 0; i < 8; ++i) st.ArcPointers[i + 1] = quint16(CurParCountNewC(ctx, kCounters[i], Raw(ctx)));
  quint32 times[10];
  for (int i = 0; i < 10; ++i) {
    // Parameters 102 to 111 belong to area rows 1 to 10. The stamp stays in times even when its
    // row has no usable archive number, because the date loops below go through all ten.
    times[i] = quint32(CurParCountNewC(ctx, 102 + i, Raw(ctx)));
    const int archiveNo = ArcAreaCell(i + 1, kAreaArchiveNo);
    if (archiveNo >= 0 && archiveNo < int(st.ArcLastTime.size())) st.ArcLastTime[archiveNo] = times[i];
  }
  // The date texts go to the log, and each leaves the shell's date state as its conversion
  // does: a stamp of a date sets that state whole, a zero stamp only clears DateValid, one
  // past the last date touches nothing. With the log closed only the last stamp of a date
  // and the last zero stamp after it are converted.
  int lastDate = -1, lastZero = -1;
  for (int i = 0; i < 10; ++i) {
    // Whole minutes are compared, so a stamp below 60 counts as zero. The upper limit 0xFFFFFF is
    // 16777215 minutes.
    const quint32 minutes = times[i] / 60;
    if (minutes > 0 && minutes <= 0xFFFFFF)
      lastDate = i;
    else if (minutes == 0)
      lastZero = i;
  }
  for (int i = 0; i < 10; ++i) {
    // With dates at 0 to 6 and zeros at 7 and 9, only 6 and 9 are converted. With a zero at 3 and
    // the last date at 6, only 6 is, since that date sets the whole state again.
    if (!logged && i != lastDate && !(i == lastZero && lastZero > lastDate)) continue;
    QString date, time;
    MinuteDateTime(ctx.shell, times[i] / 60, date, time);
    if (logged) DebugLogLine(log, 0, date + " / " + time);
  }
}

// Run for what the decoding leaves behind, the ParamTable slots 97, 102 and 104; the text itself
// is dropped. The numbers must rise, so that a low half is in CurParLow64 before the parameter
// that completes it.
void DecodeSpecParsNewC(shell::AppContext& ctx) {
  QByteArray& text = ctx.Part<CurParState>().Text;
  for (int n = 83; n <= 88; ++n) DecodeCurParIntoNewC(ctx, n, Raw(ctx), text);
}

void ShowIdentParsNewC(shell::AppContext& ctx) {
  using namespace params;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  static const std::pair<int, Ctl> kMap[] = {
      {15, StaticText12}, {14, StaticText15}, {24, StaticText11}, {25, StaticText23},
      {26, StaticText10}, {18, StaticText17}, {17, StaticText16}, {20, StaticText13},
      {41, sContr_dP},    {19, sKTS},         {16, s_dP},
  };
  for (const auto& [n, ctl] : kMap) ShowPar(ctx, ctl, n);
  // Parameter 43 is shown in hexadecimal, so it is taken as a count and does not go through
  // ShowPar.
  rec.SetText(StaticText14, shell::IntToHexText(CurParCountNewC(ctx, 43, Raw(ctx)), 6));
}

void ShowDateTimeNewC(shell::AppContext& ctx) {
  using namespace params;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const QChar ds = ctx.shell.DateSep;
  // Byte parameters need at most 3 + 1 + 3 + 1 + 2 + 3 = 13 characters, so the date fits the
  // inline 16 without a heap allocation.
  QVarLengthArray<QChar, 16> date;
  AppendTwoDigits(ctx, date, 3);
  date.append(ds);
  AppendTwoDigits(ctx, date, 4);
  date.append(ds);
  // The page holds the year without its century: bytes 7, 3 and 24 in parameters 3, 4 and 5 give
  // "07.03.2024" when the separator is a dot.
  date.append(u'2');
  date.append(u'0');
  AppendTwoDigits(ctx, date, 5);
  rec.ShowText(MaskEdit1, QStringView(date.constData(), date.size()));
  QVarLengthArray<QChar, 16> time;
  // Parameter 2 stands before parameter 1 in the time, against their order in the page.
  AppendTwoDigits(ctx, time, 2);
  time.append(ctx.shell.TimeSep);
  AppendTwoDigits(ctx, time, 1);
  rec.ShowText(MaskEdit2, QStringView(time.constData(), time.size()));
}

void ShowCurValsNewC(shell::AppContext& ctx) {
  using namespace params;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const int lang = ctx.shell.LangUI;
  const int vol = ctx.shell.VolDecimals;
  const QString heat = HeatUnitText(ctx);
  // Language 1 takes the first text and 3 the third; any other value falls back to the second.
  auto byLang = [lang](QStringView ua, QStringView ru, QStringView en) { return lang == 1 ? ua : lang == 3 ? en : ru; };
  ShowHeatCtrls(ctx, true);
  // The day and month add the hour to their own value; each hour value is decoded once.
  const double energyHourValue = ShowParValue(ctx, LabeledEdit_EsH, 51);
  rec.ShowCaption(LabeledEdit_EsH, {byLang(u"E за годину", u"E за час ", u"E per hour"), u"(", heat, u")"});
  ShowSum(ctx, LabeledEdit_EsD, 63, energyHourValue, vol + 2);
  rec.ShowCaption(LabeledEdit_EsD, {byLang(u"E за добу", u"E за день ", u"E per day"), u"(", heat, u")"});
  ShowSum(ctx, LabeledEdit_EsM, 75, energyHourValue, vol + 2);
  rec.ShowCaption(LabeledEdit_EsM, {byLang(u"E за місяць", u"E за месяц ", u"E per month"), u"(", heat, u")"});
  static const Ctl kHour[4] = {StaticText5, StaticText4, StaticText6, StaticText7};
  static const Ctl kDay[4] = {StaticText18, StaticText19, StaticText20, StaticText8};
  static const Ctl kMonth[4] = {StaticText21, StaticText24, StaticText31, StaticText9};
  // The day parameter is the hour parameter plus 12 and the month parameter plus 24: for i = 0
  // these are 47, 59 and 71. The energy above follows the same step with 51, 63 and 75, but shows
  // two more places.
  for (int i = 0; i < 4; ++i) {
    const double hourValue = ShowParValue(ctx, kHour[i], 47 + i);
    ShowSum(ctx, kDay[i], 59 + i, hourValue, vol);
    ShowSum(ctx, kMonth[i], 71 + i, hourValue, vol);
  }
}

void ShowCurParPage(shell::AppContext& ctx) {
  ShowCurValsNewC(ctx);
  ShowDateTimeNewC(ctx);
  ShowIdentParsNewC(ctx);
  DecodeSpecParsNewC(ctx);
  RdArcPointersNewC(ctx);
}

}  // namespace archives
