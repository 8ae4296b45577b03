#include "xmc_trailer.h"

#include <array>

#include "archives/paged/page_file.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/text_clean.h"
#include "tavo_tmc_record.h"
#include "xmc_arc_file.h"

namespace devices {
namespace {

using R = TavoTMCRecord;

constexpr std::array<R::Id, 17> kControls = {R::eSerNum,    R::eVersPO,   R::meDate,    R::meTime,  R::seCorTime,
                                             R::cbWinterSummer, R::seOperUexx, R::seOperUbat, R::seTmExx,
                                             R::seTmEbat,   R::cbSpeed,   R::leUcontr,  R::leTcontr, R::leUexx,
                                             R::Ubat,       R::leCurSost, R::leOldSost};

// The grid cell of a trailer slot past the controls; false beyond the grids.
bool CellOf(R& rec, int n, shell::GridModel** grid, int* col, int* row) {
  n -= int(kControls.size());
  for (shell::GridModel* g : {&rec.sgArc(), &rec.sgCurParam()}) {
    const int cells = (g->ColCount() - 1) * (g->RowCount() - 1);
    if (n < cells) {
      *grid = g;
      *col = 1 + n / (g->RowCount() - 1);
      *row = 1 + n % (g->RowCount() - 1);
      return true;
    }
    n -= cells;
  }
  return false;
}

int SlotCount(R& rec) {
  return int(kControls.size()) + (rec.sgArc().ColCount() - 1) * (rec.sgArc().RowCount() - 1) +
         (rec.sgCurParam().ColCount() - 1) * (rec.sgCurParam().RowCount() - 1);
}

}  // namespace

QStringList TrailerTexts(R& rec) {
  QStringList texts;
  for (R::Id id : kControls) texts << rec.Text(id);
  for (int n = int(kControls.size()); n < SlotCount(rec); ++n) {
    shell::GridModel* g = nullptr;
    int c = 0, r = 0;
    if (CellOf(rec, n, &g, &c, &r)) texts << g->Cell(c, r);
  }
  return texts;
}

void SetTrailerText(R& rec, int n, const QString& text) {
  if (n < 0) return;
  if (n < int(kControls.size())) {
    rec.SetText(kControls[size_t(n)], text);
    return;
  }
  shell::GridModel* g = nullptr;
  int c = 0, r = 0;
  if (CellOf(rec, n, &g, &c, &r)) g->SetCell(c, r, text);
}

void SaveWindowToFile(shell::AppContext& ctx) {
  auto& pf = ctx.Part<archives::PageFileState>();
  if (!pf.PageFileOpen) return;
  const QStringList texts = TrailerTexts(ctx.Part<R>());
  for (int n = 0; n < texts.size(); ++n) {
    const QByteArray slot = ("$" + shell::ToCp1251(texts[n])).left(kXmcTrailerSlot).leftJustified(kXmcTrailerSlot, '\0');
    if (!pf.PageFile->seek(XmcTrailerPos(n)) || !archives::WritePage(ctx, slot)) return;
  }
}

void LoadWindowFromFile(shell::AppContext& ctx) {
  auto& pf = ctx.Part<archives::PageFileState>();
  if (!pf.PageFileOpen) return;
  R& rec = ctx.Part<R>();
  const int count = SlotCount(rec);
  for (int n = 0; n < count; ++n) {
    if (!pf.PageFile->seek(XmcTrailerPos(n))) return;
    const QByteArray slot = pf.PageFile->read(kXmcTrailerSlot);
    if (slot.size() < kXmcTrailerSlot) return;
    const QString text = shell::DropCtrlChars20(shell::FromCp1251(slot.mid(1)));
    if (n == 0 && text.isEmpty()) continue;
    SetTrailerText(rec, n, text);
  }
}

}  // namespace devices
