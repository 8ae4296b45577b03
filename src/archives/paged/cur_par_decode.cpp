#include "cur_par_decode.h"

#include "arc_area_tab.h"
#include "arc_texts.h"
#include "archives/common/lang_text.h"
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

double Num(shell::AppContext& ctx, const QString& text) {
  return text.trimmed().isEmpty() ? 0.0 : shell::TextToReal(ctx, text);
}

// Parameter a's value plus the hour's value, shown with the places.
QString Sum(shell::AppContext& ctx, int a, double hour, int places) {
  return shell::FloatToTextTrim(9, quint8(places), Num(ctx, Par(ctx, a)) + hour);
}

}  // namespace

QString DecodeCurParNewC(shell::AppContext& ctx, int n, const QByteArray& page) {
  if (n < 0 || n >= kCurParams) return {};
  const int type = CurParTypeNewC(n);
  const int at = CurParOffsetNewC(n);
  const quint32 v = shell::Str4ToDWord(page, at);  // the types that use it are 4 bytes long
  switch (type) {
    case 1:
      return shell::FloatToTextTrim(10, 3, shell::Str4ToSingle(page, at));
    case 3:
      return QString::number(v);
    case 5:
      return QString::number(shell::Str2ToWord(page, at));
    case 6:
      return QString::number((at < page.size() ? quint8(page[at]) : 0));
    case 10:
      ctx.Part<CurParState>().CurParLow64 = v;
      return {};
    case 11: {
      const QString text = QString::number((quint64(v) << 32) + ctx.Part<CurParState>().CurParLow64);
      const int slot = n == 84 ? 97 : n == 86 ? 102 : n == 88 ? 104 : -1;
      if (slot >= 0) ctx.Part<params::ParamState>().ParamTable[slot] = text.left(64).toLatin1();
      return text;
    }
    case 21:
      return shell::MilliToText(ctx, v);
    case 30:
      return shell::FloatToTextTrim(15, 4, v / 1000.0);
    default:
      return {};
  }
}

QString CurPar2DigitsNewC(shell::AppContext& ctx, int n) { return shell::PadLeft('0', Par(ctx, n), 2); }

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
  static const int kCounters[8] = {97, 91, 94, 95, 92, 93, 96, 98};
  for (int i = 0; i < 8; ++i) st.ArcPointers[i + 1] = quint16(CurParCountNewC(ctx, kCounters[i], Raw(ctx)));
  for (int i = 0; i < 10; ++i) {
    const quint32 t = quint32(CurParCountNewC(ctx, 102 + i, Raw(ctx)));
    const int archiveNo = ArcAreaCell(i + 1, kAreaArchiveNo);
    if (archiveNo >= 0 && archiveNo < int(st.ArcLastTime.size())) st.ArcLastTime[archiveNo] = t;
    // The date texts also leave the date state of the shell as their conversion does.
    QString date, time;
    MinuteDateTime(ctx.shell, t / 60, date, time);
    if (logged) DebugLogLine(log, 0, date + " / " + time);
  }
}

void DecodeSpecParsNewC(shell::AppContext& ctx) {
  for (int n = 83; n <= 88; ++n) Par(ctx, n);
}

void ShowIdentParsNewC(shell::AppContext& ctx) {
  using namespace params;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  static const std::pair<int, Ctl> kMap[] = {
      {15, StaticText12}, {14, StaticText15}, {24, StaticText11}, {25, StaticText23},
      {26, StaticText10}, {18, StaticText17}, {17, StaticText16}, {20, StaticText13},
      {41, sContr_dP},    {19, sKTS},         {16, s_dP},
  };
  for (const auto& [n, ctl] : kMap) rec.SetText(ctl, Par(ctx, n));
  rec.SetText(StaticText14, shell::IntToHexText(CurParCountNewC(ctx, 43, Raw(ctx)), 6));
}

void ShowDateTimeNewC(shell::AppContext& ctx) {
  using namespace params;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const QString ds = ctx.shell.DateSep, ts = ctx.shell.TimeSep;
  rec.SetText(MaskEdit1, CurPar2DigitsNewC(ctx, 3) + ds + CurPar2DigitsNewC(ctx, 4) + ds + "20" + CurPar2DigitsNewC(ctx, 5));
  rec.SetText(MaskEdit2, CurPar2DigitsNewC(ctx, 2) + ts + CurPar2DigitsNewC(ctx, 1));
}

void ShowCurValsNewC(shell::AppContext& ctx) {
  using namespace params;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const int lang = ctx.shell.LangUI;
  const int vol = ctx.shell.VolDecimals;
  const QString u = EsUnitCaption(ctx);
  ShowHeatCtrls(ctx, true);
  // The day and month add the hour to their own value; each hour value is decoded once.
  const QString energyHour = Par(ctx, 51);
  const double energyHourValue = Num(ctx, energyHour);
  rec.SetText(LabeledEdit_EsH, energyHour);
  rec.SetCaption(LabeledEdit_EsH, LangText(lang, "E за годину", "E за час ", "E per hour") + u);
  rec.SetText(LabeledEdit_EsD, Sum(ctx, 63, energyHourValue, vol + 2));
  rec.SetCaption(LabeledEdit_EsD, LangText(lang, "E за добу", "E за день ", "E per day") + u);
  rec.SetText(LabeledEdit_EsM, Sum(ctx, 75, energyHourValue, vol + 2));
  rec.SetCaption(LabeledEdit_EsM, LangText(lang, "E за місяць", "E за месяц ", "E per month") + u);
  static const Ctl kHour[4] = {StaticText5, StaticText4, StaticText6, StaticText7};
  static const Ctl kDay[4] = {StaticText18, StaticText19, StaticText20, StaticText8};
  static const Ctl kMonth[4] = {StaticText21, StaticText24, StaticText31, StaticText9};
  for (int i = 0; i < 4; ++i) {
    const QString hour = Par(ctx, 47 + i);
    const double hourValue = Num(ctx, hour);
    rec.SetText(kHour[i], hour);
    rec.SetText(kDay[i], Sum(ctx, 59 + i, hourValue, vol));
    rec.SetText(kMonth[i], Sum(ctx, 71 + i, hourValue, vol));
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
