/*
 * Fills the parameter window from the parameter slots. ShowParams drives it: it first settles the
 * protocol line and the model flags in ModelProfile, because the later pages branch on them, then
 * runs the meter page, identification, volumes, texts and model name in that order. Slots are read
 * as a real, an integer or single bytes. ShowMeterPage also writes the address, the flow scale and
 * the JLR flags back into ParamState.
 */
#include <array>
#include <cstring>
#include <iterator>
#include <string_view>

#include <QVarLengthArray>

#include "correct_record.h"
#include "field_decimals.h"
#include "model_profile.h"
#include "param_combos.h"
#include "param_state.h"
#include "param_table.h"
#include "params_hooks.h"
#include "range_check.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/codec1251.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "units.h"
#include "value_texts.h"
#include "version_profile.h"

namespace params {

namespace {
// Device-kind labels of the identification panel and the heat-value unit.
constexpr std::u16string_view kIdentCaps[] = {
    u"Номер коректора", u"Номер корректора", u"Corrector number",
    u"Номер приладу", u"Номер прибора", u"Device number",
    u"Номер комплексу", u"Номер комплекса", u"Complex number",
    u"Лічильник", u"Счетчик", u"Meter",
    u"Комплекс", u"Комплекс", u"Complex",
    u"МДж/м.куб", u"МДж/м.куб", u"MJ/m.cub.",
};
const shell::Lang3Table IdentCaps{kIdentCaps};
enum IdentCapsRow {
  kCorrectorNumber = 0,
  kDeviceNumber = 1,
  kComplexNumber = 2,
  kMeter = 3,
  kComplex = 4,
  kMJPerM3 = 5,
};
// One mmHg in kgf/cm2: a slot 67 value of 1.0332 divided by it comes to 760.
constexpr double kKgfPerMmHg = 0.0013595;

// The texts ShowTexts last made, each with the bytes of the eight slots it was made of.
struct JoinedSlotTexts {
  struct Made {
    QByteArray bytes;
    QString text;
  };
  // Entry k belongs to row k of the table in ShowTexts. A fresh entry is empty in both fields,
  // which already fits eight empty slots.
  std::array<Made, 4> texts;
};

// Texts laid out on the stack, each with "0" put before it up to its width.
class Padded {
 public:
  // The width is a minimum: "123" at width 6 gives "000123", a longer text goes in whole, and
  // width 0 adds no zeros. Returning the object lets pieces be chained.
  Padded& Add(QStringView text, int width) {
    for (qsizetype i = text.size(); i < width; ++i) chars_.append(u'0');
    chars_.append(text.data(), text.size());
    return *this;
  }
  // The view points into chars_, so it must be used before the object dies or grows.
  QStringView Text() const { return {chars_.constData(), chars_.size()}; }

 private:
  QVarLengthArray<QChar, 32> chars_;
};

struct View {
  shell::AppContext& ctx;
  ParamState& ps;
  ModelProfile& prof;

