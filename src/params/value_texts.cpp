/*
 * Translates between parameter codes and the texts shown for them. Decoders pick a row from a
 * table, and encoders search the same kind of list and pack the row number into a 4-byte field.
 * The table often depends on the protocol, the model or the program edition, so small selectors
 * make that choice for decoder and encoder alike. A text therefore has to be encoded under the
 * same profile and UI language in which it was shown.
 */
#include "value_texts.h"

#include <QStringList>

#include "correct_record.h"
#include "model_profile.h"
#include "param_state.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "units.h"
#include "value_lists.h"

namespace params {

namespace {
int Lang(shell::AppContext& ctx) { return ctx.shell.LangUI; }
const ModelProfile& Prof(shell::AppContext& ctx) { return ctx.Part<ModelProfile>(); }
bool NewProt(shell::AppContext& ctx) { return Prof(ctx).NewCorFlag == 1; }

// Only a short-list model on the older protocol gets the two-row list. SensorList looks at the
// model alone, so a short-list model on the new protocol combines four methods with the four-row
// sensor list.
const shell::Lang3Table& ComprList(shell::AppContext& ctx) {
  return NewProt(ctx) || !Prof(ctx).IsShortListModel() ? lists::ComprMethod4 : lists::ComprMethod2;
}
const shell::Lang3Table& SensorList(shell::AppContext& ctx) {
  return Prof(ctx).IsShortListModel() ? lists::SensorOff4 : lists::SensorOff8;
}
const shell::Lang3Table& BaudList(shell::AppContext& ctx) { return NewProt(ctx) ? lists::BaudNew : lists::BaudClassic; }
const shell::Lang3Table& MeterSizeList(shell::AppContext& ctx) {
  return Prof(ctx).Flag(8) ? lists::MeterSizeR : lists::MeterSize;
}

// The code goes into the first byte and the rest stay zero: code 7 gives 07 00 00 00. Even code
// 255 gives FF 00 00 00, so no code can be mistaken for BadValue.
QByteArray CodeField(int code) {
  QByteArray f(4, '\0');
  f[0] = char(code);
  return f;
}

// The code of the last entry equal to the text, both without blanks; -1 when none.
int LastMatch(const QStringList& entries, const QString& text) {
  const QString t = shell::RemoveSpaces(text);
  // The loop runs on after a hit, so a later duplicate replaces an earlier one.
  int found = -1;
  for (int i = 0; i < entries.size(); ++i)
    if (shell::RemoveSpaces(entries[i]) == t) found = i;
  return found;
}

// Without codes the position itself is the code. With codes, the vector needs an element for each
// entry, since it is indexed by the matching position.
QByteArray Encode(const QStringList& entries, const QString& text, const std::vector<int>& codes = {}) {
  const int i = LastMatch(entries, text);
  if (i < 0) return BadValue();
  return CodeField(codes.empty() ? i : codes[i]);
}
}  // namespace

QByteArray EncodeByList(const QStringList& entries, const QString& text) { return Encode(entries, text); }

// Any set bit under the mask selects row 0, the "on" text; EncOnOff reverses this order.
QString OnOffText(shell::AppContext& ctx, quint32 value, quint32 mask) {
  return shell::OnOffTexts.Text((value & mask) ? 0 : 1, Lang(ctx));
}

QString PulseWeightText(shell::AppContext& ctx, int code) {
  // A code outside the five rows reads as weight 1.
  if (code < 0 || code > 4) return QStringLiteral("1");
  const shell::Lang3Table& l = NewProt(ctx)       ? lists::PulseWeightNew
                     : Prof(ctx).IsJlr() ? lists::PulseWeightJlr
                                         : lists::PulseWeightClassic;
  return l.Text(code, Lang(ctx));
}

QString MsgLangText(shell::AppContext& ctx, int code) { return lists::MsgLang.Text(code, Lang(ctx)); }
QString PipeDNText(shell::AppContext& ctx, int code) { return lists::PipeDN.Text(code, Lang(ctx)); }
QString MeterSizeText(shell::AppContext& ctx, int code) { return MeterSizeList(ctx).Text(code, Lang(ctx)); }
QString SensorOffText(shell::AppContext& ctx, int code) { return SensorList(ctx).Text(code, Lang(ctx)); }

// Call this even when only the flag matters: it clears FixedKsjFlag and sets it again when the
// code is the last row. That is code 3 in the four-row list and code 1 in the two-row list.
QString ComprMethodText(shell::AppContext& ctx, int code) {
  ParamState& ps = ctx.Part<ParamState>();
  ps.FixedKsjFlag = 0;
  const shell::Lang3Table& l = ComprList(ctx);
  if (code == l.Rows() - 1) ps.FixedKsjFlag = 1;
  return l.Text(code, Lang(ctx));
}

// Edition 8 reads the code against seven modes, others against five, so code 0 means "turned off"
// in the first case and "write by change" in the second.
QString ArcWrModeText(shell::AppContext& ctx, int code) {
  return (ctx.shell.ProgEdition == 8 ? lists::ArcWrMode7 : lists::ArcWrMode5).Text(code, Lang(ctx));
}

QString ArcWrMode7Text(shell::AppContext& ctx, int code) { return lists::ArcWrMode7.Text(code, Lang(ctx)); }

QString InterfaceKindText(shell::AppContext& ctx, int code) {
  return lists::InterfaceKind.Text(code, Lang(ctx));
}

// Rows of the shared sensor-mode captions.
constexpr int kRowOpto = 6, kRowReed = 7, kRowOptoHF = 8;

QString PulseOutText(shell::AppContext& ctx, int code) {
  // Maps the code to the shared caption rows, where opto comes before reed: code 0 gives row 7,
  // code 1 row 6 and code 2 row 8.
  const int rows[] = {kRowReed, kRowOpto, kRowOptoHF};
  return code >= 0 && code <= 2 ? shell::SensorModeCaps.Text(rows[code], Lang(ctx)) : QString();
}

QString PulseInputText(shell::AppContext& ctx, int code) {
  // On this model the code is the caption row itself, limited to 0 to 5.
  if (Prof(ctx).IsJlr()) return code >= 0 && code <= 5 ? shell::SensorModeCaps.Text(code, Lang(ctx)) : QString();
  // The low two bits are decoded as for the output, so a value of 3 gives an empty text.
  if (NewProt(ctx)) return PulseOutText(ctx, code & 3);
  return shell::SensorModeCaps.Text((code & 1) ? kRowOpto : kRowReed, Lang(ctx));
}

QString BaudText(shell::AppContext& ctx, int code) { return BaudList(ctx).Text(code, Lang(ctx)); }

QString GasTextByCode(shell::AppContext& ctx, int code) {
  return lists::Gas.Text(code >= 0 && code <= 5 ? code : 0, Lang(ctx));
}

// Unlike the encoders, this compares the text exactly, blanks included, takes the first match and
// falls back to natural gas, code 0.
int GasCodeOfText(shell::AppContext& ctx, const QString& text) {
  const int i = ListTexts(lists::Gas, Lang(ctx)).indexOf(text);
  return i < 0 ? 0 : i;
}

// The combo box counts only while it is visible; when it is hidden the gas is taken as natural.
QString GasTypeText(shell::AppContext& ctx) {
  const CorrectRecord& rec = ctx.Part<CorrectRecord>();
  return rec.Visible(ComboBox_TypeGas) ? rec.Text(ComboBox_TypeGas) : GasTextByCode(ctx, 0);
}

QString MassModeText(shell::AppContext& ctx, quint8 cfg) {
  return lists::MassMode.Text((cfg & 0x02) ? 1 : 0, Lang(ctx));
}

QString EnergyUnitByCfg(shell::AppContext& ctx, quint8 cfg) {
  return lists::HeatUnit.Text((cfg & 0x10) ? 1 : 0, Lang(ctx));
}

QByteArray BadValue() { return QByteArray(4, char(0xFF)); }
bool IsBadValue(const QByteArray& field) { return field == BadValue(); }

QByteArray EncComprMethod(shell::AppContext& ctx, const QString& t) {
  return Encode(ListTexts(ComprList(ctx), Lang(ctx)), t);
}
QByteArray EncOnOff(shell::AppContext& ctx, const QString& t) {
  // The "on" text stands first in the table but has code 1, so the positions 0 and 1 are mapped to
  // 1 and 0.
  return Encode({shell::OnOffTexts.Text(0, Lang(ctx)), shell::OnOffTexts.Text(1, Lang(ctx))}, t, {1, 0});
}
QByteArray EncArcWrMode5(shell::AppContext& ctx, const QString& t) {
  return Encode(ListTexts(lists::ArcWrMode5, Lang(ctx)), t);
}
QByteArray EncArcWrMode(shell::AppContext& ctx, const QString& t) {
  return Encode(ListTexts(lists::ArcWrMode7, Lang(ctx)), t);
}
// The entries are listed against the order of the caption rows: kgf/cm2 gets code 0 and MPa code
// 1.
QByteArray EncPressUnit(shell::AppContext& ctx, const QString& t) {
  return Encode({UnitCaption(ctx, 1), UnitCaption(ctx, 0)}, t);
}
QByteArray EncSensorOff(shell::AppContext& ctx, const QString& t) {
  return Encode(ListTexts(SensorList(ctx), Lang(ctx)), t);
}
QByteArray EncPulseWeight(shell::AppContext& ctx, const QString& t) {
  return Encode(ListTexts(NewProt(ctx) ? lists::PulseWeightNew : lists::PulseWeightClassic, Lang(ctx)), t);
}
QByteArray EncPipeDN(shell::AppContext& ctx, const QString& t) {
  return Encode(ListTexts(lists::PipeDN, Lang(ctx)), t);
}
QByteArray EncMeterSize(shell::AppContext& ctx, const QString& t) {
  return Encode(ListTexts(MeterSizeList(ctx), Lang(ctx)), t);
}
QByteArray EncBaud(shell::AppContext& ctx, const QString& t) { return Encode(ListTexts(BaudList(ctx), Lang(ctx)), t); }
// Returns the row, 0 or 1, not the 0x02 bit that MassModeText tests.
QByteArray EncMassMode(shell::AppContext& ctx, const QString& t) {
  return Encode(ListTexts(lists::MassMode, Lang(ctx)), t);
}
// Here too the result is the row: GJ gives 1, while EnergyUnitByCfg tests bit 0x10.
QByteArray EncEnergyUnit(shell::AppContext& ctx, const QString& t) {
  return Encode(ListTexts(lists::HeatUnit, Lang(ctx)), t);
}

}  // namespace params
