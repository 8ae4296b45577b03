/*
 * Runs the main menu of the parameters window: a click arrives as an item name, is looked up in a
 * command table, and either opens a window through a CorrectHooks slot or runs a routine here. The
 * same table tells whether an item can work yet, which drives the enabling of the menu and the
 * list of missing items. File items ask for a path first and then hand it on, while exit depends
 * on the modem state. The routines share the record, the menu flags and the model profile through
 * the context, so flags must be set before the hook that follows them.
 */
#include "correct_menu.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "correct_hooks.h"
#include "correct_menu_state.h"
#include "correct_record.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "model_profile.h"
#include "param_state.h"
#include "params_hooks.h"
#include "platform/port_map.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/delay_ms.h"
#include "shell/device_caps.h"
#include "shell/file_routines.h"
#include "shell/file_stamps.h"
#include "shell/form_modes.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "shell/str_routines.h"
#include "version_profile.h"

namespace params {

namespace {

using Ctx = shell::AppContext;
using Icon = shell::UiPort::Icon;

CorrectHooks& H(Ctx& ctx) { return ctx.Part<CorrectHooks>(); }
CorMenuState& M(Ctx& ctx) { return ctx.Part<CorMenuState>(); }
CorrectRecord& Rec(Ctx& ctx) { return ctx.Part<CorrectRecord>(); }

// LangUI 1 picks the Ukrainian text and 3 the English one. Any other value, not just 2, falls back
// to Russian, so an unset language still gives a readable message.
QString Lang3(Ctx& ctx, std::u16string_view uk, std::u16string_view ru, std::u16string_view en) {
  const std::u16string_view t = ctx.shell.LangUI == 1 ? uk : ctx.shell.LangUI == 3 ? en : ru;
  return QString::fromUtf16(t.data(), qsizetype(t.size()));
}

const QString kPrtFilter = QStringLiteral(u"Файл в формате (*.prt)|*.prt|*.prt");
const QString kPrtSaveFilter = QStringLiteral(u"Файл в формате (*.prt)|*.prt");
const QString kOldFilter = QStringLiteral(u"Файл в формате (*.old)|*.old|*.old");

// Gives an empty string both when the user cancels and when the AskFile slot is empty, so callers
// treat the two alike and simply stop.
QString AskFile(Ctx& ctx, const FileAsk& ask) {
  const auto& askFile = H(ctx).AskFile;
  return askFile ? askFile(ask) : QString();
}

// Prefix put before the path in the ShowZagrFile argument. That window gets one string, not a bare
// path.
QString FileWord(Ctx& ctx) { return shell::SensorModeCaps.Text(20, ctx.shell.LangUI); }

// Name proposed in the save dialogs, without an extension: SavePrtFile passes it as it is,
// SaveOldFile appends ".old".
QString ProposedStem(Ctx& ctx) {
  return DeviceTypeCode(ctx) + shell::PadLeft('0', shell::CorNumDateStem(ctx), 6);
}

// The configured corrector port exists; else the error box with its name.
bool CorPortPresent(Ctx& ctx) {
  // The error box is shown here, so a caller needs only to skip its own step on false and must not
  // report the port again.
  const QString port = devlink::CfgPortNameRS(ctx);
  if (platform::PortExists(ctx.Paths().DirProg(), port)) return true;
  ctx.ui().Message(devlink::PortErrorText(ctx, shell::MsgTab3.Text(2, ctx.shell.LangUI) + port, port), Icon::Error);
  return false;
}

// An empty slot counts as no connection; CorExit then closes the window without trying to hang up.
bool ModemOnLine(Ctx& ctx) { return H(ctx).ModemOnLine && H(ctx).ModemOnLine(); }

void CallInitPort(Ctx& ctx) { shell::Call(ctx.Part<devlink::Handlers>().CallInitPort); }

void ReadKind(Ctx& ctx, int kind) { shell::Call(H(ctx).StartRdCor, kind); }

// Each listed edition has its own manual, e.g. edition 5 opens nTavoW.pdf. For the others, such as
// 1 or 2, the click does nothing, although item N9 is always enabled. PdfPath is stored before the
// window is requested, so it is already in place when that window opens.
void OpenPdf(Ctx& ctx) {
  QString doc;
  switch (ctx.shell.ProgEdition) {
    case 0: doc = "Doc\\nTavoB.pdf"; break;
    case 3: doc = "Doc\\nTavoT.pdf"; break;
    case 5: doc = "Doc\\nTavoW.pdf"; break;
    case 6: doc = "Doc\\nTavoP.pdf"; break;
    case 8: doc = "Doc\\nTavoG.pdf"; break;
    case 9: doc = "Doc\\nTavoM.pdf"; break;
    default: return;
  }
  ctx.Part<shell::FormModes>().PdfPath = ctx.Path(doc);
  ctx.ui().OpenWindow(QStringLiteral("TfWaitPDF"), 0);
}

// Leads to the memory-key window by one of two ways, or to the port set-up window. With
// CheckBox_ErUSB checked the key window opens at once, with no port check. Otherwise the port
// named in ComboBox_RS_USB decides: if it exists, port set-up runs; if not, DrnNoPortFlag becomes
// 1 and the key window opens without it.
void Drn816(Ctx& ctx) {
  CorMenuState& m = M(ctx);
  ctx.Part<devlink::ClassicLink>().Timer1.Stop();
  m.DrnNoPortFlag = 0;
  Rec(ctx).ResetCorFormOld();
  Rec(ctx).ResetCorFormOld();
  auto& settings = ctx.Part<shell::SettingsRecord>();
  if (settings.Checked(shell::SettingsRecord::CheckBox_ErUSB)) {
    shell::Call(H(ctx).ShowDRN_8_16);
    return;
  }
  // Guards against a second click while the modal set-up window is still open. The flag is taken
  // before the port checks, and both ways out below must clear it, or the item would stay dead.
  quint8& busy = ctx.Part<shell::FormModes>().InitPortBusy;
  if (busy) return;
  m.InitPortDrnMode = 1;
  busy = 1;
  ctx.Part<ParamState>().KeyReadMode = 0;
  const QString dir = ctx.Paths().DirProg();
  if (platform::PortExists(dir, settings.Text(shell::SettingsRecord::ComboBox_RS_USB))) {
    // The corrector port is closed before set-up starts, but only if the system has it; a
    // configured port that is absent is left alone.
    if (platform::PortExists(dir, devlink::CfgPortNameRS(ctx))) devlink::ClosePortCor(ctx);
    shell::Call(H(ctx).ShowInitPort);
    busy = 0;
    return;
  }
  busy = 0;
  m.DrnNoPortFlag = 1;
  shell::Call(H(ctx).ShowDRN_8_16);
}

void DbConsole(Ctx& ctx) {
  // The visible modem label serves as the busy sign. Leaving then would close the port under a
  // running connection, so the console is refused.
  if (Rec(ctx).Visible(Label_ConnectModem)) {
    ctx.ui().Message(QStringLiteral(u"Занято !!!"), Icon::Error);
    return;
  }
  devlink::ClosePortCor(ctx);
  shell::Call(H(ctx).HideCorrect);
  shell::Call(H(ctx).ShowChargBD);
}

// A second connection is refused with a warning while one is up. Otherwise ModemLinkFlag is raised
// and the form reset before the modem window opens.
void ModemConnect(Ctx& ctx) {
  if (ModemOnLine(ctx)) {
    ctx.ui().Message(shell::MsgTab3.Text(8, ctx.shell.LangUI), Icon::Warning);
    return;
  }
  ctx.Part<devlink::ClassicLink>().ModemLinkFlag = true;
  Rec(ctx).ResetCorFormOld();
  shell::Call(H(ctx).ShowModemForm);
}

// A missing port does not stop the test: the user sees the error box, initialization is skipped,
// and the test window opens all the same.
void ModemTest(Ctx& ctx) {
  ctx.Part<devlink::ClassicLink>().ModemLinkFlag = true;
  if (CorPortPresent(ctx)) CallInitPort(ctx);
  shell::Call(H(ctx).ShowTesMod);
}

void JLRClick(Ctx& ctx) {
  // "X" in StaticText1 stands for a corrector whose parameters have not been read, so the user is
  // asked to read them first.
  if (Rec(ctx).Text(StaticText1) == QLatin1String("X")) {
    ctx.ui().Message(QStringLiteral(u"прочитайте параметры корректора!!!"), Icon::Info);
    return;
  }
  shell::Call(ctx.Part<ModelProfile>().NewCorFlag == 1 ? H(ctx).ShowPassJLR : H(ctx).ShowJLR);
}

using Ready = bool (*)(Ctx&);
using Run = void (*)(Ctx&);
// One row per command. Both members are plain function pointers, so a lambda in the table must not
// capture anything; whatever it needs has to come from the context.
struct Command {
  const char* item;
  Ready ready;
  Run run;
};

// Makes the readiness test of a row from a slot name: true once the slot is filled.
#define HOOK(name) [](Ctx& c) { return bool(H(c).name); }
// Rows are found by name, so their order is free. Submenu headings such as N16 have no row, while
// SpeedButton_ContrFunc and Button1 are window buttons that share the dispatch without being in
// the menu tree. The number given to ReadKind is the reading kind that StartRdCor receives: N17
// sends 0, N22 sends 10, Button1 sends 12.
const Command kCommands[] = {
    {"N20", HOOK(ShowZagrFile), OpenPrtFile},
    {"fBD", HOOK(ChooseQbdFile), [](Ctx& c) { shell::Call(H(c).ChooseQbdFile); }},
    {"fPrb", HOOK(ChoosePrbFile),
     [](Ctx& c) {
       // The flag and the form reset come before the file choice, so cancelling the choice does
       // not bring the old form contents back.
       M(c).PrbMenuFlag = 1;
       Rec(c).ResetCorForm();
       shell::Call(H(c).ChoosePrbFile);
     }},
    {"N21", HOOK(ShowZagrFile), SavePrtFile},
    {"txt1", HOOK(WrTxtReport), [](Ctx& c) { if (HasCorNumber(c)) shell::Call(H(c).WrTxtReport); }},
    {"xls1", HOOK(ShowPrXls), [](Ctx& c) { if (HasCorNumber(c)) shell::Call(H(c).ShowPrXls); }},
    {"rdFilOld", HOOK(OpenPrbImage),
     [](Ctx& c) {
       M(c).OldMenuFlag = 1;
       Rec(c).ResetCorForm();
       OpenOldFile(c);
     }},
    {"wrFilOld", [](Ctx& c) { return bool(c.Part<Hooks>().PageFilePath); }, SaveOldFile},
    {"N7", HOOK(ShowViewDir), [](Ctx& c) { shell::Call(H(c).ShowViewDir); }},
    {"newCorr", HOOK(ShowRS_NewC),
     [](Ctx& c) {
       devlink::SetWaitWr(c, true);
       shell::Call(c.Part<Hooks>().SetArcGridCols);
       shell::Call(H(c).ShowRS_NewC);
     }},
    {"BD", HOOK(ShowChargBD), DbConsole},
    {"N14", HOOK(ShowPrint_ku), [](Ctx& c) { shell::Call(H(c).ShowPrint_ku); }},
    {"N23", HOOK(ShowAdrCr), [](Ctx& c) { shell::Call(H(c).ShowAdrCr); }},
    {"N24", HOOK(ShowEditorAdrM), [](Ctx& c) { shell::Call(H(c).ShowEditorAdrM, 0); }},
    {"N17", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 0); }},
    {"N26", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 1); }},
    {"N18", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 2); }},
    {"N3", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 3); }},
    {"N4", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 4); }},
    {"N6", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 5); }},
    {"N8", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 6); }},
    {"N10", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 7); }},
    {"N11", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 8); }},
    {"N12", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 9); }},
    {"N22", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 10); }},
    {"N13", HOOK(ShowInReadCor), [](Ctx& c) { shell::Call(H(c).ShowInReadCor); }},
    {"LPT_rdArc", HOOK(ShowZag_Lpt),
     [](Ctx& c) {
       Rec(c).ResetCorFormOld();
       Rec(c).ResetCorFormOld();
       shell::Call(H(c).ShowZag_Lpt);
     }},
    {"N111", HOOK(ShowFlash), [](Ctx& c) { shell::Call(H(c).ShowFlash); }},
    {"N81", [](Ctx& c) { return H(c).ShowDRN_8_16 && H(c).ShowInitPort; }, Drn816},
    {"K3001", HOOK(ShowMet_K300), [](Ctx& c) { shell::Call(H(c).ShowMet_K300); }},
    {"JLR", [](Ctx& c) { return H(c).ShowJLR && H(c).ShowPassJLR; }, JLRClick},
    {"N110", HOOK(ShowModemForm), ModemConnect},
    {"mTestM", HOOK(ShowTesMod), ModemTest},
    {"N33", HOOK(ShowEditorAdrM), [](Ctx& c) { shell::Call(H(c).ShowEditorAdrM, 1); }},
    {"RS2321", HOOK(ShowDebug_RS), [](Ctx& c) { shell::Call(H(c).ShowDebug_RS); }},
    {"RS2322", [](Ctx& c) { return bool(c.Part<devlink::Handlers>().CallInitPort); }, CallInitPort},
    {"N_WrProgParam", HOOK(ShowPrPar),
     [](Ctx& c) {
       // Edition 1 refreshes its databases first; in every edition the port is initialized before
       // the parameter window opens.
       if (c.shell.ProgEdition == 1) shell::Call(H(c).RefreshAllBD);
       CallInitPort(c);
       shell::Call(H(c).ShowPrPar);
     }},
    {"N1", HOOK(CheckArcGaps), [](Ctx& c) { shell::Call(H(c).CheckArcGaps); }},
    {"N30", HOOK(ShowParolCr), [](Ctx& c) { if (CorPortPresent(c)) shell::Call(H(c).ShowParolCr); }},
    {"N27", [](Ctx& c) { return bool(c.shell.ProgEdition == 3 ? H(c).ShowHhs_PLH : H(c).ShowHhs_cr); },
     [](Ctx& c) { shell::Call(c.shell.ProgEdition == 3 ? H(c).ShowHhs_PLH : H(c).ShowHhs_cr); }},
    {"N32", HOOK(OpenHelp), [](Ctx& c) { shell::Call(H(c).OpenHelp, c.Path("Tavo.hlp")); }},
    {"HelpBD", HOOK(OpenHelp), [](Ctx& c) { shell::Call(H(c).OpenHelp, c.Path("BD.hlp")); }},
    {"N28", [](Ctx&) { return true; }, [](Ctx& c) { c.ui().OpenWindow(QStringLiteral("TAboutForm"), 0); }},
    {"N9", [](Ctx&) { return true; }, OpenPdf},
    {"EraseMod", HOOK(HangUpModem), [](Ctx& c) { shell::Call(H(c).HangUpModem); }},
    {"N5", [](Ctx&) { return true; }, CorExit},
    {"SpeedButton_ContrFunc", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 11); }},
    {"Button1", HOOK(StartRdCor), [](Ctx& c) { ReadKind(c, 12); }},
};
#undef HOOK

