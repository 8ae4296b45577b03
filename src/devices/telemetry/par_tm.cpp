/*
 * Carries one sensor row from the editor's tables to the channel editor and back through the
 * buffer EdRowTM. OpenChannelEditor selects the row, fills the buffer and opens the editor by a
 * hook; StartParTm builds the view from the buffer. WriteBackParTm returns the permitted values to
 * the buffer and starts ApplyEditedRow's step by a second hook. The target row is not stored in
 * the buffer: it is the grid's current row, so that selection must last until the edit is applied.
 */
#include "par_tm.h"

#include "params/lang_text.h"
#include "sensor_grids.h"
#include "sensor_tables.h"
#include "shell/app_context.h"
#include "shell/grid_model.h"
#include "shell/hooks.h"
#include "tm_editor_state.h"
#include "tm_hooks.h"
#include "tm_record.h"

namespace devices {

namespace {

bool TypeLocked(int edition) { return edition == 8 || edition == 9; }
bool LimitsLocked(const QString& code) { return code == u"T" || code == u"U"; }

}  // namespace

void OpenChannelEditor(shell::AppContext& ctx, TmRecord& tm, bool analog, int row) {
  TmEditorState& es = ctx.Part<TmEditorState>();
  shell::GridModel& g = analog ? tm.SG_AnS() : tm.SG_DiS();
  // Row 0 holds the titles. For a row outside the table the buffer and the selection stay as they
  // were and the editor is not opened.
  if (row < 1 || row >= g.RowCount()) return;
  g.SetRow(row);
  if (analog) {
    // Buffer field f comes from column f + 1, so the order of the Ed indices must follow the
    // analog column order.
    for (int f = EdCode; f < EdRowSize; ++f) es.EdRowTM[size_t(f)] = g.Cell(f + 1, row);
  } else {
    // A discrete row has no limits. EdCode, EdMin and EdMax keep their earlier contents, and
    // ApplyEditedRow writes none of them to the discrete table.
    es.EdRowTM[EdName] = g.Cell(2, row);
    es.EdRowTM[EdAction] = g.Cell(3, row);
    es.EdRowTM[EdChannel] = g.Cell(4, row);
  }
  // Set before the hook runs, since ApplyEditedRow later picks the table by this value.
  es.EdKindTM = analog ? 1 : 2;
  shell::Call(ctx.Part<TmHooks>().ShowPar_TM, es.EdKindTM);
}

ParTmView StartParTm(shell::AppContext& ctx, int mode) {
  const TmEditorState& es = ctx.Part<TmEditorState>();
  const int lang = ctx.shell.LangUI;
  const int edition = ctx.shell.ProgEdition;
  ParTmView v;
  v.mode = mode;
  v.typeEnabled = !TypeLocked(edition);
  v.limitsEnabled = !LimitsLocked(es.EdRowTM[EdCode]);
  v.name = es.EdRowTM[EdName];
  v.action = es.EdRowTM[EdAction];
  v.min = es.EdRowTM[EdMin];
  v.max = es.EdRowTM[EdMax];
  v.channel = es.EdRowTM[EdChannel];
  for (int a = 0; a < kActions; ++a) v.actions << ActionName(a, lang);
  if (mode == 1) {
    v.lReg = params::LangText(ctx, "Аналоговий датчик", "Аналоговый датчик ", "Analog sensor");
    for (int c = 0; c < kAnCodes; ++c) v.names << AnName(c, lang);
  } else {
    v.limitsVisible = false;
    v.lReg = params::LangText(ctx, "Дискретний", "Дискретный ", "Discrete");
    const bool listB = DiListB(edition);
    for (int c = 0; c < kDiCodes; ++c) v.names << DiName(c, lang, listB);
  }
  return v;
}

void WriteBackParTm(shell::AppContext& ctx, const ParTmView& view) {
  TmEditorState& es = ctx.Part<TmEditorState>();
  if (view.typeEnabled) {
    es.EdRowTM[EdName] = view.name;
    es.EdRowTM[EdAction] = view.action;
    es.EdRowTM[EdChannel] = view.channel;
  }
  // Both flags must be on. A discrete row hides the limits, and codes "T" and "U" lock them; in
  // either case the buffer's limits stay.
  if (view.limitsVisible && view.limitsEnabled) {
    es.EdRowTM[EdMin] = view.min;
    es.EdRowTM[EdMax] = view.max;
  }
  shell::Call(ctx.Part<TmHooks>().StartEditTM);
}

void EraseParTm(shell::AppContext& ctx, ParTmView& view) {
  view.name = view.names.value(0);
  // Written directly because WriteBackParTm skips the name when the type is locked, as in editions
  // 8 and 9. value(0) yields an empty name if the list is empty.
  ctx.Part<TmEditorState>().EdRowTM[EdName] = view.name;
  WriteBackParTm(ctx, view);
}

void ApplyEditedRow(shell::AppContext& ctx, TmRecord& tm) {
  TmEditorState& es = ctx.Part<TmEditorState>();
  es.TmFormOpen = 1;
  const bool analog = es.EdKindTM == 1;
  shell::GridModel& g = analog ? tm.SG_AnS() : tm.SG_DiS();
  const int row = g.Row();
  // With no valid current row nothing is stored, but both grids are still normalised below.
  if (row >= 1 && row < g.RowCount()) {
    // Column 1, the code letter, is left alone on purpose of order: SetupEditorGrids derives it
    // from the name written here.
    g.SetCell(2, row, es.EdRowTM[EdName]);
    g.SetCell(3, row, es.EdRowTM[EdAction]);
    if (analog) {
      g.SetCell(4, row, es.EdRowTM[EdMin]);
      g.SetCell(5, row, es.EdRowTM[EdMax]);
      g.SetCell(6, row, es.EdRowTM[EdChannel]);
    } else {
      g.SetCell(4, row, es.EdRowTM[EdChannel]);
    }
  }
  SetupEditorGrids(ctx, tm);
}

}  // namespace devices
