/*
 * Loads a saved page file step by step, so a caller can run single steps or loop to the end. The
 * step functions share FileStep, which picks the next piece of work, and FileStepDone, which ends
 * the loops. Most steps read a checked page and pass it to a decoder; a page that fails is skipped
 * and the sequence goes on. BeginArchives sets up the grids and the page cursor, which
 * ReadArchivePages then moves through areas 0 to 7. LoadArchivesStep opens no file itself, so one
 * must be open before it runs.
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
#include "lang_text.h"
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

// LoadIdentStep goes here for its normal end and for a missing file, while LoadArchivesStep treats
// it as the failure step with a message.
constexpr int kDoneStep = 30;
constexpr int kPagesPerStep = 30;

PageFileState& St(shell::AppContext& ctx) { return ctx.Part<PageFileState>(); }

// The read is tried only after a successful seek, and callers decode only on true.
bool ReadPageAt(shell::AppContext& ctx, int n) { return SeekPage(ctx, n) && ReadPageChecked(ctx); }

void LogPage(shell::AppContext& ctx) {
  DebugLogFrame(ctx.Part<RsNewCRecord>(), ctx.clock().Now(), 3, St(ctx).RawPageNewC);
}

void ErrorBox(shell::AppContext& ctx, const QString& text) { ctx.ui().Message(text, shell::UiPort::Icon::Error); }

// First page of area a (rows 1..12).
int FirstPage(int a) { return ArcAreaCell(a + 1, kAreaFirstPage); }

// Area 0 covers pages 8 to 391, as area 1 starts at page 392. The grids are reset before the first
// page because decoding writes at their current row.
void BeginArchives(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  SetNewCArcGrids(ctx);
  st.LoadArcIdx = 0;
  st.LoadPageNo = quint16(FirstPage(0));
  st.LoadLastPage = quint16(FirstPage(1) - 1);
}

void EicStep(shell::AppContext& ctx) {
  HideEicLine(ctx);
  if (ReadPageAt(ctx, 2)) {
    LogPage(ctx);
    ShowEicLine(ctx);
  }
}

// One call handles up to 30 pages, so the 2312 pages from 8 to 2319 take 78 calls and the caller
// gets control back in between.
void ReadArchivePages(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  for (int i = 0; i < kPagesPerStep && !st.FileStepDone; ++i) {
    if (ReadPageAt(ctx, st.LoadPageNo)) DecodeArcPageByEdition(ctx, st.LoadArcIdx, st.RawPageNewC);
    if (++st.LoadPageNo <= st.LoadLastPage) continue;
    // The areas lie one after another, so each ends one page before the next begins; area 7 ends
    // at 2319, before page 2320 of area 8.
    if (st.LoadArcIdx < 7) {
      ++st.LoadArcIdx;
      st.LoadPageNo = quint16(FirstPage(st.LoadArcIdx));
      st.LoadLastPage = quint16(FirstPage(st.LoadArcIdx + 1) - 1);
      continue;
    }
    st.FileStepDone = 1;
    // SetNewCArcGrids hid these grids. The two alarm grids are absent from the list because
    // LayoutNewCPanels shows them.
    params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
    for (const char* g : {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid5", "StringGrid2", "StringGrid_Rez"})
      rec.SetGridVisible(QString::fromLatin1(g), true);
    LayoutNewCPanels(ctx, true);
    // Step 7 has no case in LoadArchivesStep, so a further call does nothing.
    ++st.FileStep;
  }
}

}  // namespace

void LoadIdentStep(shell::AppContext& ctx, const QString& path) {
  PageFileState& st = St(ctx);
  switch (st.FileStep) {
    case 0:
      params::ClearParamTable(ctx);
      ResetParTableNewC(ctx);
      if (!QFileInfo::exists(path)) {
        ErrorBox(ctx, QString::fromUtf8("Нет файла: ") + path);
        st.FileStep = kDoneStep;
        return;
      }
      OpenPageFile(ctx, path);
      st.FileStep = 1;
      return;
    case 1:
      if (ReadPageChecked(ctx)) DecodeIdentPage(ctx, false);
      st.FileStep = 2;
      return;
    case 2:
      if (ReadPageAt(ctx, 4)) ShowCurParPage(ctx);
      // A family that does not fit the edition ends the load here, so steps 3 to 5 are not run.
      st.FileStep = FamilyNotOfEdition(ctx.Part<PagedState>().FamilyFlags, ctx.shell.ProgEdition) ? kDoneStep : 3;
      return;
    case 3:
      if (ReadPageAt(ctx, 1)) ShowParReplyNewC(ctx, 1);
      st.FileStep = 4;
      return;
    case 4:
      EicStep(ctx);
      st.FileStep = 5;
      return;
    case 5:
      BeginArchives(ctx);
      st.FileStep = kDoneStep;
      return;
    default:
      st.FileStepDone = 1;
      return;
  }
}

// A full run takes seven calls of the step, a missing file two. Both counters are reset first,
// since a former load leaves FileStepDone at 1.
void LoadPrbIdentLoop(shell::AppContext& ctx, const QString& stem) {
  PageFileState& st = St(ctx);
  st.FileStep = 0;
  st.FileStepDone = 0;
  const QString path = PageFilePath(ctx, stem);
  while (!st.FileStepDone) LoadIdentStep(ctx, path);
  ClosePageFile(ctx);
}

// FileStep must be 0 at the first call. Unlike LoadIdentStep, this sequence does not clear the
// parameter table or prepare the archive grids.
void LoadListStep(shell::AppContext& ctx, const QString& path) {
  PageFileState& st = St(ctx);
  switch (st.FileStep) {
    case 0:
      OpenPageFile(ctx, path);
      st.FileStep = 1;
      return;
    case 1:
      if (ReadPageChecked(ctx)) DecodeIdentPage(ctx, false);
      st.FileStep = 2;
      return;
    case 2:
      if (ReadPageAt(ctx, 1)) ShowParReplyNewC(ctx, 0);
      st.FileStep = 3;
      return;
    case 3:
      EicStep(ctx);
      st.FileStepDone = 1;
      return;
    default:
      st.FileStepDone = 1;
      return;
  }
}

void LoadArchivesStep(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  PageHooks& hooks = ctx.Part<PageHooks>();
  switch (st.FileStep) {
    case 0:
      st.FileStep = 1;
      return;
    case 1:
      if (SeekPage(ctx, 0) && ReadPageChecked(ctx)) DecodeIdentPage(ctx, true);
      st.FileStep = 2;
      return;
    case 2:
      if (ReadPageAt(ctx, 4)) {
        LogPage(ctx);
        ShowCurParPage(ctx);
      }
      st.FileStep = 3;
      return;
    case 3:
      if (ReadPageAt(ctx, 1)) {
        LogPage(ctx);
        ShowParReplyNewC(ctx, 1);
        const bool ownCommands = hooks.ShownThroughFileCommands && hooks.ShownThroughFileCommands();
        if (!ownCommands && hooks.ShowModeCaption) hooks.ShowModeCaption(2);
      }
      st.FileStep = 4;
      return;
    case 4:
      EicStep(ctx);
      st.FileStep = 5;
      return;
    case 5:
      BeginArchives(ctx);
      st.FileStep = 6;
      return;
    case 6:
      ReadArchivePages(ctx);
      return;
    case kDoneStep:
      if (hooks.StopProgressTimer) hooks.StopProgressTimer();
      st.FileStepDone = 1;
      ErrorBox(ctx, LangText(ctx.shell.LangUI, "ПОМИЛКА файлу", "ОШИБКА файла ", "FILE ERROR"));
      return;
    default:
      return;
  }
}

void LoadArchivesLoop(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  st.FileStep = 0;
  st.FileStepDone = 0;
  while (!st.FileStepDone) LoadArchivesStep(ctx);
}

bool CheckFileSelected(shell::AppContext& ctx) {
  auto& selected = ctx.Part<PageHooks>().SelectedPageFile;
  // An unset hook counts as no selection. The tables are cleared only after this test, so a
  // refused start keeps the present parameters.
  if (!selected || selected().isEmpty()) {
    St(ctx).FileStepDone = 1;
    ErrorBox(ctx, LangText(ctx.shell.LangUI, "Не вибрано коректора!", "Не выбран корректор!", "Corrector not selected!"));
    return false;
  }
  params::ClearParamTable(ctx);
  ResetParTableNewC(ctx);
  return true;
}

}  // namespace archives