// Exact, case-sensitive match over the table. The pointer refers to a static row and stays valid;
// null means the name has no command here.
const Command* FindCommand(const QString& item) {
  for (const Command& c : kCommands)
    if (item == QLatin1String(c.item)) return &c;
  return nullptr;
}

}  // namespace

// Rows give the parent's name, the item's own name and its caption; an empty parent marks a
// top-level item. Each parent stands before its children, so keep that order when adding rows. An
// item that should do something also needs a row in kCommands under the same name.
const QList<CorMenuItem>& CorMenuTree() {
  static const QList<CorMenuItem> tree = {
      {"", "N16", u"ФАЙЛ", false},
      {"N16", "N20", u"ОТКРЫТЬ ФАЙЛ *.prt", false},
      {"N16", "fBD", u"ОТКРЫТЬ ФАЙЛ *.qbd", false},
      {"N16", "fPrb", u"ОТКРЫТЬ ФАЙЛ *.prb", false},
      {"N16", "N21", u"СОХРАНИТЬ КАК *.prt", false},
      {"N16", "txt1", u"СОХРАНИТЬ КАК *.txt", false},
      {"N16", "xls1", u"СОХРАНИТЬ КАК *.xls", false},
      {"N16", "rdFilOld", u"ОТКРЫТЬ ФАЙЛ *.old", false},
      {"N16", "wrFilOld", u"СОХРАНИТЬ КАК *.old", false},
      {"N16", "N7", u"ОБЗОР ПАПОК", false},
      {"", "newCorr", u"ТАВО-N", false},
      {"", "BD", u"БД", false},
      {"", "N14", u"ОТЧЕТ", false},
      {"", "N2", u"АДРЕС", false},
      {"N2", "N23", u"ВЫБОР", false},
      {"N2", "N24", u"РЕДАКТОР АДРЕСОВ", false},
      {"", "rdRS_232", u"RS-232", false},
      {"rdRS_232", "N17", u"ЧИТАТЬ ВСЕ", false},
      {"rdRS_232", "N26", u"ВЫБОРОЧНОЕ ЧТЕНИЕ", false},
      {"rdRS_232", "N18", u"ПАРАМЕТРЫ КОРРЕКТОРА", false},
      {"rdRS_232", "N3", u"ЧАСОВОЙ АРХИВ", false},
      {"rdRS_232", "N4", u"СУТОЧНЫЙ АРХИВ", false},
      {"rdRS_232", "N6", u"МЕСЯЧНЫЙ АРХИВ", false},
      {"rdRS_232", "N8", u"АРХИВ ВНЕШТАТНЫХ СИТУАЦИЙ", false},
      {"rdRS_232", "N10", u"АРХИВ  ВМЕШАТЕЛЬСТВ", false},
      {"rdRS_232", "N11", u"ОПЕРАТИВНЫЙ АРХИВ", false},
      {"rdRS_232", "N12", u"ЧАСЫ", false},
      {"rdRS_232", "N22", u"ИЗМЕРЕНИЕ", false},
      {"rdRS_232", "N13", u"УСТАНОВКИ ПО КНОПКЕ ВСЕ", false},
      {"", "rdLPT", u"LPT", false},
      {"rdLPT", "LPT_rdArc", u"ЧТЕНИЕ АРХИВОВ ИЗ ДРН-1", false},
      {"rdLPT", "N111", u"ТЕСТ ДРН-1", false},
      {"", "N81", u"ДРН-1-16", false},
      {"", "K3001", u"Z-300", true},
      {"", "JLR", u"ЖЛР", true},
      {"", "N29", u"МОДЕМ", true},
      {"N29", "N110", u"СОЕДИНЕНИЕ", false},
      {"N29", "mTestM", u"ИНИЦИАЛИЗАЦИЯ", false},
      {"N29", "N33", u"РЕДАКТОР ТЕЛЕФОНОВ", false},
      {"", "N15", u"ОТЛАДКА", false},
      {"N15", "RS2321", u"RS-232", false},
      {"N15", "RS2322", u"ИНИЦИАЛИЗАЦИЯ RS-232", false},
      {"N15", "N_WrProgParam", u"ЗАПИСЬ ПРОГРАММИРУЕМЫХ ПАРАМЕТРОВ", true},
      {"N15", "N1", u"КОНТРОЛЬ ДЫРОК", false},
      {"", "N30", u"ПАРОЛЬ", false},
      {"", "N25", u"СПРАВКА", false},
      {"N25", "N27", u"КОДЫ ВНЕШТАТНЫХ СИТУАЦИЙ", false},
      {"N25", "N32", u"СПРАВКА", true},
      {"N25", "HelpBD", u"СПРАВКА БД", true},
      {"N25", "N28", u"О ПРОГРАММЕ ...", false},
      {"N25", "N9", u"ИНСТРУКЦИЯ ПО", false},
      {"", "EraseMod", u"СБРОС МОД", true},
      {"", "N5", u"ВЫХОД", false},
  };
  return tree;
}

