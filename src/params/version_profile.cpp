/*
 * Derives the device profile from a version text: flags, model name, service limits, combo box
 * lists and visible controls. DecodeVersionString branches on the first letter, and the next three
 * characters become a number that SetVersProfile compares with version limits. The SetProf
 * functions then adjust the same shared ModelProfile and CorrectRecord, so where they overlap the
 * last call wins and their order matters. Decoding sets most flags without clearing them, so
 * ClearVersionFlags has to run before another device is decoded.
 */
#include "version_profile.h"

#include <iterator>
#include <string>

#include "correct_record.h"
#include "model_profile.h"
#include "param_state.h"
#include "params_hooks.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "value_lists.h"

namespace params {

namespace {
ModelProfile& Prof(shell::AppContext& ctx) { return ctx.Part<ModelProfile>(); }
CorrectRecord& Rec(shell::AppContext& ctx) { return ctx.Part<CorrectRecord>(); }
int Edition(shell::AppContext& ctx) { return ctx.shell.ProgEdition; }

void Show(CorrectRecord& rec, std::initializer_list<Ctl> controls, bool visible) {
  for (Ctl c : controls) rec.SetVisible(c, visible);
}

// Many model names come in pairs; the first is used when parameter 99 is 4001 or more.
QString ByNumber(shell::AppContext& ctx, const char* high, const char* low) {
  return QString::fromUtf8(Par99Ge4001(ctx) ? high : low);
}

void FillPulseCombo(shell::AppContext& ctx) {
  Rec(ctx).SetItems(ComboBox9, ListTexts(Prof(ctx).NewCorFlag == 1 ? lists::PulseWeightNew
                                                                   : lists::PulseWeightClassic,
                                         ctx.shell.LangUI));
}

void FillSensorAndMethod(shell::AppContext& ctx, const shell::Lang3Table& sensors, const shell::Lang3Table& methods) {
  Rec(ctx).SetItems(ComboBox10, ListTexts(sensors, ctx.shell.LangUI));
  Rec(ctx).SetItems(ComboBox1, ListTexts(methods, ctx.shell.LangUI));
}

void ShowPressureSensor(CorrectRecord& rec, bool visible) {
  Show(rec, {Label52, StaticText22, LabeledEdit14, LabeledEdit20, LabeledEdit21, LabeledEdit26, Label62, Label15,
             Label16, Label39},
       visible);
}

void ShowJlrMenuInDispatcher(shell::AppContext& ctx) {
  if (Edition(ctx) == 1) Rec(ctx).SetVisible(JLR, true);
}

// Characters 2..4 of the version text give the firmware code, then the firmware profile.
void Profile(shell::AppContext& ctx, const QString& text) {
  // At most three characters give at most 24 bits, so the number fits in qint32.
  SetVersProfile(ctx, qint32(VersCodeNum(ctx, text.mid(1, 3))));
}
}  // namespace

// An empty text or an unknown first letter returns false before the profile is touched.
bool DecodeVersionString(shell::AppContext& ctx, const QString& text) {
  if (text.isEmpty()) return false;
  ModelProfile& p = Prof(ctx);
  switch (text[0].unicode()) {
    case 'V':
      Profile(ctx, text);
      break;
    case 'F':
      Profile(ctx, text);
      p.Set(0, true);
      p.Set(9, true);
      SetProf101Old(ctx, 1);
      // Runs SetProf101 over the older profile and sets its own model name, which SetModelName
      // then replaces. In editions where SetProf101 returns at once, the control settings of
      // SetProf101Old remain.
      SetProfJLR(ctx);
      SetModelName(ctx);
      break;
    case 'f':
      Profile(ctx, text);
      p.Set(0, true);
      p.Set(10, true);
      SetProfJLR(ctx);
      // Comes after SetProfJLR, so its shorter sensor list and hidden pressure controls are the
      // ones that stay.
      SetProf201(ctx, 0);
      SetModelName(ctx);
      break;
    case 'r':
      Profile(ctx, text);
      p.Set(10, true);
      SetProfJLR(ctx);
      SetProf201(ctx, 0);
      break;
    case 'T':
      // Set before Profile, because SetVersProfile tests flag 5 when it picks the service limits.
      p.Set(5, true);
      Profile(ctx, text);
      SetProf201(ctx, 0);
      break;
    case 'W':
      p.Set(7, true);
      SetProf101Old(ctx, 1);
      Profile(ctx, text);
      // Must follow Profile, which also writes the model name through the SetProf101 functions and
      // would replace the one set here.
      SetProf102(ctx);
      break;
    case 'R':
      Profile(ctx, text);
      p.Set(9, true);
      SetProf101Old(ctx, 1);
      SetProfJLR(ctx);
      break;
    default:
      return false;
  }
  return true;
}

void ClearVersionFlags(shell::AppContext& ctx) {
  ModelProfile& p = Prof(ctx);
  // Flag 3 is missing because SetVersProfile resets it on each run; flag 8 is not set by the
  // decoding here.
  for (int i : {0, 1, 2, 4, 5, 6, 7, 9, 10}) p.Set(i, false);
  if (auto& hook = ctx.Part<Hooks>().ClearIdentFlags) hook();
}

void SetModelName(shell::AppContext& ctx) {
  Rec(ctx).SetVisible(LabeledEdit_OutMeter, false);
  Rec(ctx).SetVisible(ComboBox_TypeR, false);
  // Reads flag 10, so the caller must have set it already.
  Prof(ctx).ModelName = QString::fromUtf8(Prof(ctx).Flag(10) ? "ТАВО-2.01ВЧ" : "ТАВО-1.01ВЧ");
}

QString DeviceTypeCode(shell::AppContext& ctx) {
  const ModelProfile& p = Prof(ctx);
  // Later tests override earlier ones: flag 9 alone gives R, flag 0 with it gives F, and an ident
  // text starting with R turns either into S. Flag 10 follows the same steps with r, f and s.
  char16_t code = 0;
  if (p.Flag(3)) code = u'o';
  if (p.Flag(5)) code = u't';
  if (p.Flag(7)) code = u'w';
  if (p.Flag(9)) code = u'R';
  if (p.Flag(10)) code = u'r';
  if (p.Flag(9) && p.Flag(0)) code = u'F';
  if (p.Flag(10) && p.Flag(0)) code = u'f';
  const QString& ident = Rec(ctx).State(StaticText2).text;
  if (p.Flag(9) && ident.startsWith('R')) code = u'S';
  if (p.Flag(10) && ident.startsWith('r')) code = u's';
  // Each code with "N" before it, in static memory: the text is made without a copy.
  static constexpr char16_t kCodes[] = u"NoNtNwNRNrNFNfNSNs";
  auto text = [](const char16_t* from, qsizetype n) { return QString::fromRawData(reinterpret_cast<const QChar*>(from), n); };
  const bool newer = p.NewCorFlag == 1;
  // With no code, a new-protocol device still returns the "N" alone.
  if (code == 0) return newer ? text(kCodes, 1) : QString();
  // Each code assigned above occurs in kCodes, so the search finds it and at is not null. For t it
  // points at index 3, which gives "Nt" with the prefix and "t" without.
  const char16_t* at = std::char_traits<char16_t>::find(kCodes, std::size(kCodes) - 1, code);
  return newer ? text(at - 1, 2) : text(at, 1);
}

bool Par99Ge4001(shell::AppContext& ctx) {
  return SlotInt(ctx.Part<ParamState>(), 99) >= 4001;
}

QString SignedCorValue(shell::AppContext& ctx, qint32 value) {
  // Characters 16 to 19 of the ident text are read as a number, and below 2264 the sign is turned:
  // with 2263 a value of 5 becomes "-5", with 2264 it stays "5". Widening to 64 bits first lets
  // the smallest qint32 be negated without overflow.
  const qint64 fw = shell::TextToInt64Safe(Rec(ctx).Text(StaticText2).mid(16, 4));
  return QString::number(fw < 2264 ? -qint64(value) : qint64(value));
}

// Not a silent test: when the number is empty or starts with X, the user gets an error message
// before false is returned.
bool HasCorNumber(shell::AppContext& ctx) {
  const QString t = shell::RemoveSpaces(Rec(ctx).Text(StaticText1));
  if (!t.isEmpty() && !t.startsWith('X')) return true;
  ctx.ui().Message(QStringLiteral("Нет данных !!!"), shell::UiPort::Icon::Error);
  return false;
}

// Joins the cp1251 bytes of the characters into one hexadecimal number: "44s" gives 34 34 73, so
// 0x343473. Numbers of equal length thus sort like their texts, which SetVersProfile needs for its
// limits. An empty text gives 0. The result is also kept in VersCode.
qint64 VersCodeNum(shell::AppContext& ctx, const QString& three) {
  QString hex;
  // Padding to two digits keeps each character at a full byte, so a code below 0x10 does not shift
  // the others.
  for (QChar c : three) hex += QString::number(quint8(shell::ToCp1251Char(c)), 16).toUpper().rightJustified(2, '0');
  bool ok = false;
  const qint64 v = hex.toLongLong(&ok, 16);
  Prof(ctx).VersCode = ok ? v : 0;
  return Prof(ctx).VersCode;
}

void SetVersProfile(shell::AppContext& ctx, qint32 v) {
  ModelProfile& p = Prof(ctx);
  ShowJlrMenuInDispatcher(ctx);
  // Both groups start hidden, so the branches below only need to show what a version has.
  ShowMassCtrls(ctx, false);
  ShowHeatCtrls(ctx, false);
  p.Set(3, false);
  auto serv = [&p](quint16 limit, quint8 blocks) {
    p.ServLimit = limit;
    p.ServBlocks = blocks;
  };
  if (v < kVers44s) {
    p.Set(3, true);
    SetProf101Old(ctx, 0);
    serv(759, 23);
  } else if (v < kVers46a) {
    SetProf101Old(ctx, 1);
    serv(751, 23);
  } else if (v < kVers47a) {
    SetProf101(ctx);
    serv(495, 15);
  }
  // Overrides the limits chosen above when flag 5 or 10 is already set at this point.
  if (p.Flag(5) || p.Flag(10)) serv(495, 15);
  if (v >= kVers47a && v < kVers47b) {
    SetProf101(ctx);
    serv(495, 15);
    ShowMassCtrls(ctx, true);
    p.Set(1, true);
  } else if (v >= kVers47b) {
    SetProf101(ctx);
    serv(495, 15);
    p.Set(2, true);
    ShowHeatCtrls(ctx, true);
    // The parity is that of the last character's code: a version ending in c (0x63) is odd and
    // adds mass, one ending in d (0x64) has heat only.
    if (v % 2 != 0) {
      // Called after ShowHeatCtrls, this hides the heat value and heat unit controls again, so of
      // the heat group the four Es edits stay visible.
      ShowMassCtrls(ctx, true);
      p.Set(1, true);
    }
  }
}

void SetProf101(shell::AppContext& ctx) {
  const int ed = Edition(ctx);
  // These editions leave everything as it was, including the name and flag 6; callers still carry
  // on with their own steps.
  if (ed == 4 || ed == 5 || ed == 6 || ed == 8 || ed == 9) return;
  CorrectRecord& rec = Rec(ctx);
  // A new-protocol device keeps the name it already has.
  if (Prof(ctx).NewCorFlag == 0) Prof(ctx).ModelName = ByNumber(ctx, "ТАВО-1.01  ", "МЕСК-1.02Р");
  Prof(ctx).Set(6, true);
  if (ed != 3) Show(rec, {Label52, StaticText22}, true);
  FillPulseCombo(ctx);
  FillSensorAndMethod(ctx, lists::SensorOff8, lists::ComprMethod4);
  Show(rec, {Panel3, Panel2, StaticText_TypeInt, Label_TypeInt}, false);
  rec.SetVisible(LabeledEdit16, true);
  Show(rec, {Label_RS2, Label_Term2, ComboBox_RS2, ComboBox_Term2}, false);
  Show(rec, {Label_Lang, ComboBox_Lang}, true);
  if (ed != 3) ShowPressureSensor(rec, true);
}

void SetProf101Old(shell::AppContext& ctx, int mode) {
  CorrectRecord& rec = Rec(ctx);
  Prof(ctx).ModelName = mode != 0 ? ByNumber(ctx, "ТАВО-1.01  ", "МЕСК-1.02Р ") : QString::fromUtf8("МЕСК-1.01 ");
  if (Edition(ctx) != 3) Show(rec, {Label52, StaticText22}, true);
  FillPulseCombo(ctx);
  FillSensorAndMethod(ctx, lists::SensorOff8, lists::ComprMethod4);
  Show(rec, {Panel3, Panel2}, false);
  // Mode 0 hides the second port's controls together with LabeledEdit16; other modes show them.
  Show(rec, {LabeledEdit16, Label_RS2, Label_Term2, ComboBox_RS2, ComboBox_Term2}, mode != 0);
  Show(rec, {Label_Lang, ComboBox_Lang}, false);
  ShowPressureSensor(rec, true);
}

void SetProf102(shell::AppContext& ctx) {
  CorrectRecord& rec = Rec(ctx);
  ModelProfile& p = Prof(ctx);
  // Flag 7 swaps two groups of controls: one is shown exactly when the other is hidden. Flag 4 and
  // the name change only when it is set.
  const bool w = p.Flag(7);
  rec.SetVisible(K3001, w);
  if (w) {
    p.Set(4, true);
    p.ModelName = ByNumber(ctx, "ТАВО-1.02  ", "МЕСК-1.02РВ");
  }
  Show(rec, {ComboBox13, Label55, StaticText23, Label56, Label57}, w);
  Show(rec, {ComboBox9, Label3, LabeledEdit8, LabeledEdit15, ComboBox8, Label19}, !w);
}

void SetProf201(shell::AppContext& ctx, int mode) {
  CorrectRecord& rec = Rec(ctx);
  const bool newProt = Prof(ctx).NewCorFlag == 1;
  // Any mode other than 0 keeps the current model name.
  if (mode == 0) Prof(ctx).ModelName = ByNumber(ctx, "ТАВО-2.01  ", "МЕСК-2.01Р ");
  rec.SetItems(ComboBox9, ListTexts(newProt ? lists::PulseWeightNew : lists::PulseWeight201, ctx.shell.LangUI));
  // The sensor list has no P entries, which fits the pressure controls being hidden below.
  FillSensorAndMethod(ctx, lists::SensorOff4, newProt ? lists::ComprMethod4 : lists::ComprMethod2);
  Show(rec, {Panel2, Panel3, LabeledEdit16}, true);
  Show(rec, {Label_RS2, Label_Term2, ComboBox_RS2, ComboBox_Term2}, false);
  ShowPressureSensor(rec, false);
  rec.SetVisible(Fl_Pconst, false);
}

void SetProfJLR(shell::AppContext& ctx) {
  SetProf101(ctx);
  ShowJlrMenuInDispatcher(ctx);
  CorrectRecord& rec = Rec(ctx);
  Show(rec, {ComboBox9, Edit_ImpRot}, true);
  rec.SetVisible(LabeledEdit_OutMeter, false);
  ModelProfile& p = Prof(ctx);
  p.ModelName = QString::fromUtf8("ЖЛР-1.01  ");
  // Cleared after SetProf101, which may just have set flag 6.
  p.Set(6, false);
  p.Set(4, false);
}

void ShowHeatCtrls(shell::AppContext& ctx, bool show) {
  Show(Rec(ctx),
       {LabeledEdit_HvGc, Label_dHvGs, ComboBox_dHvGs, Label_dtHvGc, LabeledEdit_EsH, LabeledEdit_EsD,
        LabeledEdit_EsM, LabeledEdit_EsAl},
       show);
}

void ShowMassCtrls(shell::AppContext& ctx, bool show) {
  CorrectRecord& rec = Rec(ctx);
  // Hidden whatever show is, so a caller that wants these heat controls must call ShowHeatCtrls
  // afterwards.
  Show(rec, {LabeledEdit_HvGc, Label_dHvGs, ComboBox_dHvGs, Label_dtHvGc}, false);
  Show(rec, {Label_KgV, ComboBox_KgV, Label_TypeGas, ComboBox_TypeGas}, show);
}

}  // namespace params
