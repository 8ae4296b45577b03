/*
 * Sets up the main XMC window and routes its menu items and buttons, which arrive as control
 * names, to the exchange, archive and grid work. The routing functions return false for a name
 * they do not know, so lookups can be chained. Parameter runs are requested through the shared
 * XmcState: XmcDlgKind has to be set before the window opens, because PParXMCRun copies it on
 * construction. InitXMC prepares captions, grids and the stored password before use.
 */
#include "tavo_tmc_main.h"

#include <iterator>

#include "devices/telemetry/tm_cur_met_window.h"
#include "devices/uvor/diag_flags_form.h"
#include "params/correct_menu_state.h"
#include "params/model_profile.h"
#include "rd_arc_xm.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/text_lines.h"
#include "shell/ui_port.h"
#include "ppar_xmc.h"
#include "tavo_tmc_record.h"
#include "tavo_tmc_texts.h"
#include "xmc_arc_decode.h"
#include "xmc_arc_file.h"
#include "xmc_arc_read.h"
#include "xmc_exchange.h"
#include "xmc_grid_setup.h"
#include "xmc_par_check.h"
#include "xmc_state.h"
#include "xmc_texts.h"

namespace devices {
namespace {

using R = TavoTMCRecord;

constexpr int kAdapterCol = 25;

void SetCaptions(R& rec, int lang) {
  const auto caps = TavoTMCCaps();
  // Table rows with a null control name have no control to caption and are skipped.
  for (int row = 0; row < int(caps.size()); ++row)
    if (caps[row].control) rec.SetCaption(QString::fromLatin1(caps[row].control), TavoTMCText(row, lang));
  rec.SetItems(R::TabbedNotebook1, {TavoTMCText(kRowPageProg, lang), TavoTMCText(kRowPageMeas, lang),
                                    TavoTMCText(kRowPageArc, lang)});
  rec.SetItems(R::TN_Arc, {TavoTMCText(kRowTabCur, lang), TavoTMCText(kRowTabAlarm, lang),
                           TavoTMCText(kRowTabChg, lang), QStringLiteral("-\"\"-")});
  // The text shown is held while the choices are replaced and then put back, so relabelling does
  // not lose the current value.
  const QString onOff = rec.Text(R::cbWinterSummer);
  rec.SetItems(R::cbWinterSummer, {shell::OnOffTexts.Text(0, lang), shell::OnOffTexts.Text(1, lang)});
  rec.SetText(R::cbWinterSummer, onOff);
}

// The debug buttons: a read button by its command's caption, a write button by the write's name.
void SetDebugCaptions(R& rec, int lang) {
  // Position i takes the caption of command i + 1. The order has to match kReads in DebugRead, or
  // a button would be labelled with a different command from the one it starts.
  const R::Id reads[] = {R::bVersPO,   R::ppAdrCorr, R::PulAdrSen,  R::SostSens, R::bPpDTime, R::bppWinterSummer,
                         R::bpOperUexx, R::bpOperUbat, R::bpTmExx, R::bpTmEbat, R::bpSpeed,  R::bSostTavoM,
                         R::bPpCorTime, R::SostErr,  R::IdArc,     R::DTarc,    R::CurRdSens};
  for (int i = 0; i < int(std::size(reads)); ++i) rec.SetCaption(reads[i], XmcCmdCaps.Text(i, 2));
  const struct {
    R::Id button;
    int row;
  } writes[] = {{R::bPass, kRowFieldPass},        {R::ppPulAdrSen, kRowWritePool}, {R::ppDTime, kRowWriteDateTime},
                {R::ppOperUexx, kRowFieldOperUexx}, {R::bOperUbat, kRowFieldOperUbat}, {R::bTmExx, kRowFieldTmExx},
                {R::bTmEbat, kRowFieldTmEbat}};
  for (const auto& w : writes) rec.SetCaption(w.button, TavoTMCText(w.row, lang));
}

void SetSensorHeads(R& rec, int lang) {
  shell::GridModel& g = rec.sgCurParam();
  for (int r = 0; r < g.RowCount(); ++r) g.SetCell(0, r, XmcSensorRowNames.Text(r, lang));
  g.SetColWidth(0, 110);
  // The heading is the sensor number, one less than the column: sensor 0 stands in column 1 and
  // sensor 23 in column 24, just before the adapter column.
  for (int c = 1; c < g.ColCount(); ++c) g.SetCell(c, 0, c == kAdapterCol ? TavoTMCText(kRowAdapter, lang) : QString::number(c - 1));
  // From the adapter column on, rows 2 and below get the XmcDitto text, which leaves row 1 free.
  for (int c = kAdapterCol; c < g.ColCount(); ++c)
    for (int r = 2; r < g.RowCount(); ++r) g.SetCell(c, r, XmcDitto());
}

void SetArcIndex(R& rec, int lang) {
  shell::GridModel& g = rec.sgArc();
  for (int c = 0; c < 3; ++c) g.SetCell(c, 0, XmcArcIndexCaps.Text(c, lang));
  // Texts 0 to 2 are the column heads, so rows 1 to 4 take texts 3 to 6.
  for (int r = 1; r <= 4; ++r) g.SetCell(0, r, XmcArcIndexCaps.Text(2 + r, lang));
  for (int c = 0; c < 3; ++c) g.SetColWidth(c, 190);
}

QString PassSetting(shell::AppContext& ctx) {
  // The password is the trimmed first line of the file; a missing or empty file gives an empty
  // string.
  const auto lines = shell::ReadTextLines(ctx.Path(QStringLiteral("Work\\PassXMC.000")));
  return lines && !lines->isEmpty() ? lines->first().trimmed() : QString();
}

void ReadParams(shell::AppContext& ctx) {
  auto& st = ctx.Part<XmcState>();
  // A stop request left from an earlier run would end the new read at its first StepRd tick.
  st.XmcStopReq = 0;
  st.XmcDlgKind = kXmcRead;
  ShowPPar_XMC(ctx);
}

void WriteParams(shell::AppContext& ctx) {
  auto& st = ctx.Part<XmcState>();
  st.XmcStopReq = 0;
  // The serial number is the first condition for a write, and the parameter check comes second. A
  // refusal by either leaves XmcDlgKind as it was and opens no window.
  if (ctx.Part<R>().SerialUnknown()) {
    ctx.ui().Message(TavoTMCText(kRowReadFirst, ctx.shell.LangUI), shell::UiPort::Icon::Error);
    return;
  }
  if (CheckParSet_XMC(ctx)) return;
  st.XmcDlgKind = kXmcWrite;
  ShowPPar_XMC(ctx);
}

// Row (number in the edit) + 1 of the grid; the error box naming the edit for a number the
// grid has no row for.
void SelectNumberedRow(shell::AppContext& ctx, shell::GridModel& grid, R::Id edit) {
  auto& rec = ctx.Part<R>();
  bool ok = false;
  const int n = rec.Text(edit).trimmed().toInt(&ok);
  // Row 0 cannot be chosen by number. In a grid of 101 rows the entries 0 to 99 select rows 1 to
  // 100, and 100 is refused.
  if (!ok || n < 0 || n + 1 >= grid.RowCount()) {
    ctx.ui().Message(TavoTMCText(kRowEntryError, ctx.shell.LangUI) + u'"' + rec.Name(edit) + u'"',
                     shell::UiPort::Icon::Error);
    return;
  }
  grid.SetRow(n + 1);
}

bool Navigate(shell::AppContext& ctx, const QString& b) {
  auto& rec = ctx.Part<R>();
  // Each line ties three button names to one grid and its number edit. The first name goes to row
  // 1, the second to the last row and the third to the row typed in the edit.
  const struct {
    const char* end;
    const char* beg;
    const char* at;
    shell::GridModel& grid;
    R::Id edit;
  } kNavs[] = {{"sCurEnd", "sCurBeg", "sArdCur", rec.sgCurArc(), R::eAdrCur},
               {"sChgEnd", "sChgBeg", "sAdrChg", rec.sgChgArc(), R::eChg},
               {"sAlEnd", "sAlBeg", "sArdAl", rec.sgAlArc(), R::eAlarm}};
  for (const auto& n : kNavs) {
    if (b == QLatin1String(n.end))
      n.grid.SetRow(1);
    else if (b == QLatin1String(n.beg))
      n.grid.SetRow(n.grid.RowCount() - 1);
    else if (b == QLatin1String(n.at))
      SelectNumberedRow(ctx, n.grid, n.edit);
    else
      continue;
    // The decoded sensors belong to the selected alarm row, so they are refreshed after a move in
    // that grid. The grids are held by reference, which lets the addresses be compared. A refused
    // number also comes through here, with the selection unchanged.
    if (&n.grid == &rec.sgAlArc()) DecodeAlarmSensors(ctx);
    return true;
  }
  return false;
}

bool DebugRead(shell::AppContext& ctx, const QString& b) {
  static const char* const kReads[] = {"bVersPO",   "ppAdrCorr",  "PulAdrSen",  "SostSens",   "bPpDTime",  "bppWinterSummer",
                                       "bpOperUexx", "bpOperUbat", "bpTmExx",    "bpTmEbat",   "bpSpeed",   "bSostTavoM",
                                       "bPpCorTime", "SostErr",    "IdArc",      "DTarc",      "CurRdSens"};
  for (int i = 0; i < int(std::size(kReads)); ++i) {
    if (b != QLatin1String(kReads[i])) continue;
    // Command 17 works on the sensor in XmcSensorNo, which an earlier parameter read may have left
    // at another number.
    if (i + 1 == 17) ctx.Part<XmcState>().XmcSensorNo = 0;
    StartRdCmd_XMC(ctx, i + 1);
    return true;
  }
  // The indexes are those of kWriteNames in the parameter run. They are not consecutive: 3 and 8
  // have no button here, so the index must be written out.
  const struct {
    const char* name;
    int index;
  } kWrites[] = {{"bPass", 0},      {"ppPulAdrSen", 1}, {"ppDTime", 2}, {"ppOperUexx", 4},
                 {"bOperUbat", 5},  {"bTmExx", 6},      {"bTmEbat", 7}};
  for (const auto& w : kWrites) {
    if (b != QLatin1String(w.name)) continue;
    StartWrCmd_XMC(ctx, w.index);
    return true;
  }
  return false;
}

bool ArchiveTest(shell::AppContext& ctx, const QString& b) {
  auto& rec = ctx.Part<R>();
  auto& st = ctx.Part<XmcState>();
  const struct {
    const char* name;
    const char* hides;
    int kind, sub, first, last;
  } kTests[] = {{"bArcCur", "sgCurArc", 0, 1, 0, 16000},
                {"ChgArc", "sgChgArc", 1, 1, 0, 10},
                {"AlarmArc", "sgChgArc", 2, 0, 5, 10}};
  for (const auto& t : kTests) {
    if (b != QLatin1String(t.name)) continue;
    // Reset before the read starts, as NextArcPhase does for its archives.
    st.XmcArcStepCnt = 0;
    rec.SetGridVisible(QString::fromLatin1(t.hides), false);
    StartArcRead_XMC(ctx, t.kind, t.sub, t.first, t.last);
    return true;
  }
  // The last button is handled apart from the table because it reads pages 0 to 3 through the page
  // reader, not records.
  if (b != QLatin1String("bAlarmEEx")) return false;
  StartPageRead_XMC(ctx, 0, 3);
  return true;
}

}  // namespace

void InitXMC(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  const int lang = ctx.shell.LangUI;
  SetCaptions(rec, lang);
  // Runs after SetCaptions, so its text wins for a button that both of them caption.
  SetDebugCaptions(rec, lang);
  ApplyDebugVisibility_XMC(ctx);
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  SetSensorHeads(rec, lang);
  SetArcIndex(rec, lang);
  SetupXmcArcGrids(rec, lang);
  rec.SetText(R::lePass, PassSetting(ctx));
}

void ApplyDebugVisibility_XMC(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  const bool debug = rec.Checked(R::chDeb_M);
  // The three controls follow the chDeb_M box together, both at start and whenever this is called
  // again.
  for (R::Id id : {R::pPar, R::pDeb, R::N2}) rec.SetVisible(id, debug);
}

bool MenuItem_XMC(shell::AppContext& ctx, const QString& item) {
  if (item == QLatin1String("rdXMC")) {
    ReadParams(ctx);
  } else if (item == QLatin1String("wrPPar_M")) {
    WriteParams(ctx);
  } else if (item == QLatin1String("N1")) {
    // Command 2 brings the serial number, which the archive window needs to name its file; while
    // that number is unknown the window asks to close as soon as it initialises.
    StartRdCmd_XMC(ctx, 2);
    ShowRdArcXM(ctx);
  } else if (item == QLatin1String("N2")) {
    ctx.ui().OpenWindow(QStringLiteral("TDebug_RS"), 0);
  } else if (item == QLatin1String("MODEM1")) {
    ShowDiagFlags(ctx);
  } else if (item == QLatin1String("N3")) {
    ctx.Part<params::CorMenuState>().ExitRequested = 1;
  } else {
    return false;
  }
  return true;
}

QString ArcFolderXMC(shell::AppContext& ctx) { return ctx.Path(QStringLiteral("XMC\\")); }

void OpenArcFileMenu_XMC(shell::AppContext& ctx, const QString& path) {
  // An empty path or a file that cannot be opened ends the call with nothing loaded and nothing to
  // close.
  if (path.isEmpty() || !OpenOrCreateArcFileXMC(ctx, path)) return;
  StartFileLoad_XMC(ctx);
  // The file is needed just for filling the grids here, unlike in RdArcXMRun, which keeps it open
  // for the records to come.
  CloseArcFileXMC(ctx);
}

bool Button_XMC(shell::AppContext& ctx, const QString& button) {
  if (button == QLatin1String("bEraseSost")) {
    ClearSost_TM(ctx);
    return true;
  }
  // The handlers are tried in turn and the first that knows the name ends the search; false means
  // that none of them did.
  return Navigate(ctx, button) || DebugRead(ctx, button) || ArchiveTest(ctx, button);
}

void TablSensClick_XMC(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  // The box works inversely: ticking it hides the pCurParam panel.
  rec.SetVisible(R::pCurParam, !rec.Checked(R::cbTablSens));
}

void AlArcClick_XMC(shell::AppContext& ctx, int row) {
  // The row is selected first because DecodeAlarmSensors is given no row of its own.
  ctx.Part<R>().sgAlArc().SetRow(row);
  DecodeAlarmSensors(ctx);
}

void SensorTableRightUp_XMC(shell::AppContext& ctx) { ShowSost_XMC(ctx); }

void ShowTavoTM_C(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfTavoTM_C"), 0); }
void ShowSost_XMC(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfSost_XMC"), 0); }

}  // namespace devices