// Names without a row go to the device panel, whose answer is returned. For a listed name the
// result is true even if the command stopped early, for instance on a cancelled dialog. Readiness
// is not tested here; it only governs the enabling of the item.
bool CorMenuCommand(Ctx& ctx, const QString& item) {
  const Command* c = FindCommand(item);
  if (!c) return H(ctx).PanelButton && H(ctx).PanelButton(item);
  c->run(ctx);
  return true;
}

// A name without a row counts as ready, which keeps submenu headings enabled even when everything
// under them is disabled.
bool CorMenuItemReady(Ctx& ctx, const QString& item) {
  const Command* c = FindCommand(item);
  return !c || c->ready(ctx);
}

// Readiness is worked out at the moment of the call, so this has to run again after a slot is
// filled or the edition changes (N27 tests a different slot in edition 3).
void UpdateCorMenu(Ctx& ctx) {
  for (const CorMenuItem& i : CorMenuTree()) Rec(ctx).SetEnabled(i.name, CorMenuItemReady(ctx, i.name));
}

// Names come in menu order. Headings never appear, since they have no command that could be
// unready.
QStringList CorMenuMissing(Ctx& ctx) {
  QStringList missing;
  for (const CorMenuItem& i : CorMenuTree())
    if (!CorMenuItemReady(ctx, i.name)) missing << QString::fromLatin1(i.name);
  return missing;
}