  double Real(int slot) const { return SlotReal(ctx, slot); }
  qint64 Int(int slot) const { return SlotInt(ps, slot); }
  int Lang() const { return ctx.shell.LangUI; }
  bool NewProt() const { return prof.NewCorFlag == 1; }
  QString IdentSerial() const {
    auto& hook = ctx.Part<Hooks>().NewCIdentSerial;
    return hook ? hook() : QString();
  }
};
}  // namespace

// Buttons 1 to 3 pick the unit for slot 66, buttons 4 to 6 the one for slot 67. Only the shown
// text is scaled: 0.4 in slot 66 appears as 400 under RadioButton2.
void CorrectRecord::ShowManualPressures() {
  const double p66 = SlotReal(ctx_, 66);
  const double p67 = SlotReal(ctx_, 67);
  auto show = [this](Ctl target, double v, int places) {
    ShowNumber(target, 9, places, v);
  };
  if (Checked(RadioButton1)) show(LabeledEdit30, p66, 4);
  if (Checked(RadioButton2)) show(LabeledEdit30, p66 * 1000, 1);
  if (Checked(RadioButton3)) show(LabeledEdit30, p66 / kKgfPerMPa, 5);
  if (Checked(RadioButton4)) show(LabeledEdit19, p67, 4);
  if (Checked(RadioButton5)) show(LabeledEdit19, p67 / kKgfPerMmHg, 1);
  if (Checked(RadioButton6)) show(LabeledEdit19, p67 / kKgfPerMPa, 5);
}

void CorrectRecord::ShowParams() {
  View v{ctx_, ctx_.Part<ParamState>(), ctx_.Part<ModelProfile>()};
  ParamState& ps = v.ps;
  ModelProfile& prof = v.prof;
  Hooks& hooks = ctx_.Part<Hooks>();

  // 1-3: newer line by page file, speeds, version text.
  QString stem = DeviceTypeCode(ctx_);
  // The stem is the type code plus the serial padded to six, so serial 1234 ends it in "001234".
  SetNewProtByFile(ctx_, stem.append(Padded().Add(v.IdentSerial(), 6).Text()));
  FillBaudCombo(ctx_);
  // Hidden, and flag 8 cleared, before the branches that can only turn them on; otherwise what the
  // previous corrector needed would stay on.
  for (Ctl c : {LabeledEdit_OutMeter, Label_TypeR, ComboBox_TypeR}) SetVisible(c, false);
  prof.Set(8, false);
  if (v.NewProt()) {
    if (hooks.NewCIdentVersion) SetText(StaticText2, hooks.NewCIdentVersion());
    SetText(lVersPO, Text(StaticText2));
  } else if (Text(StaticText2).startsWith('R') || Text(StaticText2).startsWith('r')) {
    prof.Set(8, true);
  }

  // 4-6: switches, mass mode, energy, manual pressures of the 2.01 models.
  ShowConfigFlags();
  UpdateMassMode(ctx_);
  if (prof.Flag(2)) {
    ShowNumber(LabeledEdit_HvGc, 9, 4, v.Real(42) * 1000);
    SetCaption(Label_dtHvGc, IdentCaps.Text(kMJPerM3, v.Lang()));
    // Slot 104 counts thousandths: 1234567 is shown as 1234.567 when VolDecimals is 1, since
    // energy gets two places more than volumes.
    ShowNumber(LabeledEdit_EsAl, 9, ctx_.shell.VolDecimals + 2, double(v.Int(104)) / 1000);
    SetCaption(LabeledEdit_EsAl, EnergyCaps3(3, v.Lang()) + EsUnitCaption(ctx_));
  }
  if (prof.IsShortListModel()) {
    SetVisible(lFl_Pconst, false);
    SetVisible(Fl_Pconst, false);
    SetText(Fl_Pconst, "X");
    ShowManualPressures();
  }

  // 7-11: codes, battery, standard conditions, contract time.
  SetText(ComboBox1, ComprMethodText(ctx_, ps.SlotByte(2, 3)));
  SetText(ComboBox6, BaudText(ctx_, ps.SlotByte(3, 2)));
  SetText(ComboBox_Lang, MsgLangText(ctx_, ps.SlotByte(8, 3)));
  // A blank slot 101 leaves the label as it was. A zero byte counts as 16 (16 * 1800000 =
  // 28800000), so a count of 14400000 then shows 0.5.
  if (!shell::IsBlank(SlotChars(ps, 101).View())) {
    const quint8 cap = ps.SlotByte(6, 3);
    const double d = cap != 0 ? double(cap) * 1800000.0 : 28800000.0;
    ShowNumber(StaticText10, 3, 1, double(v.Int(101)) / d);
  }
  if (prof.Flag(4)) SetText(ComboBox_RS2, BaudText(ctx_, ps.SlotByte(3, 4)));
  ShowSlot(LabeledEdit25, 54);
  ShowSlot(LabeledEdit24, 55);
  const quint8 hour = ps.SlotByte(1, 3);  // contract time: the hour, two digits at least, then ":00"
  const QChar contract[6] = {QChar(u'0' + hour / 100), QChar(u'0' + hour / 10 % 10), QChar(u'0' + hour % 10),
                             ctx_.shell.TimeSep, u'0', u'0'};
  // The hundreds digit is dropped while it is zero: with ':' as separator, 7 gives "07:00" and 123
  // gives "123:00".
  const int skip = hour >= 100 ? 0 : 1;
  ShowText(MaskEdit3, QStringView(contract + skip, 6 - skip));
  SetItemIndex(RadioGroup1, (ps.SlotByte(2, 1) & 0x80) ? 1 : 0);
  // The byte is signed: 0xFE shows as -2, while 5 is padded to "05".
  ShowWhole(LabeledEdit17, qint8(ps.SlotByte(1, 4)), 2);
  ShowWhole(LabeledEdit13, ps.SlotByte(1, 1));
  const std::pair<Ctl, int> asStored[] = {{LabeledEdit1, 51},  {LabeledEdit2, 52},  {LabeledEdit3, 53},
                                          {LabeledEdit4, 56},  {LabeledEdit20, 45}, {LabeledEdit21, 46},
                                          {LabeledEdit22, 48}, {LabeledEdit23, 49}};
  for (const auto& [c, slot] : asStored) ShowSlot(c, slot);

  ShowMeterPage();
  ShowIdentification();
  if (!v.NewProt()) ShowVolumes();
  ShowSlot(StaticText37, 70);
  ShowTexts();
  if (hooks.SetArcPointersFromPar) hooks.SetArcPointersFromPar();
  ShowModelName();
}

void CorrectRecord::ShowMeterPage() {
  View v{ctx_, ctx_.Part<ParamState>(), ctx_.Part<ModelProfile>()};
  ParamState& ps = v.ps;
  const ModelProfile& prof = v.prof;
  // 12-14: pulse input, pulse constant, JLR flags.
  if ((prof.Flag(6) || prof.IsJlr()) && !(prof.Flag(7) || prof.Flag(0))) {
    SetVisible(LabeledEdit_OutMeter, true);
    SetText(LabeledEdit_OutMeter, PulseInputText(ctx_, ps.SlotByte(7, 3)));
  }
  SetVisible(Edit_ImpRot, prof.IsJlr());
  SetVisible(ComboBox9, !prof.IsJlr());
  if (prof.IsJlr()) ShowNumber(Edit_ImpRot, 7, 2, v.Real(57));
  // Both flags are cleared first, so that they cannot survive from a JLR corrector shown before;
  // each is set again only under its own condition.
  ps.JlrCalibFlag = 0;
  ps.CalPermitJLR = 0;
  if (ctx_.shell.ProgEdition == 1) {
    SetVisible(JLR, true);
    if (prof.IsJlr()) ps.JlrCalibFlag = 1;
  }
  if (prof.IsJlr() && (ps.SlotByte(4, 2) & 0x02)) ps.CalPermitJLR = 1;
  ps.JlrCoefFlag = prof.IsJlr() && !ps.CoefTabJLR[0].isEmpty() ? 1 : 0;

  // 15-17: flows, address, interface, archive mode, alarm settings.
  ShowSlot(LabeledEdit5, 60);
  // A zero Qmax keeps the former scale instead of dividing by it; a Qmax of 100 gives 327.68.
  const double qmax = v.Real(58);
  if (qmax != 0) ps.QmaxScale = float(32768.0 / qmax);
  ShowSlot(LabeledEdit6, 58);
  ShowSlot(LabeledEdit8, 59);
  ShowSlot(LabeledEdit9, 61);
  // The older line stores the address less one: byte 0 shows as 1 there and as 0 on the newer
  // line. ModbusAddrCfg keeps the shown number, not the byte.
  const int addr = ps.SlotByte(3, 1) + (v.NewProt() ? 0 : 1);
  SetValue(SpinEdit2, addr);
  ShowWhole(SpinEdit2, addr);
  ps.ModbusAddrCfg = addr;
  SetText(StaticText_TypeInt, InterfaceKindText(ctx_, ps.SlotByte(3, 3)));
  SetText(ComboBox4, ArcWrModeText(ctx_, ps.SlotByte(2, 4)));
  ShowSlot(LabeledEdit26, 47);
  ShowNumber(LabeledEdit27, 9, 2, v.Real(50));
  // Low byte first: bytes 0x34 and 0x12 make 0x1234, shown as four hexadecimal digits with leading
  // zeros.
  const int mask = ps.SlotByte(26, 1) | (ps.SlotByte(26, 2) << 8);
  ShowWhole(Edit_IzmAlarm, mask, 4, 16);
  ShowNumber(LabeledEdit11, 9, 1, v.Real(71));
  SetText(ComboBox10, SensorOffText(ctx_, ps.SlotByte(4, 4)));
  ShowNumber(LabeledEdit14, 9, 3, v.Real(64));
  ShowNumber(LabeledEdit18, 9, 1, v.Real(65));
  ShowSlot(LabeledEdit15, 62);

  // 18-20: meter reading and total standard volume by the pulse weight.
  SetText(ComboBox9, shell::RemoveSpaces(PulseWeightText(ctx_, ps.SlotByte(2, 2))));
  // The weight is parsed back from the text just set, so ComboBox9 must be filled first, even for
  // JLR models, where it is hidden. With a zero weight both volume edits stay as they are.
  const double k = shell::TextToRealSafe(ctx_, Text(ComboBox9));
  if (k != 0) {
    // The newer line holds thousandths and needs no weight; the older one is divided by it, so
    // 1000 with a weight of 10 shows 100.
    if (v.NewProt())
      SetText(LabeledEdit7, shell::MilliToText(ctx_, v.Int(97)));
    else
      ShowNumber(LabeledEdit7, 9, ctx_.shell.VolDecimals, v.Real(97) / k);
    const bool totalShown = prof.Flag(4) || prof.Flag(5) || prof.Flag(6) || prof.IsJlr();
    if (totalShown && !ps.ParamTable[102].isEmpty())
      if (v.NewProt())
        SetText(LabeledEdit16, shell::MilliToText(ctx_, v.Int(102)));
      else
        ShowNumber(LabeledEdit16, 9, ctx_.shell.VolDecimals, VolToMass(ctx_, v.Real(102) / k));
  }
  if (prof.Flag(7)) {
    auto& hook = ctx_.Part<Hooks>().Z300DiameterText;
    if (hook) SetText(ComboBox13, hook());
  }
}

void CorrectRecord::ShowIdentification() {
  View v{ctx_, ctx_.Part<ParamState>(), ctx_.Part<ModelProfile>()};
  const ModelProfile& prof = v.prof;
  // 21-24: corrector number, device-kind labels, JLR complex number, Pmax, meter number.
  Padded number;
  if (v.NewProt())
    number.Add(v.IdentSerial(), 6);
  else
    number.Add(SlotChars(v.ps, 99).View(), 6);
  ShowText(StaticText1, number.Text());
  SetCaption(Label1, IdentCaps.Text(ctx_.shell.ProgEdition == 0 ? kCorrectorNumber : kDeviceNumber, v.Lang()));
  SetCaption(Label6, IdentCaps.Text(kMeter, v.Lang()));
  SetVisible(LabeledEdit10, true);
  if (prof.IsJlr() && !prof.Flag(0)) {
    SetCaption(Label1, IdentCaps.Text(kComplexNumber, v.Lang()));
    SetCaption(Label6, IdentCaps.Text(kComplex, v.Lang()));
    SetVisible(LabeledEdit10, false);
    if (!v.NewProt()) {
      Padded complex;
      // Slot 100 at seven, a slash and slot 99 at six: "12345" and "678" make "0012345/000678".
      complex.Add(SlotChars(v.ps, 100).View(), 7).Add(u"/", 0).Add(SlotChars(v.ps, 99).View(), 6);
      ShowText(StaticText_JLR, complex.Text());
      SetVisible(StaticText_JLR, true);
      SetVisible(StaticText1, false);
    }
    SetVisible(Label_TypeR, true);
    SetVisible(ComboBox_TypeR, true);
    SetText(ComboBox_TypeR, MeterSizeText(ctx_, v.ps.SlotByte(5, 1)));
  } else {
    // Undoes the switch an older-line JLR corrector made, so that the plain number comes back.
    SetVisible(StaticText1, true);
    SetVisible(StaticText_JLR, false);
  }
  ShowNumber(StaticText22, 3, 1, v.Real(63));
  ShowText(LabeledEdit10, Padded().Add(SlotChars(v.ps, 100).View(), 7).Text());
}

void CorrectRecord::ShowVolumes() {
  View v{ctx_, ctx_.Part<ParamState>(), ctx_.Part<ModelProfile>()};
  const quint8 places = quint8(ctx_.shell.VolDecimals);
  auto standard = [&](Ctl c, double value) { ShowNumber(c, 9, places, VolToMass(ctx_, value)); };
  auto work = [&](Ctl c, double value) { ShowNumber(c, 9, places, value); };
  // Hour, then day and month with the current hour added.
  standard(StaticText4, v.Real(74));
  work(StaticText5, v.Real(73));
  work(StaticText6, v.Real(75));
  standard(StaticText7, v.Real(76));
  // Day and month slots lie 8 and 16 after the hour's (74, 82, 90). With 120 in slot 82 and 5 in
  // slot 74, the sum 125 goes to VolToMass.
  standard(StaticText18, v.Real(82) + v.Real(74));
  work(StaticText19, v.Real(81) + v.Real(73));
  work(StaticText20, v.Real(83) + v.Real(75));
  standard(StaticText8, v.Real(84) + v.Real(76));
  standard(StaticText21, v.Real(90) + v.Real(74));
  work(StaticText24, v.Real(89) + v.Real(73));
  work(StaticText31, v.Real(91) + v.Real(75));
  standard(StaticText9, v.Real(92) + v.Real(76));
}

void CorrectRecord::ShowTexts() {
  const ParamState& ps = ctx_.Part<ParamState>();
  const std::pair<Ctl, int> texts[] = {{ComboBox2, 105}, {LabeledEdit29, 113}, {LabeledEdit28, 121},
                                       {LabeledEdit12, 129}};
  // Eight slots' bytes run together in one text: codes up to 20 left out, blanks at both
  // ends cut. The text depends on the run of bytes alone: made again only where it differs
  // from the run the last text was made of.
  for (size_t k = 0; k < std::size(texts); ++k) {
    const auto& [c, first] = texts[k];
    JoinedSlotTexts::Made& made = ctx_.Part<JoinedSlotTexts>().texts[k];
    qsizetype at = 0;
    bool same = true;
    for (int s = first; s < first + 8 && same; ++s) {
      const QByteArray& slot = ps.ParamTable[s];
      // The size test comes first, so that memcmp never reads past the cached bytes; the loop
      // stops at the first slot that differs.
      same = at + slot.size() <= made.bytes.size() &&
             std::memcmp(made.bytes.constData() + at, slot.constData(), size_t(slot.size())) == 0;
      at += slot.size();
    }
    // Matching slots are not enough: a cached run longer than the present one also means the text
    // is out of date.
    if (!same || at != made.bytes.size()) {
      made.bytes.truncate(0);
      for (int s = first; s < first + 8; ++s) {
        const QByteArray& slot = ps.ParamTable[s];
        made.bytes.append(slot.constData(), slot.size());  // copied: the slot's memory stays its own
      }
      // Laid out in the text's own memory, which it keeps from call to call.
      made.text.resize(made.bytes.size());
      QChar* const chars = made.text.data();
      // Windows-1251 has one byte per character, so chars[i] comes from bytes[i] and the next loop
      // can filter by byte while it packs the characters leftwards in place.
      shell::FromCp1251Into(made.bytes, chars);
      const char* bytes = made.bytes.constData();
      qsizetype to = 0;
      for (qsizetype i = 0; i < made.bytes.size(); ++i)
        if (quint8(bytes[i]) > 20) chars[to++] = chars[i];
      qsizetype from = 0;
      while (from < to && chars[from] == u' ') ++from;
      while (to > from && chars[to - 1] == u' ') --to;
      // The tail is cut before the head, because "to" counts from the unshifted start. A text of
      // blanks alone ends with both indexes equal and becomes empty.
      made.text.truncate(to);
      made.text.remove(0, from);
    }
    ShowText(c, made.text);
  }
}

// On the newer line the name is left alone and at most the panel hook runs. Otherwise the flags
// pick a pair of names and Par99Ge4001 one of the two; with no matching flags ModelName stays as
// it was.
void CorrectRecord::ShowModelName() {
  ModelProfile& prof = ctx_.Part<ModelProfile>();
  if (prof.NewCorFlag == 1) {
    if (ctx_.shell.ProgEdition == 3)
      if (auto& hook = ctx_.Part<Hooks>().CopyToPlhPanel) hook();
    return;
  }
  const bool high = Par99Ge4001(ctx_);
  // The names are 11 characters each, filled up with blanks.
  auto name = [&](const QString& h, const QString& l) { prof.ModelName = high ? h : l; };
  if (prof.Flag(5) && !(prof.Flag(10) || prof.Flag(0))) {
    name(QStringLiteral("ТАВО-2.01  "), QStringLiteral("МЕСК-2.01Р "));
  } else if (prof.Flag(7)) {
    prof.Set(4, true);
    name(QStringLiteral("ТАВО-1.02  "), QStringLiteral("МЕСК-1.02РВ"));
  } else if (prof.Flag(6) && !(prof.Flag(7) || prof.Flag(0))) {
    name(QStringLiteral("ТАВО-1.01  "), QStringLiteral("МЕСК-1.02Р "));
  }
}

}  // namespace params
