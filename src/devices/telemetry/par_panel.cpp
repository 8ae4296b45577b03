/*
 * Spreads one raw parameter page over the reply slots, TmState and the controls of the parameters
 * window. FillParPanel_TM drives it: the Take functions read numbers straight from the page into
 * TmState, the archives calls fill the slots, and the Show functions then copy slots and already
 * filled controls into the panel. Because later steps read what earlier ones left in controls and
 * slots, the order of the calls matters.
 */
#include "par_panel.h"

#include "archives/paged/page_file.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/record_layouts.h"
#include "archives/paged/reply_decode.h"
#include "archives/paged/reply_slots.h"
#include "code_account.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "params/value_texts.h"
#include "sensor_decode.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/caption_tables.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "tm_state.h"

namespace devices {

namespace {

using namespace params;

// The IEEE single of reply field n of the page; 0 when it is not a finite number.
float FieldReal(const QByteArray& page, int n) { return shell::Str4ToSingle(page, archives::ReplyFieldOffset(n)); }

// Six singles of four bytes each, at offsets 156, 160 and so on to 176. They are stored from index
// 1, as sensor numbers count from 1.
void TakeDeltas(TmState& tm, const QByteArray& page) {
  for (int k = 1; k <= 6; ++k)
    tm.CurDeltaTM[size_t(k)] = shell::FloatToTextTrim(9, 4, shell::Str4ToSingle(page, 156 + 4 * (k - 1)));
}

// Values lie in the page as neighbouring pairs. Calibration A and B of sensor 1 are fields 18 and
// 19, those of sensor 6 are 28 and 29; the minimum and maximum of sensor 1 are fields 52 and 53,
// those of sensor 14 are 78 and 79.
void TakeLimits(shell::AppContext& ctx, TmState& tm, const QByteArray& page) {
  if (ctx.shell.ProgEdition == 8)
    for (int k = 1; k <= 6; ++k) {
      tm.CalATM[size_t(k)] = FieldReal(page, 16 + 2 * k);
      tm.CalBTM[size_t(k)] = FieldReal(page, 17 + 2 * k);
    }
  for (int k = 1; k <= 14; ++k) {
    tm.AnMinTM[size_t(k)] = FieldReal(page, 50 + 2 * k);
    tm.AnMaxTM[size_t(k)] = FieldReal(page, 51 + 2 * k);
  }
}

// Each text is joined from eight consecutive slots, so the text slots must be filled first.
// ComboBox2 and LabeledEdit12 are also the input of DecodeSensorConfig.
void ShowTexts(shell::AppContext& ctx, CorrectRecord& rec) {
  rec.SetText(ComboBox2, archives::JoinedSlots(ctx, 105, 112));
  rec.SetText(LabeledEdit29, archives::JoinedSlots(ctx, 113, 120));
  rec.SetText(LabeledEdit28, archives::JoinedSlots(ctx, 121, 128));
  const QString discrete = archives::JoinedSlots(ctx, 129, 136);
  rec.SetText(LabeledEdit12, discrete);
  rec.SetText(leIdentPLH, discrete);
}

// MaskEdit1, MaskEdit2 and ComboBox3 are only read here, so they must hold their values before
// this runs.
void ShowClock(shell::AppContext& ctx, CorrectRecord& rec) {
  rec.SetText(meDataC_TM, rec.Text(MaskEdit1));
  rec.SetText(meHour_TM, rec.Text(MaskEdit2));
  // FillParPanel_TM placed configuration byte 5 in this slot byte. An hour of 9 is shown as
  // "09:00".
  const quint8 hour = ctx.Part<ParamState>().SlotByte(1, 3);
  rec.SetText(MaskEdit3, shell::PadLeft(u'0', QString::number(hour), 2) + QStringLiteral(":00"));
  rec.SetText(meContTm_TM, rec.Text(MaskEdit3));
  rec.SetText(cbWinterSum_TM, rec.Text(ComboBox3));
}

void ShowOperArc(shell::AppContext& ctx, CorrectRecord& rec, const TmState& tm) {
  // Relies on the six controls from leCurSens1 on having consecutive Ctl values; inserting another
  // between them would send texts to the wrong control. The delta index is one higher because
  // CurDeltaTM is filled from 1.
  for (int k = 0; k < 6; ++k) rec.SetText(Ctl(leCurSens1 + k), tm.CurDeltaTM[size_t(k + 1)]);
  rec.SetVisible(pOperArc, true);
  rec.SetText(leSetCurArc, ArcWrModeText(ctx, ctx.Part<ParamState>().SlotByte(2, 4)));
}

// Copies from other controls, so ShowTexts must have set LabeledEdit29 and LabeledEdit28 before.
// The EIC text is also split into code, account and meter name.
void ShowIdentPanel(CorrectRecord& rec) {
  rec.SetText(lNameCorrTM, rec.Text(StaticText1));
  rec.SetText(lOrg_TM, rec.Text(LabeledEdit29));
  rec.SetText(lAdr_TM, rec.Text(LabeledEdit28));
  rec.SetText(lEIC_TM, rec.Text(leEIC));
  const CodeAccountParts parts = SplitCodeAccountText(rec.Text(lEIC_TM));
  rec.SetText(lCodW_Ed, parts.code);
  rec.SetText(lPersAcc, parts.account);
  rec.SetText(lNameMet, parts.meter);
}

// Most slots are shown as they stand. Slot 97 is first parsed as a whole number and then formatted
// by MilliToText, and the meter number is padded on the left to seven characters: "1234" becomes
// "0001234".
void ShowMeterPanel(shell::AppContext& ctx, CorrectRecord& rec) {
  const ParamState& ps = ctx.Part<ParamState>();
  rec.SetText(leQmaxW, ps.SlotText(58));
  rec.SetText(leQminW, ps.SlotText(60));
  rec.SetText(leMeterW, shell::MilliToText(ctx, shell::TextToInt64Safe(ps.SlotText(97))));
  rec.SetText(leQtrnW, ps.SlotText(59));
  rec.SetText(leKimpW, shell::RemoveSpaces(shell::FloatToTextTrim(7, 2, SlotReal(ctx, 57))));
  rec.SetText(leQtrsW, ps.SlotText(61));
  rec.SetText(leNumMeterW, shell::PadLeft(u'0', ps.SlotText(100), 7));
}

// The meter divider of configuration byte 19 and the output it means.
void ShowDivider(shell::AppContext& ctx, CorrectRecord& rec) {
  // Placing the byte again right before reading it makes the result independent of what the calls
  // since FillParPanel_TM's own placing have left in this slot.
  archives::PlaceConfigByte(ctx, 6, 3, 19);
  const quint8 divider = ctx.Part<ParamState>().SlotByte(6, 3);
  rec.SetText(leDel, QString::number(divider));
  rec.SetText(cbTypeM_W, shell::MeterOutTexts.Text(divider == 0 ? 0 : 1));
}

}  // namespace

void FillParPanel_TM(shell::AppContext& ctx) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  TmState& tm = ctx.Part<TmState>();
  const QByteArray& page = ctx.Part<archives::PageFileState>().RawPageNewC;
  const int ed = ctx.shell.ProgEdition;
  if (ed == 8) TakeDeltas(tm, page);
  // PlaceConfigByte is not given the page, so the configuration bytes have to be taken into the
  // context before the first placing call.
  archives::TakeConfigBytes(ctx, page);
  archives::PlaceConfigByte(ctx, 2, 1, 11);
  archives::PlaceConfigByte(ctx, 6, 2, 12);
  archives::PlaceConfigByte(ctx, 7, 3, 19);
  if (ed == 5) archives::PlaceConfigByte(ctx, 6, 3, 19);
  rec.ShowConfigFlags();
  TakeLimits(ctx, tm, page);
  // The Show functions below read these slots, so both fills have to come before them.
  archives::FillFieldSlots(ctx, page);
  archives::FillTextSlots(ctx, page);
  archives::PlaceConfigByte(ctx, 1, 1, 1);
  archives::PlaceConfigByte(ctx, 3, 2, 14);
  archives::PlaceConfigByte(ctx, 2, 3, 9);
  archives::ShowConstFlagsNewC(ctx);
  archives::PlaceConfigByte(ctx, 1, 4, 7);
  archives::PlaceConfigByte(ctx, 1, 3, 5);
  archives::PlaceConfigByte(ctx, 2, 4, 24);
  archives::PlaceConfigByte(ctx, 4, 2, 30);
  archives::PlaceConfigByte(ctx, 3, 1, 13);
  archives::FillIdentSlots(ctx);
  ShowTexts(ctx, rec);
  ShowClock(ctx, rec);
  if (ed == 8) ShowOperArc(ctx, rec, tm);
  const auto& ident = ctx.Part<archives::PagedState>().IdentRecNewC;
  rec.SetText(StaticText2, ident[3]);
  rec.SetText(lVersPO_TM, rec.Text(StaticText2));
  // Needs the sensor texts from ShowTexts and the limits and calibration pairs from TakeLimits.
  // The name copy after it reads the grid that this call fills.
  DecodeSensorConfig(ctx);
  CopyWinAnNames_TM(ctx);
  if (ed == 4 || ed == 5 || ed == 6 || ed == 8) ShowIdentPanel(rec);
  if (ed == 5) {
    ShowMeterPanel(ctx, rec);
    ShowDivider(ctx, rec);
  }
}

void CopyWinAnNames_TM(shell::AppContext& ctx) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const shell::GridModel& from = rec.Grid(QStringLiteral("sgWin_An"));
  shell::GridModel& to = rec.Grid(QStringLiteral("sgMetSens_TM"));
  // SetCell and Cell take the column first, then the row. Rows without a sensor are copied too, so
  // names from an earlier page do not linger.
  for (int r = 1; r < from.RowCount(); ++r) to.SetCell(1, r, from.Cell(2, r));
}

}  // namespace devices