// The form is reset before the dialog, so it stays reset if the user cancels. NewCorFlag is
// cleared only once a file is chosen; while it is 1, SavePrtFile refuses to save.
void OpenPrtFile(Ctx& ctx) {
  Rec(ctx).ResetCorFormOld();
  const QString chosen = AskFile(ctx, FileAsk{false, kPrtFilter, ctx.Path("Report\\"), {}});
  if (chosen.isEmpty()) return;
  Rec(ctx).OpenDialog1FileName = chosen;
  ctx.Part<ModelProfile>().NewCorFlag = 0;
  shell::Call(H(ctx).ShowZagrFile, FileWord(ctx) + chosen);
}

// Checks run from cheap to final: the device line, a corrector number, the path, then the
// overwrite question. SaveDialog1FileName changes only after all of them pass, so a refusal keeps
// the earlier name.
void SavePrtFile(Ctx& ctx) {
  if (ctx.Part<ModelProfile>().NewCorFlag == 1) {
    ctx.ui().Message(shell::CapTabWrRdEEp.Text(22, ctx.shell.LangUI), Icon::Error);
    return;
  }
  if (!HasCorNumber(ctx)) return;
  M(ctx).PrtFileMode = 2;
  const QString chosen =
      AskFile(ctx, FileAsk{true, kPrtSaveFilter, ctx.Path("Report\\"), ProposedStem(ctx)});
  // The extension is forced before the existence test, so the overwrite question is about the name
  // really written: "a.txt" is checked as "a.prt".
  const QString target = shell::ChangeFileExt(chosen, QStringLiteral(".prt"));
  if (target.isEmpty()) return;
  if (QFileInfo::exists(target) &&
      !ctx.ui().Confirm(Lang3(ctx, u"Файл \"", u"Файл \"", u"File \"") + target +
                        Lang3(ctx, u"\"вже існує перезаписати?", u"\"уже существует, перезаписать?",
                              u"\"already exists, overwrite?")))
    return;
  Rec(ctx).SaveDialog1FileName = target;
  shell::Call(H(ctx).ShowZagrFile, FileWord(ctx) + target);
}

