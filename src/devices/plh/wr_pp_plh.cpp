/*
 * Runs the PLH group write window on top of a WrPpRecord. Opening resets the record, reads the
 * saved choices, then fills it either from the subscriber lists or from the parameters window, and
 * closing saves the choices again. PlhHandMode in PlhState picks the source on opening, on closing
 * and whenever a field text is asked for, so it has to stay the same while the window is open. A
 * write passes a question and a check for empty fields before the ShowWrAutoPLH hook is called.
 */
#include "wr_pp_plh.h"

#include "archives/paged/exchange_state.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "plh_fields.h"
#include "plh_hooks.h"
#include "plh_meter_models.h"
#include "plh_state.h"
#include "reports/code_tables.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/str_routines.h"
#include "subscriber_list.h"
#include "wr_pp_record.h"
#include "wr_pp_settings.h"

namespace devices {

namespace {

using R = WrPpRecord;

// Output codes 0 to 5 are offered, so a code is also the row of its text in cbTypeOutM.
constexpr int kMeterOutputs = 6;

QString Cor(shell::AppContext& ctx, const char* name) {
  return ctx.Part<params::CorrectRecord>().Text(QString::fromLatin1(name));
}

// Hand mode takes the values the parameters window shows for the device in hand.
void CopyFromCorrect(shell::AppContext& ctx, WrPpRecord& rec) {
  // The left side names a control of the parameters window, the right side the field here that
  // receives its text.
  static const std::pair<const char*, R::Id> kCopies[] = {
      {"ComboBox2", R::cbTypeMeter}, {"cbTypeM", R::cbTypeOutM},       {"cbKimp", R::cbKimp},
      {"leQmax", R::leQmax},         {"leQmin", R::leQmin},            {"leQtrn", R::leQtrn},
      {"leQtrs", R::leQtrs},         {"leMeter", R::leMeter},          {"ComboBox_TypeR", R::cbTypeR},
      {"leIdentPLH", R::ePLH_rMark}, {"LabeledEdit29", R::ePLH_Manu},  {"LabeledEdit28", R::ePLH_Bran},
      {"leEIC", R::EIC},             {"leNumMeter", R::ePLH_NumMeter},
  };
  for (const auto& [from, to] : kCopies) rec.SetText(to, Cor(ctx, from));
  // Remembered because StartWrPpPLH sets cbTypeMeter from MeterTypePLH again after the meter
  // models are loaded.
  ctx.Part<PlhState>().MeterTypePLH = rec.Text(R::cbTypeMeter);
}

void ShowFileMode(WrPpRecord& rec) {
  for (R::Id shown : {R::pSetFile, R::pTop, R::rb_Physical, R::rb_Communal, R::leFlPhysical, R::sbPhysical,
                      R::leFlCommunal, R::sbCommunal, R::lePhysicalScan, R::sbPhysicalScan})
    rec.SetVisible(shown, true);
}

// pTop is not in this list, so the top panel stays as Reset left it, visible, in hand mode too.
void HideFileMode(WrPpRecord& rec) {
  for (R::Id hidden : {R::pSetFile, R::rb_Physical, R::rb_Communal, R::leFlPhysical, R::sbPhysical, R::leFlCommunal,
                       R::sbCommunal, R::lePhysicalScan, R::sbPhysicalScan})
    rec.SetVisible(hidden, false);
}

// The columns depend on the list kind. With nasList, street "Main", house "5" and flat "12" give
// "st.Main h. 5 ap. 12" in English, and a flat of "0" leaves the last part out. Otherwise column 4
// goes in front of the street, and street and house move to columns 5 and 6.
QString AddressOf(shell::AppContext& ctx, const shell::GridModel& grid, int row, bool nasList) {
  const auto cell = [&](int col) { return grid.Cell(col, row); };
  const QString street = params::LangText(ctx, "вул.", "ул.", "st.");
  const QString house = params::LangText(ctx, " буд. ", " д.", " h. ");
  if (!nasList) return cell(4) + street + cell(5) + house + cell(6);
  QString address = street + cell(4) + house + cell(5);
  if (cell(7) != u"0") address += params::LangText(ctx, " кв. ", " кв. ", " ap. ") + cell(7);
  return address;
}

// The same field sits in different columns of the two list kinds: fields 2 and 5 swap columns 2
// and 3, and field 9 is in column 9 or 10. A field number without a case gives an empty text.
QString FileFieldText(shell::AppContext& ctx, int field) {
  auto& rec = ctx.Part<WrPpRecord>();
  const shell::GridModel& grid = rec.SG_PP();
  const int row = grid.Row();
  const bool nas = ctx.Part<PlhState>().PlhNasList == 1;
  switch (field) {
    case 1: return grid.Cell(1, row);
    case 2: return grid.Cell(nas ? 3 : 2, row);
    case 3: return AddressOf(ctx, grid, row, nas);
    case 5: return grid.Cell(nas ? 2 : 3, row);
    case 9: return grid.Cell(nas ? 9 : 10, row);
  }
  return {};
}

QString HandFieldText(WrPpRecord& rec, int field) {
  switch (field) {
    case 1: return rec.Text(R::ePLH_rMark);
    case 2: return rec.Text(R::ePLH_Manu);
    case 3: return rec.Text(R::ePLH_Bran);
    case 5: return rec.Text(R::EIC);
    case 9: return rec.Text(R::ePLH_NumMeter);
  }
  return {};
}

}  // namespace

void StartWrPpPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  auto& st = ctx.Part<PlhState>();
  st.PlhFormOpen = 1;
  ctx.Part<archives::ExchWindowState>().ParEditorOpen = 1;
  const int lang = ctx.shell.LangUI;
  // Reset comes first because it wipes the texts, ticks and item lists that the steps below fill
  // in.
  rec.Reset(lang);
  const bool hand = st.PlhHandMode == 1;
  if (hand) {
    rec.SetText(R::lSerNum, params::LangText(ctx, "Серійний номер ПЛХ ", "Серийный номер ПЛХ ", "PLH serial number ") +
                                Cor(ctx, "StaticText1"));
    ReadWrPpSettings(ctx, rec, true);
    rec.SetVisible(R::pSetHand, true);
    HideFileMode(rec);
    CopyFromCorrect(ctx, rec);
  } else {
    // The settings are read before the lists, so the file names and the CSV separator already hold
    // their saved values when the loaders run.
    ReadWrPpSettings(ctx, rec, false);
    LoadListFilePLH(ctx, rec);
    LoadSubscribersPLH(ctx, rec);
    ShowFileMode(rec);
  }
  LoadMeterModelsPLH(ctx, rec);
  // MeterTypePLH was stored while the settings were read, and in hand mode once more by
  // CopyFromCorrect, so this line must stay behind both.
  rec.SetText(R::cbTypeMeter, st.MeterTypePLH);
  rec.SetText(R::meDataC, Cor(ctx, "meDataC"));
  rec.SetText(R::meHour, Cor(ctx, "meHour"));
  rec.ApplyLanguage(lang);
  QStringList outputs;
  for (int code = 0; code < kMeterOutputs; ++code) outputs << reports::PulseSensText(ctx, code);
  rec.SetItems(R::cbTypeOutM, outputs);
  // Has to follow the reading of the settings, which may have ticked chSetTM_IBM.
  ShowClockFieldsPLH(rec);
}

void CloseWrPpPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  auto& st = ctx.Part<PlhState>();
  ctx.Part<archives::ExchWindowState>().ParEditorOpen = 0;
  st.PlhFormOpen = 0;
  // The mode is looked up at closing time and decides which of the two settings files is written.
  WriteWrPpSettings(ctx, rec, st.PlhHandMode == 1);
}

// Both helpers return an empty text for a number they don't know, so such a field also comes back
// as "0".
QString FieldTextPLH(shell::AppContext& ctx, int field) {
  const QString text = ctx.Part<PlhState>().PlhHandMode == 1 ? HandFieldText(ctx.Part<WrPpRecord>(), field)
                                                             : FileFieldText(ctx, field);
  return text.isEmpty() ? QStringLiteral("0") : text;
}

void SetStateTextPLH(shell::AppContext& ctx, const QString& text, const QString& value) {
  // In these editions the call ends before the record is touched, so the old texts stay.
  const int edition = ctx.shell.ProgEdition;
  if (edition == 4 || edition == 5 || edition == 6 || edition == 8) return;
  auto& rec = ctx.Part<WrPpRecord>();
  rec.SetText(R::lCurSost, text);
  rec.SetText(R::lValue, value);
}

// A field holding only blanks counts as empty, but the values themselves are not checked: the "0"
// that Reset puts into leMeter passes.
bool CheckFieldsPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  static const std::pair<int, R::Id> kNeeded[] = {
      {4, R::cbTypeMeter}, {6, R::cbKimp},       {7, R::leQmax},  {8, R::leQmin},      {11, R::meContTm},
      {12, R::cbWinterSum}, {13, R::leQtrn},     {14, R::leQtrs}, {15, R::cbTypeOutM}, {16, R::leMeter},
  };
  for (const auto& [field, id] : kNeeded) {
    if (!shell::RemoveSpaces(rec.Text(id)).isEmpty()) continue;
    ctx.ui().Message(params::LangText(ctx, "Помилка даних: ", "Ошибка данных: ", "Data error: ") + u'"' +
                         PlhFieldName(field, ctx.shell.LangUI) + u'"',
                     shell::UiPort::Icon::Error);
    return false;
  }
  return true;
}

// A refused question or an empty field ends the call with nothing changed; the hook is reached
// only after both steps.
void WrPpStartPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  if (!ctx.ui().Confirm(params::LangText(ctx, "Дані PLH записати?", "Данные PLH записать?", "Write PLH data?"))) return;
  if (!CheckFieldsPLH(ctx, rec)) return;
  shell::Call(ctx.Part<PlhHooks>().ShowWrAutoPLH);
}

// Visibility is worked out from the tick at the time of the call, so this must be called again
// after chSetTM_IBM changes.
void ShowClockFieldsPLH(WrPpRecord& rec) {
  const bool manual = !rec.Checked(R::chSetTM_IBM);
  for (R::Id f : {R::lDataTime, R::meDataC, R::meHour}) rec.SetVisible(f, manual);
}

void OpenFileButtonPLH(shell::AppContext& ctx, WrPpRecord& rec, int button) {
  // A button other than sbPhysical and sbCommunal ends up at the meter file field.
  const R::Id field = button == R::sbPhysical ? R::leFlPhysical : button == R::sbCommunal ? R::leFlCommunal : R::leFlMeter;
  auto& choose = ctx.Part<PlhHooks>().ChooseCsvFile;
  if (!choose) return;
  const QString path = choose(ctx.Path(QStringLiteral("PLH_CSV\\")));
  // An empty path leaves the previous file name in place.
  if (!path.isEmpty()) rec.SetText(field, path);
}

void ShowPlhStopSec(shell::AppContext& ctx, int seconds) {
  // The countdown may go on after the window has closed; the flag keeps it from changing the
  // record then.
  if (ctx.Part<PlhState>().PlhFormOpen != 1) return;
  auto& rec = ctx.Part<WrPpRecord>();
  rec.SetText(R::lStopMod, QString::number(seconds));
  // At 0 the label is hidden, which removes the countdown after its last second.
  rec.SetVisible(R::lStopMod, seconds > 0);
}

}  // namespace devices
