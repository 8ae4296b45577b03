/*
 * Loads a page file into the windows through small step tables. Each call runs the one row whose
 * number equals FileStep, and the row's result becomes the next FileStep or sets FileStepDone. The
 * loops reset both before they start. The tables share the page readers and PageFileState, so one
 * load must finish before another begins. Archive pages are walked area by area in batches, which
 * gives control back to the caller in between.
 */
#include "page_loaders.h"

#include <QFileInfo>

#include "arc_area_tab.h"
#include "arc_grid_setup.h"
#include "arc_page_decode.h"
#include "cur_par_decode.h"
#include "family_check.h"
#include "frame_log.h"
#include "ident_target_params.h"
#include "archives/common/lang_text.h"
#include "link/handlers.h"
#include "page528.h"
#include "page_file.h"
#include "page_hooks.h"
#include "paged_state.h"
#include "params/correct_record.h"
#include "params/param_table.h"
#include "reply_decode.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"

namespace archives {

namespace {

constexpr int kDoneStep = int(kLoaderEndStep);
constexpr int kPagesPerStep = 30;

PageFileState& St(shell::AppContext& ctx) { return ctx.Part<PageFileState>(); }

// The switch is tested first, so the clock and the frame log are left alone while frame logging is
// off.
void LogPage(shell::AppContext& ctx) {
  RsNewCRecord& rec = ctx.Part<RsNewCRecord>();
  if (DebugFrameLogOn(rec)) DebugLogFrame(rec, ctx.clock().Now(), 3, St(ctx).RawPageNewC);
}

void ErrorBox(shell::AppContext& ctx, const QString& text) { ctx.ui().Message(text, shell::UiPort::Icon::Error); }

// First page of area a (rows 1..12).
int FirstPage(int a) { return ArcAreaCell(a + 1, kAreaFirstPage); }

// An area ends one page before the next one starts, so the area table must list its first pages in
// rising order. If area 0 started at 5 and area 1 at 69, pages 5 to 68 would be read.
void BeginArchives(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  SetNewCArcGrids(ctx);
  st.LoadArcIdx = 0;
  st.LoadPageNo = quint16(FirstPage(0));
  st.LoadLastPage = quint16(FirstPage(1) - 1);
}

// Whether page n starts at or past the end of the open page file: it reads as nothing, and
// so does every later page.
bool PastFileEnd(const PageFileState& st, int n) {
  return st.PageFileOpen && st.PageFile && PageOffset(n) >= st.PageFile->size();
}

// Continues from LoadArcIdx and LoadPageNo, which keep the place between calls; BeginArchives must
// have set them. Pages that fail their check are passed over without stopping the load.
void ReadArchivePages(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  for (int i = 0; i < kPagesPerStep && !st.FileStepDone; ++i) {
    // A run of no-data pages of the step and the area is read at once; the last of them then
    // stands for the page refused.
    const int ahead = qMin(int(st.LoadLastPage) - int(st.LoadPageNo), kPagesPerStep - 1 - i);
    if (PastFileEnd(st, st.LoadPageNo)) {
      // The page and the step's later pages of the area read as nothing: on to the last of
      // them at once, the file positioned there and no page in hand, as their reads leave it.
      st.RawPageNewC.truncate(0);
      // The loop's own increment counts the current page, so only the pages beyond it are added
      // here.
      i += ahead;
      st.LoadPageNo = quint16(st.LoadPageNo + ahead);
      st.PageFile->seek(PageOffset(st.LoadPageNo));  // open, as PastFileEnd found it
    } else if (const int run = ReadNoDataPages(ctx, st.LoadPageNo, st.LoadPageNo + ahead); run > 0) {
      // With i at 20, page 100 and the area's last page at 200, ahead is 9. A run of 10 covers
      // pages 100 to 109 and sets i to 29, so the batch ends at 30 and the next call starts at
      // page 110.
      i += run - 1;
      st.LoadPageNo = quint16(st.LoadPageNo + run - 1);
    } else if (ReadPageAt(ctx, st.LoadPageNo)) {
      DecodeArcPageByEdition(ctx, st.LoadArcIdx, st.RawPageNewC);
    }
    if (++st.LoadPageNo <= st.LoadLastPage) continue;
    // Areas 0 to 7 are loaded. The end of area 7 is taken from the first page of area 8, so the
    // table needs that row too.
    if (st.LoadArcIdx < 7) {
      ++st.LoadArcIdx;
      st.LoadPageNo = quint16(FirstPage(st.LoadArcIdx));
      st.LoadLastPage = quint16(FirstPage(st.LoadArcIdx + 1) - 1);
      continue;
    }
    // Ends the batch loop as well. The grids are shown only now, after the last area has been
    // decoded.
    st.FileStepDone = 1;
    params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
    static const QString kShown[] = {QStringLiteral("StringGrid6"), QStringLiteral("StringGrid1"),
                                     QStringLiteral("StringGrid3"), QStringLiteral("StringGrid5"),
                                     QStringLiteral("StringGrid2"), QStringLiteral("StringGrid_Rez")};
    for (const QString& g : kShown) rec.SetGridVisible(g, true);
    LayoutNewCPanels(ctx, true);
    if (auto& hook = ctx.Part<PageHooks>().SetRezUnpackVisible) hook(ShowRezUnpack(ctx, true));
    // Moves from step 6 to the idle step 7.
    ++st.FileStep;
  }
}

// A loader step: its action, then the number of the next step (kDone: FileStepDone := 1).
constexpr int kDone = -1;
using StepFn = int (*)(shell::AppContext& ctx, const QString& path);
struct LoaderStep {
  quint32 number;
  StepFn run;
};

// A FileStep without a row changes nothing, and a loop waiting for FileStepDone would then not
// end. Every number a row returns therefore needs a row of its own in the same table.
void RunStep(shell::AppContext& ctx, const QString& path, std::initializer_list<LoaderStep> steps) {
  PageFileState& st = St(ctx);
  for (const LoaderStep& step : steps) {
    if (step.number != st.FileStep) continue;
    const int next = step.run(ctx, path);
    // Tested before the cast, because -1 would become a huge unsigned step number. FileStep itself
    // stays at the step that finished.
    if (next == kDone)
      st.FileStepDone = 1;
    else
      st.FileStep = quint32(next);
    return;
  }
}

// Only a missing file ends the load here. When the file exists but does not open, the load goes on
// and the later page reads return false.
int ClearAndOpen(shell::AppContext& ctx, const QString& path) {
  params::ClearParamTable(ctx);
  ResetParTableNewC(ctx);
  if (!OpenPageFile(ctx, path) && !QFileInfo::exists(path)) {
    ErrorBox(ctx, QString::fromUtf8("Нет файла: ") + path);
    return kDoneStep;
  }
  return 1;
}

int OpenOnly(shell::AppContext& ctx, const QString& path) {
  OpenPageFile(ctx, path);
  return 1;
}

int Nothing(shell::AppContext&, const QString&) { return 1; }

// Without logIt the page is read at the position that opening the file left. With logIt the file
// was opened earlier and may stand anywhere, so page 0 is sought first. A refused page does not
// stop the load.
template <bool logIt, int next>
int IdentPage(shell::AppContext& ctx, const QString&) {
  if ((!logIt || SeekPage(ctx, 0)) && ReadPageChecked(ctx)) DecodeIdentPage(ctx, logIt);
  return next;
}

// The family test also runs when page 4 was refused, on the flags then in PagedState. A family of
// another edition skips pages 1 and 2 and the grid setup.
int CurParPageChecked(shell::AppContext& ctx, const QString&) {
  if (ReadPageAt(ctx, 4)) ShowCurParPage(ctx);
  return FamilyNotOfEdition(ctx.Part<PagedState>().FamilyFlags, ctx.shell.ProgEdition) ? kDoneStep : 3;
}

int CurParPageLogged(shell::AppContext& ctx, const QString&) {
  if (ReadPageAt(ctx, 4)) {
    LogPage(ctx);
    ShowCurParPage(ctx);
  }
  return 3;
}

template <int mode, int next>
int ReplyPage(shell::AppContext& ctx, const QString&) {
  if (ReadPageAt(ctx, 1)) ShowParReplyNewC(ctx, mode);
  return next;
}

// The mode caption changes only after a valid page 1. An empty ShownThroughFileCommands slot
// counts as false, so the caption is then set.
int ReplyPageLogged(shell::AppContext& ctx, const QString&) {
  if (!ReadPageAt(ctx, 1)) return 4;
  LogPage(ctx);
  ShowParReplyNewC(ctx, 1);
  PageHooks& hooks = ctx.Part<PageHooks>();
  const bool ownCommands = hooks.ShownThroughFileCommands && hooks.ShownThroughFileCommands();
  if (!ownCommands && hooks.ShowModeCaption) hooks.ShowModeCaption(2);
  return 4;
}

// Hidden before the read, so a refused page 2 cannot leave the line of an earlier file on show.
template <int next>
int EicPage(shell::AppContext& ctx, const QString&) {
  HideEicLine(ctx);
  if (ReadPageAt(ctx, 2)) {
    LogPage(ctx);
    ShowEicLine(ctx);
  }
  return next;
}

template <int next>
int Archives(shell::AppContext& ctx, const QString&) {
  BeginArchives(ctx);
  return next;
}

// Returns FileStep as it stands after the batch, since ReadArchivePages may have raised it to 7; a
// fixed 6 would undo that.
int ArchivePages(shell::AppContext& ctx, const QString&) {
  ReadArchivePages(ctx);
  return int(St(ctx).FileStep);
}

// Keeps the load at its step if it is called again after the archives are done.
int Stay(shell::AppContext& ctx, const QString&) { return int(St(ctx).FileStep); }

// No other row of LoadArchivesStep leads here; FileStep has to be set to kLoaderEndStep from
// outside the table.
int FileError(shell::AppContext& ctx, const QString&) {
  if (auto& hook = ctx.Part<PageHooks>().StopProgressTimer) hook();
  ErrorBox(ctx, LangText(ctx.shell.LangUI, "ПОМИЛКА файлу", "ОШИБКА файла ", "FILE ERROR"));
  return kDone;
}

int Finish(shell::AppContext&, const QString&) { return kDone; }

}  // namespace

// Step 5 sets up the archive grids but reads no archive page: it goes straight to the end step.
void LoadIdentStep(shell::AppContext& ctx, const QString& path) {
  RunStep(ctx, path,
          {{0, ClearAndOpen}, {1, IdentPage<false, 2>}, {2, CurParPageChecked}, {3, ReplyPage<1, 4>},
           {4, EicPage<5>}, {5, Archives<kDoneStep>}, {kDoneStep, Finish}});
}

// Runs to the end in one call, waiting through DelayMs, if set, before each step. The file opened
// by step 0 is closed here.
void LoadPrbIdentLoop(shell::AppContext& ctx, const QString& stem) {
  PageFileState& st = St(ctx);
  st.FileStep = 0;
  st.FileStepDone = 0;
  const QString path = PageFilePath(ctx, stem);
  auto& delay = ctx.Part<devlink::Handlers>().DelayMs;
  while (!st.FileStepDone) {
    if (delay) delay(1);
    LoadIdentStep(ctx, path);
  }
  ClosePageFile(ctx);
}

// Ends directly after page 2 and leaves the file open.
void LoadListStep(shell::AppContext& ctx, const QString& path) {
  RunStep(ctx, path,
          {{0, OpenOnly}, {1, IdentPage<false, 2>}, {2, ReplyPage<0, 3>}, {3, EicPage<kDone>}, {kDoneStep, Finish}});
}

// The path is empty because none of these rows uses it; the page file must already be open.
void LoadArchivesStep(shell::AppContext& ctx) {
  RunStep(ctx, QString(),
          {{0, Nothing}, {1, IdentPage<true, 2>}, {2, CurParPageLogged}, {3, ReplyPageLogged}, {4, EicPage<5>},
           {5, Archives<6>}, {6, ArchivePages}, {7, Stay}, {kDoneStep, FileError}});
}

void LoadArchivesLoop(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  st.FileStep = 0;
  st.FileStepDone = 0;
  while (!st.FileStepDone) LoadArchivesStep(ctx);
}

// An index below 0 means no selection. FileStepDone then stops a running load, and the parameter
// table keeps what it shows, as it is cleared only once a file is selected.
bool CheckFileSelected(shell::AppContext& ctx) {
  if (ctx.Part<RsNewCRecord>().ItemIndex(RsNewCRecord::lbFileDRN) < 0) {
    St(ctx).FileStepDone = 1;
    ErrorBox(ctx, LangText(ctx.shell.LangUI, "Не вибрано коректора!", "Не выбран корректор!", "Corrector not selected!"));
    return false;
  }
  params::ClearParamTable(ctx);
  ResetParTableNewC(ctx);
  return true;
}

}  // namespace archives