// Does not reset the form itself; the rdFilOld command does that and sets OldMenuFlag before
// calling here.
void OpenOldFile(Ctx& ctx) {
  const QString chosen =
      AskFile(ctx, FileAsk{false, kOldFilter, ctx.Path("FileOld\\"), {}});
  if (!chosen.isEmpty()) shell::Call(H(ctx).OpenPrbImage, chosen);
}

// Copies the page file already on disk instead of writing out what the window shows, so the saved
// image is as fresh as that file.
void SaveOldFile(Ctx& ctx) {
  if (!HasCorNumber(ctx)) return;
  const QString chosen = AskFile(
      ctx, FileAsk{true, kOldFilter, ctx.Path("FileOld\\"), ProposedStem(ctx) + QStringLiteral(".old")});
  const QString target = shell::ChangeFileExt(chosen, QStringLiteral(".old"));
  if (target.isEmpty()) return;
  if (QFileInfo::exists(target) &&
      !ctx.ui().Confirm(QStringLiteral(u"Файл \"") + target + QStringLiteral("\"") +
                        Lang3(ctx, u" вже існує перезаписати?", u" уже существует, перезаписать?",
                              u" already exists, overwrite?")))
    return;
  const QString number = Rec(ctx).Text(StaticText1);
  // The page file is looked up by the type code plus exactly six characters. A longer number is
  // cut, "12345678" giving "123456"; a shorter one is not padded but replaced, so "12345" gives
  // "000000".
  const QString stem6 = number.size() < 6 ? QStringLiteral("000000") : number.left(6);
  const auto& pageFile = ctx.Part<Hooks>().PageFilePath;
  const QString source = pageFile ? pageFile(DeviceTypeCode(ctx) + stem6) : QString();
  // Tested before the target is removed, so a missing page file does not cost the user the
  // existing copy.
  if (source.isEmpty() || !QFileInfo::exists(source)) {
    ctx.ui().Message(source + QStringLiteral(u" не существует"), Icon::Info);
    return;
  }
  // QFile::copy refuses to overwrite, so the old target has to go first. If it cannot be removed,
  // the copy fails and the message below reports the error code.
  QFile::remove(target);
  QFile from(source);
  if (!from.copy(target))
    ctx.ui().Message(QStringLiteral(u"Ошибка! при копировании файла ") + source + QStringLiteral(u" - код ошибки: ") +
                         QString::number(int(from.error())),
                     Icon::Info);
}

