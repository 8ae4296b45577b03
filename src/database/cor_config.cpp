/*
 * Fills the corrector configurator window from the registry or from the corrector in hand, and
 * saves it back. PrepareEdCorBD sets the mode and identifier first, EdCorInit then fills the
 * controls, saveCorBD checks the link kind and hands over to SaveCorCfg, and EdCorClosed restores
 * the console selection. The sixteen link settings move between registry fields, LinkCfgState and
 * the controls by one shared index. In edit mode EdLinkCfg holds the values as loaded and
 * WrChangedLinkCfg writes the fields that differ from it; for a new corrector it is refilled from
 * the controls before the registry row is added.
 */
#include "cor_config.h"

#include "archives/paged/device_lists.h"
#include "archives/paged/page_file.h"
#include "cor_config_record.h"
#include "field_access.h"
#include "kinds.h"
#include "last_records.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "link_cfg.h"
#include "open_routines.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/field_decimals.h"
#include "params/model_profile.h"
#include "params/version_profile.h"
#include "queries.h"
#include "registry.h"
#include "registry_lists.h"
#include "shell/app_context.h"
#include "shell/check_list_model.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "shell/settings_record.h"
#include "table_set.h"
#include "walk_rows.h"
#include "write_request.h"

namespace database {
namespace {

using R = EdCorBDRecord;
using K = LinkControl::Kind;
// Applied both when a setting is read from the registry and when it is taken from its control, so
// WrChangedLinkCfg compares texts cut alike: a stored text of 40 characters does not count as
// changed just for its length.
constexpr int kLinkTextMax = 32;
// Must not exceed the size of R::FlagBoxes(), because FlagsToChecks indexes that list up to this
// bound.
constexpr int kFlagCount = 12;
constexpr int kWrBDDelayMs = 50;
constexpr quint8 kOpLinkCfg = 3;

R& Rec(shell::AppContext& ctx) { return ctx.Part<R>(); }

// The first 32 characters of the sixteen link settings of the registry row shown.
LinkCfg ReadLinkCfg(shell::AppContext& ctx) {
  LinkCfg cfg;
  for (int i = 0; i < kLinkCfgCount; ++i) cfg[i] = MeskField(ctx, kLinkCfgFirstField + i).left(kLinkTextMax);
  return cfg;
}

// The tables of a newly registered corrector, in the order they are made.
constexpr quint32 kNewCorTables[] = {kind::BookQ, kind::nHour, kind::nDay,  kind::nMon, kind::Alarm, kind::nChang,
                                     kind::nOper, kind::nSpec, kind::nMeas, kind::Ed,   kind::Em};

void SetCorLabels(shell::AppContext& ctx, const QString& org, const QString& tube, const QString& type,
                  const QString& serial) {
  R& r = Rec(ctx);
  r.SetText(R::Label_Org, QStringLiteral(u"предприятие: ") + org);
  r.SetText(R::Label_Tube, QStringLiteral(u"ветка      : ") + tube);
  r.SetText(R::Label_Type, QStringLiteral(u"корректор  : ") + type);
  r.SetText(R::Label_NumCor, QStringLiteral(u"сер.номер  : ") + serial);
}

// Mode 1: the selected registry row's corrector and its stored link settings.
bool InitEdit(shell::AppContext& ctx) {
  const QString serial = MeskField(ctx, mesk::kSerialNum);
  const QString type = MeskField(ctx, mesk::kTypeMesk);
  // Without a serial number or a type nothing is filled, and EdCorInit asks the window to close.
  if (serial.isEmpty() || type.isEmpty()) return false;
  SetCorLabels(ctx, MeskField(ctx, mesk::kNameOrg), MeskField(ctx, mesk::kNameTube), type, serial);
  // When SelCorBD answers false the link controls keep the defaults of Reset, and the window still
  // opens.
  if (SelCorBD(ctx, MeskField(ctx, mesk::kIdentif))) {
    RdEdLinkCfg(ctx);
    const LinkCfg& cfg = ctx.Part<LinkCfgState>().EdLinkCfg;
    for (int i = 0; i < kLinkCfgCount; ++i) ShowLinkValue(ctx, i, cfg[i]);
  }
  return true;
}

// Mode 0: the corrector in hand, as the parameters window shows it.
bool InitNew(shell::AppContext& ctx) {
  const params::CorrectRecord& cor = ctx.Part<params::CorrectRecord>();
  const QString serial = cor.Text(params::StaticText1);
  if (serial.isEmpty() || serial == QStringLiteral("X")) return false;
  params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  // Has to come before SetCorLabels, which shows ModelName; for other type codes the name already
  // in the profile is shown.
  if (QStringList{"r", "R", "s", "S"}.contains(params::DeviceTypeCode(ctx))) prof.ModelName = MeterTypePrefix(ctx);
  const QString org = cor.Text(params::LabeledEdit29);
  SetCorLabels(ctx, org, cor.Text(params::LabeledEdit28), prof.ModelName, serial);
  R& r = Rec(ctx);
  // A corrector reached by modem starts with the telephone link kind, the number dialled and the
  // port of the settings window; otherwise these three keep the defaults of Reset. LayoutByLine
  // runs later and opens the telephone panel from this text.
  if (cor.Visible(params::Label_ConnectModem)) {
    const auto& hooks = ctx.Part<CorConfigHooks>();
    r.SetText(R::ComboBox_Line, LinkKinds().last());
    r.SetText(R::LabeledEdit_TelCor, hooks.ManualModemNumber ? hooks.ManualModemNumber() : QString());
    r.SetText(R::ComboBox_nRS232, ctx.Part<shell::SettingsRecord>().Text(shell::SettingsRecord::ComboBox_nRS232));
  }
  r.SetText(R::LabeledEdit_adrOrg, org);
  return true;
}

// Each step depends on the one before: the control values are in EdLinkCfg before the row is
// added, and the tables are opened under the identifier that GetCorIdent gives afterwards. An
// empty identifier ends it with the row added but no tables opened and no write started.
void RegisterNew(shell::AppContext& ctx) {
  params::SetNewProtByFile(ctx, archives::DeviceStem(ctx));
  FormToEdLinkCfg(ctx);
  if (!AddCorMesk(ctx)) return;  // refused or not stored: no tables and no write
  const QString ident = archives::GetCorIdent(ctx);
  if (ident.isEmpty()) return;
  for (quint32 bit : kNewCorTables) OpenTabKind(ctx, bit, ident);
  // The last stored records are those of the corrector just registered.
  SelCorBD(ctx, ident);
  RdLastRecsBD(ctx);
  Tables(ctx).CloseTabMeskAll();
  // Deferred, so that SaveCorCfg can first refill the device list and saveCorBD can ask the window
  // to close.
  ctx.Defer([&ctx] { Timer_WrBD(ctx); }, kWrBDDelayMs);
}

}  // namespace

void RdCorLinkCfgBD(shell::AppContext& ctx) {
  // The range is tested in 64 bits before narrowing: 300 gives address 0, whereas a bare cast to
  // quint8 would turn it into 44.
  const qint64 adr = shell::TextToInt64Safe(MeskField(ctx, mesk::kArdMesk));
  ctx.Part<devlink::ClassicLink>().AdrCor = adr >= 0 && adr <= 255 ? quint8(adr) : 0;
  ctx.Part<LinkCfgState>().CorLinkCfg = ReadLinkCfg(ctx);
}

void RdEdLinkCfg(shell::AppContext& ctx) { ctx.Part<LinkCfgState>().EdLinkCfg = ReadLinkCfg(ctx); }

QString LinkControlValue(shell::AppContext& ctx, int i) {
  const LinkControl& c = R::LinkControlOf(i);
  if (c.kind == K::Flags) return ChecksToFlags(ctx);
  return Rec(ctx).Text(c.id).left(kLinkTextMax);
}

// The clamp can alter a stored value: for setting 7, limited to 300..10000, a stored "20000" shows
// as 10000. LinkControlValue then returns "10000", which differs from EdLinkCfg, so the next save
// writes it even if the user touched nothing.
void ShowLinkValue(shell::AppContext& ctx, int i, const QString& value) {
  const LinkControl& c = R::LinkControlOf(i);
  switch (c.kind) {
    case K::Flags: FlagsToChecks(ctx, value); break;
    case K::Spin: {
      const qint64 v = std::clamp<qint64>(shell::TextToInt64Safe(value), c.min, c.max);
      Rec(ctx).SetText(c.id, QString::number(v));
      break;
    }
    case K::Text: Rec(ctx).SetText(c.id, value); break;
  }
}

// Overwrites the values as loaded, after which WrChangedLinkCfg would find no difference; the edit
// path therefore does not call it.
void FormToEdLinkCfg(shell::AppContext& ctx) {
  LinkCfg& cfg = ctx.Part<LinkCfgState>().EdLinkCfg;
  for (int i = 0; i < kLinkCfgCount; ++i) cfg[i] = LinkControlValue(ctx, i);
}

QString ChecksToFlags(shell::AppContext& ctx) {
  QString flags;
  for (int box : R::FlagBoxes()) flags += shell::BoolToChar(Rec(ctx).Checked(box));
  return flags;
}

// Characters past the twelfth are ignored, and boxes past the end of a short text keep their
// state: "101" checks boxes 0 and 2, clears box 1 and leaves 3 to 11 as they were.
void FlagsToChecks(shell::AppContext& ctx, const QString& flags) {
  const QList<int>& boxes = R::FlagBoxes();
  for (int p = 0; p < std::min<qsizetype>(flags.size(), kFlagCount); ++p)
    Rec(ctx).SetChecked(boxes[p], flags[p] == u'1');
}

void WrChangedLinkCfg(shell::AppContext& ctx, const QString& ident) {
  // A copy, so the comparison base stays the same while fields are being written.
  const LinkCfg loaded = ctx.Part<LinkCfgState>().EdLinkCfg;
  for (int i = 0; i < kLinkCfgCount; ++i) {
    const QString now = LinkControlValue(ctx, i);
    if (now != loaded[i]) SetMeskField(ctx, ident, now, kLinkCfgFirstField + i);
  }
}

void LayoutByLine(shell::AppContext& ctx) {
  R& r = Rec(ctx);
  const bool phone = r.Text(R::ComboBox_Line) == LinkKinds().last();
  r.SetVisible(R::Panel_Teleph, phone);
  if (phone) r.SetLayout(570, 240);
  else r.SetLayout(475, 155);
}

void FillGasCombo(shell::AppContext& ctx) {
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(kind::Gas);
  QStringList names;
  OpenTabGas(ctx);
  k.Dat.Bind(&k.T);
  // If the gas table does not open, the combo box simply gets an empty list.
  if (k.T.Open()) {
    WalkRows(ctx, kind::Gas, [&] {
      const QString name = GetFieldBD(ctx, 10, gas::gNameGas);
      if (name != QStringLiteral("0")) names << name;
      return false;
    });
  }
  SelAllGas(ctx);  // the database window lists the gases again, without the placeholder
  Rec(ctx).SetItems(R::ComboBox_Gas, names);
}

// For example "AB-12-3" gives "AB-12", while "AB-12" and "AB", lacking a second "-", come back
// whole.
QString MeterTypePrefix(shell::AppContext& ctx) {
  const QString type = ctx.Part<params::CorrectRecord>().Text(params::ComboBox2);
  const qsizetype first = type.indexOf(u'-');
  const qsizetype second = first < 0 ? -1 : type.indexOf(u'-', first + 1);
  return second < 0 ? type : type.left(second);
}

// The identifier is fixed here, so a later change of the selected registry row does not redirect
// the save to another corrector. Mode 0 leaves the old EdCorId in place, and its save path does
// not read it.
void PrepareEdCorBD(shell::AppContext& ctx, quint8 mode) {
  CorConfigState& s = ctx.Part<CorConfigState>();
  s.EdCorMode = mode;
  if (mode == 1) s.EdCorId = DBText_kIdentif(ctx);
}

// Order matters: Reset clears what the last opening left, the gas list is filled before a stored
// gas name is shown, and LayoutByLine needs the link kind that InitEdit or InitNew has set. The
// result is true once the window is filled, whatever an immediate saveCorBD answers.
bool EdCorInit(shell::AppContext& ctx) {
  CorConfigState& s = ctx.Part<CorConfigState>();
  R& r = Rec(ctx);
  r.Reset();
  s.SavedConsoleIdx = ctx.Part<shell::CorCheckList>().ItemIndex();
  // Editing a newer-type registry row loads its pages; a new record keeps the corrector in hand.
  const bool newer = ctx.Part<params::ModelProfile>().NewCorFlag == 1 || (s.EdCorMode == 1 && LoadNewCorPages(ctx));
  r.SetVisible(R::chAlarmHour, newer);
  FillGasCombo(ctx);
  if (!(s.EdCorMode == 1 ? InitEdit(ctx) : InitNew(ctx))) {
    emit r.CloseRequested();
    return false;
  }
  SelAllMesk(ctx);
  LayoutByLine(ctx);
  if (s.PackImportMode) saveCorBD(ctx);
  return true;
}

// A refused link kind leaves the window open and nothing stored. The close request follows
// SaveCorCfg because the save still reads the controls.
bool saveCorBD(shell::AppContext& ctx) {
  if (!LinkKinds().contains(Rec(ctx).Text(R::ComboBox_Line))) {
    ctx.ui().Message(QStringLiteral(u"Не выбран \"Вид связи\"!!!"), shell::UiPort::Icon::Error);
    return false;
  }
  SaveCorCfg(ctx);
  emit Rec(ctx).CloseRequested();
  return true;
}

// The device list is refilled in both modes, even when RegisterNew gave up early.
void SaveCorCfg(shell::AppContext& ctx) {
  const CorConfigState& s = ctx.Part<CorConfigState>();
  if (s.EdCorMode == 1) {
    FindCorMesk(ctx, s.EdCorId);  // the last stored records are those of the corrector edited
    RdLastRecsBD(ctx);
    const auto& hooks = ctx.Part<CorConfigHooks>();
    if (hooks.ShowWrBD) hooks.ShowWrBD(kOpLinkCfg, s.EdCorId);
    else WrChangedLinkCfg(ctx, s.EdCorId);
  } else {
    RegisterNew(ctx);
  }
  FillCorCheckList(ctx);
}

void RefillPortList(shell::AppContext& ctx) { Rec(ctx).SetItems(R::ComboBox_nRS232, devlink::FillPortList(ctx)); }

// The selection is put back after the refresh, and it is the index EdCorInit saved before anything
// was filled.
void EdCorClosed(shell::AppContext& ctx) {
  shell::Call(ctx.Part<params::CorrectHooks>().RefreshAllBD);
  ctx.Part<shell::CorCheckList>().SetItemIndex(ctx.Part<CorConfigState>().SavedConsoleIdx);
}

}  // namespace database
