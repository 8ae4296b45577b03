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

// The slots past the controls: the cells of sgArc, then of sgCurParam, each column by
// column (columns 1.., in each the rows 1..), the grids and their sizes taken once.
class GridSlots {
 public:
  explicit GridSlots(R& rec) : parts_{Part(rec.sgArc()), Part(rec.sgCurParam())} {}

  int Count() const { return parts_[0].cells + parts_[1].cells; }
  // The grid cell of grid slot n; false beyond the grids.
  bool CellOf(int n, shell::GridModel** grid, int* col, int* row) const {
    for (const Grid& p : parts_) {
      if (n < p.cells) {
        *grid = p.grid;
        *col = 1 + n / p.rows;
        *row = 1 + n % p.rows;
        return true;
      }
      n -= p.cells;
    }
    return false;
  }
  // Calls f(grid, col, row) for the first n grid slots in slot order.
  template <class F>
  void ForEachCell(int n, F f) const {
    for (const Grid& p : parts_)
      for (int c = 1; n > 0 && p.rows > 0 && c <= p.cells / p.rows; ++c)
        for (int r = 1; n > 0 && r <= p.rows; ++r, --n) f(*p.grid, c, r);
  }

 private:
  struct Grid {
    shell::GridModel* grid;
    int rows;   // below the head
    int cells;  // below the head and right of the first column
  };
  static Grid Part(shell::GridModel& g) { return {&g, g.RowCount() - 1, (g.ColCount() - 1) * (g.RowCount() - 1)}; }

  std::array<Grid, 2> parts_;
};

int SlotCount(const GridSlots& cells) { return int(kControls.size()) + cells.Count(); }

void SetSlotText(R& rec, const GridSlots& cells, int n, const QString& text) {
  if (n < 0) return;
  if (n < int(kControls.size())) {
    rec.SetText(kControls[size_t(n)], text);
    return;
  }
  shell::GridModel* g = nullptr;
  int c = 0, r = 0;
  if (cells.CellOf(n - int(kControls.size()), &g, &c, &r)) g->SetCell(c, r, text);
}

// The text of a slot: what follows its "$", without the codes 0x00..0x14. A slot of zero
// bytes after the "$" (as made) is told at once; else the padding is cut before the decoding,
// which would drop it anyway.
QString SlotText(QByteArrayView slot) {
  static constexpr char kZeros[kXmcTrailerSlot] = {};
  const QByteArrayView rest = slot.sliced(1);
  if (rest == QByteArrayView(kZeros, rest.size())) return {};
  const char* end = rest.data() + rest.size();
  while (end > rest.data() && quint8(end[-1]) <= 0x14) --end;
  return shell::DropCtrlChars20(shell::FromCp1251(QByteArray::fromRawData(rest.data(), end - rest.data())));
}

}  // namespace

QStringList TrailerTexts(R& rec) {
  const GridSlots cells(rec);
  QStringList texts;
  for (R::Id id : kControls) texts << rec.Text(id);
  cells.ForEachCell(cells.Count(), [&texts](const shell::GridModel& g, int c, int r) { texts << g.Cell(c, r); });
  return texts;
}

void SetTrailerText(R& rec, int n, const QString& text) { SetSlotText(rec, GridSlots(rec), n, text); }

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
  const GridSlots cells(rec);
  const int count = SlotCount(cells);
  // A copy, as far as the file holds the slots: setting a text may reach the page file.
  const QByteArray trailer = pf.PageFile->view(XmcTrailerPos(0), qint64(kXmcTrailerSlot) * count).toByteArray();
  const int whole = int(qMin<qint64>(count, trailer.size() / kXmcTrailerSlot));
  const char* slot = trailer.constData();
  const auto next = [&slot] {
    const QString text = SlotText(QByteArrayView(slot, kXmcTrailerSlot));
    slot += kXmcTrailerSlot;
    return text;
  };
  int n = 0;
  for (; n < whole && n < int(kControls.size()); ++n) {
    const QString text = next();
    if (n == 0 && text.isEmpty()) continue;
    rec.SetText(kControls[size_t(n)], text);
  }
  cells.ForEachCell(whole - n, [&](shell::GridModel& g, int c, int r) { g.SetCell(c, r, next()); });
  pf.PageFile->seek(XmcTrailerPos(0) + trailer.size());  // past what was read, as a read slot by slot leaves it
}

}  // namespace devices