// ExitRequested is set on every path, even when the window stays open. With a hang-up pending only
// the message appears; with the modem on line a hang-up is started and the message shown.
// CloseCorrect is called here only when there is no connection.
void CorExit(Ctx& ctx) {
  CorrectHooks& h = H(ctx);
  M(ctx).ExitRequested = 1;
  const QString hangUp = shell::SensorModeCaps.Text(19, ctx.shell.LangUI);
  if (h.HangUpPending && h.HangUpPending()) {
    ctx.ui().Message(hangUp, Icon::Error);
    return;
  }
  if (!ModemOnLine(ctx)) {
    shell::Call(h.CloseCorrect);
    return;
  }
  shell::Call(h.HangUpModem);
  ctx.ui().Message(hangUp, Icon::Error);
}

// Both timers stop before the port is closed, so neither ticks during the closing, and the pauses
// give each step time to settle. With CheckBox_EraseCOM checked the port is left as it is. The
// main window is closed last.
void CorFormClose(Ctx& ctx) {
  devlink::ClassicLink& link = ctx.Part<devlink::ClassicLink>();
  link.Timer1.Stop();
  link.Timer3.Stop();
  shell::DelayMs(50);
  if (!ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::CheckBox_EraseCOM)) {
    devlink::ClosePortCor(ctx);
    shell::DelayMs(50);
  }
  shell::Call(ctx.Part<shell::Hooks>().CloseMainWindow);
}

}  // namespace params
