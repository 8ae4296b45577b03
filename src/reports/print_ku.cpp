/*
 * Drives the report window: prepares its controls, answers its menu and options, starts report
 * runs and saves the preview text. ShowPrint_ku notes who opened the window, and PrintKuInit uses
 * that to position the database view. Menu items lead through RunReport to ShowWaitPr, where the
 * run goes either to the database or to the archive branch. State is shared through the window
 * record, ReportState and the shell, and optional features are hooks that may be unset.
 * PrintKuClose clears the run flags and stores the options.
 */
#include "print_ku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "archives/paged/arc_grid_setup.h"
#include "archives/paged/device_lists.h"
#include "archives/paged/page_hooks.h"
#include "bd_report_start.h"
#include "database/queries.h"
#include "page_geom.h"
#include "page_setup.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "params/model_profile.h"
#include "platform/printer_port.h"
#include "polling/charg_record.h"
#include "polling/console_hooks.h"
#include "polling/group_index.h"
#include "printer_setup.h"
#include "report_hooks.h"
#include "report_options_file.h"
#include "report_run.h"
#include "report_state.h"
#include "wait_pr.h"
#include "report_texts.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/check_list_model.h"
#include "shell/dates.h"
#include "shell/form_modes.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "shell/work_files.h"

namespace reports {
namespace {

using R = PrintKuRecord;

// These editions close the database tables before a mode 1 run and have the special table rule in
// RunReport.
bool IsDbEdition(quint8 ed) { return ed == 1 || ed == 2 || ed == 7; }

// A window counts as available when an opener is registered under its name.
bool Opener(shell::AppContext& ctx, const char* name) {
  return ctx.Part<shell::MainHooks>().FormOpeners.contains(QString::fromLatin1(name));
}

// The identifier of the selected item of the console's device list: its last 10 characters
// without blanks; empty without a selection.
QString SelectedCorId(shell::AppContext& ctx) {
  const auto& list = ctx.Part<shell::CorCheckList>();
  if (list.ItemIndex() < 0) return {};
  // The last ten characters may include filling blanks: an item ending in four blanks and 123456
  // gives 123456.
  return shell::RemoveSpaces(list.Item(list.ItemIndex()).right(10));
}

// The tool tips of the database selection fields by the hints switch: each names what its
// field selects, by the caption of its box.
void SetPrintKuHints(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const bool on = ctx.Part<polling::ConsoleState>().HintsOn;
  const std::pair<R::Id, R::Id> fields[] = {
      {R::ComboBox_Group, R::RadioButton_Group}, {R::ComboBox_TypeMesk, R::CheckBox_TypeMesk},
      {R::Edit_SerNum, R::CheckBox_SerNum},      {R::Edit_Org, R::CheckBox_Org},
      {R::Edit_Tel, R::CheckBox_TelOrg},         {R::ComboBox_TypeQuest, R::CheckBox_TypeQuest}};
  // With hints off the texts are emptied, so a switch made since the last opening takes effect
  // here.
  for (const auto& [field, box] : fields) rec.SetHint(field, on ? rec.Caption(box) : QString());
}

void EnergyUnits(shell::AppContext& ctx) {
  const int lang = ctx.shell.LangUI;
  // Language 1 is Ukrainian and 3 English; any other value falls back to Russian.
  const auto pick = [lang](const char* ua, const char* ru, const char* en) {
    return QString::fromUtf8(lang == 1 ? ua : lang == 3 ? en : ru);
  };
  R& rec = ctx.Part<R>();
  rec.SetItems(R::dimen_Es, {pick("Гкал", "Гкал", "Gcal"), pick("кВт*год", "кВт*час", "kwh"), pick("МДж", "МДж", "MJ")});
  // UnitIdx counts from 1 and the list from 0, so 3 selects item 2. A value outside 1 to 3 shows
  // the first unit without changing UnitIdx itself.
  rec.SetItemIndex(R::dimen_Es, ctx.shell.UnitIdx >= 1 && ctx.shell.UnitIdx <= 3 ? ctx.shell.UnitIdx - 1 : 0);
}

void ApplyEditionRules(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const quint8 ed = ctx.shell.ProgEdition;
  // The box is unticked as well as hidden, because ShowWaitPr looks only at the tick and would
  // otherwise start a database run.
  const auto hidePrintBD = [&rec] {
    rec.SetVisible(R::CheckBox_PrintBD, false);
    rec.SetChecked(R::CheckBox_PrintBD, false);
  };
  if (ed == 0) {
    hidePrintBD();
    rec.SetVisible(R::putStat, false);
  }
  if (ed == 3 || ed == 5 || ed == 6) {
    for (R::Id id : {R::CheckBox1, R::CheckBox_ShortAl, R::chItogVmVstd, R::CheckBox_Es, R::dimen_Es, R::CheckBox_PrVstd})
      rec.SetVisible(id, false);
    hidePrintBD();
    rec.SetVisible(R::putStat, false);
  }
  // The totals, short alarm and first option boxes lose their ticks too, so saved options cannot
  // switch on something the user no longer sees.
  if (ed == 5 || ed == 6) {
    for (R::Id id : {R::chItogVmVstd, R::CheckBox_ShortAl, R::CheckBox1}) rec.SetChecked(id, false);
    rec.SetVisible(R::RadioButton2, false);
    rec.SetVisible(R::CheckBox_Parameter, false);
  }
  // Database reports need both the database and the hook that prepares them; if one is absent the
  // choice disappears.
  if (ctx.shell.BDEnabled == 0 || !ctx.Part<ReportHooks>().PrepareBdReport) {
    hidePrintBD();
    rec.SetVisible(R::putStat, false);
  }
  // Edition 2 reports from the database only, so the box is ticked and locked. This rule stands
  // last because it depends on the box still being visible after the ones above.
  if (ed == 2 && rec.Visible(R::CheckBox_PrintBD)) {
    rec.SetChecked(R::CheckBox_PrintBD, true);
    rec.SetEnabled(R::CheckBox_PrintBD, false);
  }
}

void SelectConsoleGroup(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const int item = ctx.Part<polling::ChargRecord>().CheckListBox_ChGroup.ItemIndex();
  // Without a selected group the radio buttons keep their state.
  if (item < 0) return;
  rec.SetRadio(R::RadioButton_Group);
  rec.SetRadio(R::RadioButton_StatD);
  rec.SetText(R::ComboBox_Group, polling::GrNameOfItem(ctx, item));
}

void SelectConsoleDevice(shell::AppContext& ctx) {
  const QString id = SelectedCorId(ctx);
  if (!id.isEmpty()) database::FindCorMesk(ctx, id);
}

// The database view positioned by the opener.
void PositionDbView(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const auto refreshAll = [&ctx] { shell::Call(ctx.Part<params::CorrectHooks>().RefreshAllBD); };
  // The opener's kind decides the selection: 0 takes the corrector in the parameter window, 1 the
  // console's device, 3 its group, and 4 the group and then the device. Other kinds select
  // nothing.
  switch (ctx.Part<ReportState>().RepCallerKind) {
    case 0: {
      const QString number = ctx.Part<params::CorrectRecord>().Text(params::StaticText1);
      // A number shorter than six characters is not searched for; the whole view is refreshed
      // instead. If a full number is not found, the database box is unticked so that the report
      // uses the read archives.
      if (number.size() >= 6) {
        if (!database::SelCorBD(ctx, archives::GetCorIdent(ctx))) rec.SetChecked(R::CheckBox_PrintBD, false);
      } else {
        refreshAll();
      }
      break;
    }
    case 1:
      rec.SetRadio(R::RadioButton_Cor);
      SelectConsoleDevice(ctx);
      break;
    case 3:
      refreshAll();
      SelectConsoleGroup(ctx);
      break;
    case 4:
      // The refresh comes before the selections so that they are made on the renewed view.
      refreshAll();
      SelectConsoleGroup(ctx);
      SelectConsoleDevice(ctx);
      break;
    default: break;
  }
  if (ctx.Part<ReportHooks>().PrepareBdReport) rec.SetVisible(R::CheckBox_PrintBD, true);
  // The registry labels show the row the opener left, as they do after every selection.
  shell::Call(ctx.Part<ReportHooks>().ShowPrintKuCorRow);
  shell::Call(ctx.Part<shell::MainHooks>().CloseTabMeskAll);
  QStringList groups;
  const int count = ctx.Part<polling::ChargRecord>().CheckListBox_ChGroup.Count();
  // The group names are added in the console's order, so an index means the same group in both
  // lists.
  for (int i = 0; i < count; ++i) groups << polling::GrNameOfItem(ctx, i);
  rec.SetItems(R::ComboBox_Group, groups);
}

// An item is enabled only when its hook or window exists. PrintKuMenu calls the same hooks, so a
// new item needs an entry in both places.
void EnableMenuItems(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const auto& h = ctx.Part<ReportHooks>();
  const auto& cor = ctx.Part<params::CorrectHooks>();
  const bool waitPr = Opener(ctx, "TWaitPr");
  for (R::Id run : {R::N2, R::N6, R::N5}) rec.SetEnabled(run, waitPr);
  rec.SetEnabled(R::N4, Opener(ctx, "TPagePrint"));
  rec.SetEnabled(R::N12, bool(h.OpenCorChartOfSel));
  rec.SetEnabled(R::N13, bool(h.ShowMakeGrafGr));
  rec.SetEnabled(R::putStat, bool(h.ShowPutStat));
  rec.SetEnabled(R::fExcel_csv, bool(h.ShowCSV));
  // The alarm item follows the edition here in the same way as in PrintKuMenu; the two choices
  // must agree.
  rec.SetEnabled(R::cAlarm, ctx.shell.ProgEdition == 3 ? bool(cor.ShowHhs_PLH) : bool(cor.ShowHhs_cr));
  for (R::Id help : {R::N11, R::HelpBD}) rec.SetEnabled(help, bool(cor.OpenHelp));
}

void RunReport(shell::AppContext& ctx, quint8 mode) {
  R& rec = ctx.Part<R>();
  const quint8 ed = ctx.shell.ProgEdition;
  // The question is asked only in mode 1, for the listed editions, when energy is wanted but the
  // model's flag 2 is not set. It stands before all other steps, so a refusal leaves everything
  // unchanged.
  if (mode == 1 && (ed == 0 || ed == 3 || ed == 4 || ed == 5 || ed == 6 || ed == 8 || ed == 9) &&
      rec.Checked(R::CheckBox_Es) && !ctx.Part<params::ModelProfile>().Flag(2) &&
      !ctx.ui().Confirm(shell::ReportCaps.Text(26, ctx.shell.LangUI)))
    return;
  if (IsDbEdition(ed)) {
    // The special table is switched off when the daily statistics button and a whole group are
    // chosen together.
    if (rec.Checked(R::RadioButton_StatD) && rec.Checked(R::RadioButton_Group)) rec.SetChecked(R::cbSpecTab, false);
    if (mode == 1) shell::Call(ctx.Part<ReportHooks>().CloseAllBD);
  }
  // The page setup has to be current before the run starts, as the report is laid out by it.
  ReadOrWritePageSetup(ctx);
  ctx.Part<ReportState>().RepCsvOpen = 0;
  ShowWaitPr(ctx, mode);
}

void PrinterSetup(shell::AppContext& ctx) {
  ReadOrWritePageSetup(ctx);
  auto& access = ctx.Part<platform::PrinterAccess>();
  // Without a printer port, a dialog or an installed printer the command ends quietly here.
  if (!access.printer || !access.dialogs || !CheckPrinters(ctx)) return;
  PrnPageGeom& g = ctx.Part<PageSetupState>().geom;
  const auto chosen = access.dialogs->AskPrinter(access.printer->PrinterNames(), access.printer->SelectedPrinter());
  // Cancelling the dialog leaves the selected printer and the saved name as they were.
  if (!chosen) return;
  access.printer->SelectPrinter(*chosen);
  // Names are compared without blanks, so a difference in spacing alone does not count as another
  // printer. For a truly different one the saved name is cleared before the page is fitted.
  if (shell::RemoveSpaces(*chosen) != shell::RemoveSpaces(g.PrinterName)) g.PrinterName.clear();
  FitPagePrinter(ctx);
}

void ExportCsv(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const int lang = ctx.shell.LangUI;
  // The export needs a definite source: a selected corrector or a named group. Each check ends
  // with its own message before the page setup is touched.
  if (rec.Checked(R::RadioButton_Cor) && rec.Text(R::DBText_IdCor).isEmpty()) {
    ctx.ui().Message(shell::ReportCaps.Text(28, lang), shell::UiPort::Icon::Error);
    return;
  }
  if (rec.Checked(R::RadioButton_Group) && rec.Text(R::ComboBox_Group).isEmpty()) {
    ctx.ui().Message(shell::ReportCaps.Text(29, lang), shell::UiPort::Icon::Error);
    return;
  }
  ReadOrWritePageSetup(ctx);
  shell::Call(ctx.Part<ReportHooks>().ShowCSV);
}

void StepWindow(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const int lang = ctx.shell.LangUI;
  // The old state is read before it is changed, since the two panels and the caption all depend on
  // it. If the panel was shown it is hidden and caption 25 appears; otherwise it returns with
  // caption 9.
  const bool shown = rec.Visible(R::Panel_Report);
  rec.SetVisible(R::Panel_Report, !shown);
  // The database panel comes back only if its box is ticked.
  rec.SetVisible(R::Panel_PrintBD, !shown && rec.Checked(R::CheckBox_PrintBD));
  rec.SetCaption(R::stepWin, shell::ReportCaps.Text(shown ? 25 : 9, lang));
}

// The saved name: the extension replaced by ".txt", or ".txt" appended.
QString TxtName(const QString& chosen) {
  const QFileInfo info(chosen);
  if (info.suffix().isEmpty()) return chosen + QStringLiteral(".txt");
  // Only the last extension is replaced and its dot is kept: for day.csv the first 7 - 3 = 4
  // characters, "day.", are followed by txt. A name like a.b.csv becomes a.b.txt.
  return chosen.left(chosen.size() - info.suffix().size()) + QStringLiteral("txt");
}

}  // namespace

void ShowPrint_ku(shell::AppContext& ctx, quint8 kind) {
  // The kind is stored before the window opens because PositionDbView reads it during the window's
  // setup.
  ctx.Part<ReportState>().RepCallerKind = kind;
  ctx.ui().OpenWindow(QStringLiteral("TPrint_ku"), kind);
}

// Starts a run in the given mode. The stop flag and the totals are cleared first, so that neither
// a stop nor sums from the previous run carry over.
void ShowWaitPr(shell::AppContext& ctx, quint8 mode) {
  ReportState& r = ctx.Part<ReportState>();
  const R& rec = ctx.Part<R>();
  const auto& h = ctx.Part<ReportHooks>();
  r.RepStopFlag = 0;
  // The choice is copied from the box at the start, so the flag describes this run; PrintKuClose
  // clears it again.
  r.BdReportFlag = rec.Checked(R::CheckBox_PrintBD) ? 1 : 0;
  ctx.shell.ReportPrintFlag = 1;
  shell::Call(h.ClearRepTotals);
  ctx.Part<shell::FormModes>().ModeWaitPr = mode;
  // The database branch also needs its hook and returns at once, so the steps below belong to
  // archive reports only.
  if (r.BdReportFlag && h.PrepareBdReport) {
    StartBdReport(ctx, mode);
    return;
  }
  // When the report cannot begin, no waiting window is opened.
  if (!BeginReport(ctx, mode)) return;
  OpenWaitPr(ctx, mode);
  shell::Call(ctx.Part<shell::MainHooks>().CloseArcTabsBD);
}

void SetPrintKuCaptions(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const int lang = ctx.shell.LangUI;
  // Each pair joins a control to its row of the caption table. The pickers share the row of their
  // label, and the unit list shares that of the energy box.
  const std::pair<R::Id, int> rows[] = {
      {R::N1, 0},           {R::N3, 1},           {R::N4, 2},          {R::N6, 3},
      {R::N5, 4},           {R::N2, 5},           {R::help, 6},        {R::cAlarm, 7},
      {R::hPO, 8},          {R::stepWin, 9},      {R::N8, 10},         {R::RadioButton2, 11},
      {R::RadioButton1, 12}, {R::RadioButton6, 13}, {R::RadioButton8, 14}, {R::RadioButton7, 15},
      {R::RadioButton3, 16}, {R::RadioButton5, 17}, {R::RadioButton4, 18}, {R::CheckBox_Parameter, 19},
      {R::CheckBox1, 20},   {R::CheckBox_Es, 21},  {R::CheckBox_ShortAl, 22}, {R::chItogVmVstd, 23},
      {R::CheckBox_PrVstd, 24}, {R::TPrint_ku, 34}, {R::Label1, 35},    {R::DatePickerBeg, 35},
      {R::TimePickerBeg, 35}, {R::Label2, 36},    {R::DatePickerEnd, 36}, {R::TimePickerEnd, 36},
      {R::dimen_Es, 21},
  };
  for (const auto& [id, row] : rows) rec.SetCaption(id, shell::ReportCaps.Text(row, lang));
  // The loop gives the button the caption for a visible panel; a folded panel needs the other one,
  // as in StepWindow.
  if (!rec.Visible(R::Panel_Report)) rec.SetCaption(R::stepWin, shell::ReportCaps.Text(25, lang));
}

// The order matters here: the unit is read before the unit list is built, the saved options before
// the edition rules that override them, and the panels are set after everything that can change
// the database box.
void PrintKuInit(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  // The timer is stopped first so that the setup is not started again by its next tick.
  rec.SetEnabled(R::Timer_Init, false);
  rec.SetRadio(R::RadioButton2);
  ctx.Part<ReportState>().RepCsvOpen = 0;
  const QString today = shell::DateToText(ctx.shell, ctx.clock().Now().date());
  // Only empty fields are filled, so dates and times already entered survive a second opening.
  for (R::Id picker : {R::DatePickerBeg, R::DatePickerEnd})
    if (rec.Text(picker).isEmpty()) rec.SetText(picker, today);
  const QString midnight = QStringLiteral("00") + ctx.shell.TimeSep + QStringLiteral("00");
  for (R::Id picker : {R::TimePickerBeg, R::TimePickerEnd})
    if (rec.Text(picker).isEmpty()) rec.SetText(picker, midnight);
  SetPrintKuCaptions(ctx);
  shell::ReadUnitIdx(ctx);
  EnergyUnits(ctx);
  SetPrintKuHints(ctx);
  ReadReportOptions(ctx);
  ApplyEditionRules(ctx);
  // The view is positioned only with the database on; otherwise the group list and the selections
  // are left alone.
  if (ctx.shell.BDEnabled) PositionDbView(ctx);
  // Both tick and visibility are asked for, since a hidden box must not bring up the panel. The
  // chart button then follows the panel.
  rec.SetVisible(R::Panel_PrintBD, rec.Checked(R::CheckBox_PrintBD) && rec.Visible(R::CheckBox_PrintBD));
  rec.SetVisible(R::prGraf, rec.Visible(R::Panel_PrintBD));
  EnableMenuItems(ctx);
}

void PrintKuMenu(shell::AppContext& ctx, PrintKuRecord::Id item) {
  const auto& h = ctx.Part<ReportHooks>();
  const auto& cor = ctx.Part<params::CorrectHooks>();
  switch (item) {
    // The three report items differ only in the mode number they pass on.
    case R::N2: RunReport(ctx, 1); break;
    case R::N6: RunReport(ctx, 2); break;
    case R::N5: RunReport(ctx, 3); break;
    case R::N3: PrinterSetup(ctx); break;
    case R::N4:
      ReadOrWritePageSetup(ctx);
      ctx.ui().OpenWindow(QStringLiteral("TPagePrint"), 0);
      break;
    case R::fExcel_csv: ExportCsv(ctx); break;
    case R::N12: shell::Call(h.OpenCorChartOfSel); break;
    case R::N13: shell::Call(h.ShowMakeGrafGr); break;
    case R::putStat: shell::Call(h.ShowPutStat); break;
    // Edition 3 has its own alarm window.
    case R::cAlarm: shell::Call(ctx.shell.ProgEdition == 3 ? cor.ShowHhs_PLH : cor.ShowHhs_cr); break;
    case R::hPO: ctx.ui().OpenWindow(QStringLiteral("TAboutForm"), 0); break;
    case R::N11: shell::Call(cor.OpenHelp, ctx.Path(QStringLiteral("Tavo.hlp"))); break;
    case R::HelpBD: shell::Call(cor.OpenHelp, ctx.Path(QStringLiteral("BD.hlp"))); break;
    case R::stepWin: StepWindow(ctx); break;
    case R::N8:
      // The report files are cleared before the window is asked to close.
      ClearReportFiles(ctx);
      emit ctx.Part<R>().CloseRequested();
      break;
    default: break;
  }
}

void PrintKuOptionClick(shell::AppContext& ctx, PrintKuRecord::Id control) {
  R& rec = ctx.Part<R>();
  const auto& h = ctx.Part<ReportHooks>();
  // This runs before the switch because most cases there return. A control outside the radio
  // groups passes through unchanged.
  for (const auto& group : PrintKuRadioGroups())
    if (group.contains(control)) rec.SetRadio(control);
  switch (control) {
    case R::RadioButton2:
    // Both buttons ask for view 0, the two below for view 1.
    case R::RadioButton1: shell::Call(h.SetRepPeriodView, 0); return;
    case R::RadioButton6:
    case R::RadioButton8: shell::Call(h.SetRepPeriodView, 1); return;
    case R::CheckBox_PrintBD: {
      const bool on = rec.Checked(R::CheckBox_PrintBD);
      rec.SetVisible(R::prGraf, on);
      rec.SetVisible(R::Panel_PrintBD, on);
      // Leaving the database mode returns to the plain report, as the other kinds in that group
      // belong to the database panel.
      if (!on) rec.SetRadio(R::RadioButton_Report);
      shell::Call(h.SetPrintKuBdView);
      return;
    }
    case R::CheckBox_TypeMesk:
    case R::CheckBox_SerNum:
    case R::CheckBox_Org:
    case R::CheckBox_TelOrg:
    case R::CheckBox_Owner:
    case R::CheckBox_TelCor:
      // Ticking a filter changes both the fields and the list, so the view is set before the list
      // is selected again; typing in a field needs only the new selection.
      shell::Call(h.SetPrintKuBdView);
      shell::Call(h.SelCorListBD);
      return;
    case R::ComboBox_TypeMesk:
    case R::Edit_SerNum:
    case R::Edit_Org:
    case R::Edit_Tel:
    case R::Edit_Owner:
    case R::Edit_TelCor: shell::Call(h.SelCorListBD); return;
    case R::dimen_Es: {
      const int index = rec.ItemIndex(R::dimen_Es);
      // List item 0 becomes unit 1 and item 2 becomes unit 3. With no selection the index is
      // negative and the unit stays as it is.
      if (index >= 0 && index <= 2) ctx.shell.UnitIdx = quint8(index + 1);
      return;
    }
    default: break;
  }
  const QList<R::Id> dbView = {R::ComboBox_Group, R::ComboBox_TypeQuest, R::CheckBox_TypeQuest, R::CheckBox_DataQuest};
  bool dbRadio = dbView.contains(control);
  // The first two radio groups are left out; a button of a later one refreshes the database view.
  for (const auto& group : PrintKuRadioGroups().mid(2))
    if (group.contains(control)) dbRadio = true;
  if (dbRadio) shell::Call(h.SetPrintKuBdView);
}

// Writes the preview lines to a text file picked by the user. Nothing happens with an empty
// preview, without the file dialog hook or after a cancel.
void SavePreview(shell::AppContext& ctx) {
  const QStringList lines = ctx.Part<R>().RichEdit1Lines.Lines();
  const auto& ask = ctx.Part<ReportHooks>().AskSaveFile;
  if (lines.isEmpty() || !ask) return;
  const QString folder = ctx.Path(QStringLiteral("Text"));
  // The folder is created beforehand so that the dialog can start in it.
  QDir().mkpath(folder);
  const QString chosen = ask({QStringLiteral(u"Файл в формате (*.txt)|*.txt"), folder, {}});
  if (chosen.isEmpty()) return;
  const QString name = TxtName(chosen);
  // The question is about the final name, since TxtName may have turned the chosen one into that
  // of another existing file.
  if (QFile::exists(name) && !ctx.ui().Confirm(OverwriteQuestion(ctx, name))) return;
  if (!shell::WriteTextLines(name, lines)) {
    ctx.ui().Message(FileWriteError(ctx, name), shell::UiPort::Icon::Error);
    return;
  }
  ctx.ui().Message(FileRecordedMessage(ctx, name), shell::UiPort::Icon::Info);
}

void PrintKuShow(shell::AppContext& ctx) { ctx.Part<ReportState>().ReportWindowOpen = 1; }

// Undoes what the window and its runs set, then restores the grids for the edition and saves the
// options.
void PrintKuClose(shell::AppContext& ctx) {
  ReportState& r = ctx.Part<ReportState>();
  r.ReportWindowOpen = 0;
  r.BdReportFlag = 0;
  ctx.shell.ReportPrintFlag = 0;
  const quint8 ed = ctx.shell.ProgEdition;
  const auto& h = ctx.Part<ReportHooks>();
  if (ed == 1 || ed == 2) {
    shell::Call(h.CloseAllBD);
    // The console's selected device is looked up again after the tables are closed, and its tabs
    // are shown only when there is a selection and the database is on.
    const QString id = SelectedCorId(ctx);
    if (!id.isEmpty() && ctx.shell.BDEnabled) {
      database::FindCorMeskClose(ctx, id);
      shell::Call(h.ShowCorTabsBD);
    }
  }
  if (ed == 3 || ed == 5) {
    auto& cor = ctx.Part<params::CorrectRecord>();
    // The archive grids get fixed column counts back for these editions: 25 for the hourly, daily
    // and monthly ones, fewer for the rest.
    for (const char* grid : {"StringGrid6", "StringGrid1", "StringGrid3"}) cor.Grid(QString::fromLatin1(grid)).SetColCount(25);
    cor.Grid(QStringLiteral("StringGrid5")).SetColCount(14);
    cor.Grid(QStringLiteral("StringGrid2")).SetColCount(8);
    for (const char* grid : {"StringGrid4", "strGr_AlHour"}) cor.Grid(QString::fromLatin1(grid)).SetColCount(17);
  }
  // Widths and headings are set after the column counts, so they apply to the final columns.
  if (ed == 3) shell::Call(ctx.Part<archives::PageHooks>().SetArcColWidths);
  if (ed == 5) archives::SetNewCArcHeadsVol(ctx);
  if (ed == 8 || ed == 9) archives::SetNewCArcHeads(ctx);
  // Options and unit are stored at each closing; ReadReportOptions and ReadUnitIdx fetch them when
  // the window is prepared again.
  WriteReportOptions(ctx);
  shell::WriteUnitIdx(ctx);
}

}  // namespace reports
