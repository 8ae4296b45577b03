/*
 * Lays out the archive grids of a control record: column counts, widths, heads in the UI language,
 * clearing and row selection. Small tables tie clear numbers, pointer kinds and archive pages to
 * grid names, and the functions reach a grid through the record by that name. Row 0 of a grid
 * holds the heads and row 1 is the first data row, so an emptied grid still has two rows.
 */
#include "arc_grids.h"

#include <QStringList>

#include "archives/common/lang_text.h"
#include "shell/control_record.h"

namespace archives {

namespace {

// Head texts (Ukrainian, Russian, English).
struct Head3 {
  // The literals are read as UTF-8. A language number other than 1 or 3 gives the Russian text.
  const char* ua;
  const char* ru;
  const char* en;
  QString In(int lang) const { return LangText(lang, ua, ru, en); }
};

// These values index kHeads directly, so a new head must go at the same place in both lists;
// otherwise the later heads shift onto wrong columns.
enum HeadRow {
  hDate, hTime, hNo, hVwork, hVstd, hValr, hVstdAlr, hT, hKcompr, hKcorr, hKcorr5, hFlow,
  hCodeHex, hVmeter, hVstdTotal, hHelp, hCurCode, hPrevCode, hWho, hParam, hWas, hBecome,
};

constexpr Head3 kHeads[] = {
    {"ДАТА", "ДАТА", "DATE"},
    {"ЧАС", "ВРЕМЯ", "TIME"},
    {"N зап.", "N зап.", "N wri."},
    {"Vроб(м.куб)", "Vраб(м.куб)", "Vwork(m.cube)"},
    {"Vстд(м.куб)", "Vстд(м.куб)", "Vstd(m.cube)"},
    {"Vавр(м.куб)", "Vавр(м.куб)", "Valr(m.cube)"},
    {"Vстд.авр.(м.куб)", "Vстд.авр.(м.куб)", "Vstd.alr.(m.cube)"},
    {"T(гр.С)", "T(гр.С)", "T(gr.С)"},
    {"Kстис", "Ксжим", "Kcompr."},
    {"Ккор", "Ккорр", "Kcorr"},
    {"Kкор", "Kкорр", "Kkorr"},
    {"Витрата", "Расход", "Consumption"},
    {"код(Hex)", "код(Hex)", "code(Hex)"},
    {"Vліч.", "Vсчетч.", "Vmeter"},
    {"Vстд.заг(м.куб)", "Vстд.общ(м.куб)", "Vstd.general(m.cube)"},
    {"Довідка", "Справка", "HELP"},
    {"Пот.код", "Тек.код", "Cur.code"},
    {"Попер.код", "Пред.код", "Prev.code"},
    {"ХТО", "КТО", "WHO"},
    {"ЗМІНЕНИЙ ПАРАМЕТР", "ИЗМЕНЯЕМЫЙ ПАРАМЕТР", "CHANGEABLE PARAMETER"},
    {"БУЛО", "БЫЛО", "WAS"},
    {"СТАЛО", "СТАЛО", "BECOME"},
};

// The alarm grid's own table; the Ukrainian texts it does not name are the Russian ones.
constexpr Head3 kAlarmHeads[] = {
    {"N зап.", "N зап.", "N wri."},
    {"ДАТА", "ДАТА", "DATE"},
    {"ВРЕМЯ", "ВРЕМЯ", "TIME"},
    {"Поточний код", "Тек.код", "Current code"},
    {"Попередній код", "Пред.код", "Previous code"},
    {"Vавр.(м.куб)", "Vавр.(м.куб)", "Vavr.(m.cube)"},
    {"Vавр.ст.(м.куб)", "Vавр.ст.(м.куб)", "Valr.St. (m.cube)"},
    {"", "", ""},
};
// Runs parallel to kAlarmHeads: SetArcGridHeads walks both with one index from 0 to 7. The eighth
// column has no text and width 1.
constexpr int kAlarmWidths[] = {45, 100, 60, 70, 70, 110, 110, 1};

// Grid names as literals: a look-up makes no text.
struct ClearNo {
  int number;
  QString grid;
};
const ClearNo kClearNos[] = {
    {2, QStringLiteral("StringGrid6")},     {3, QStringLiteral("StringGrid1")},
    {4, QStringLiteral("StringGrid3")},     {5, QStringLiteral("StringGrid4")},
    {6, QStringLiteral("StringGrid5")},     {9, QStringLiteral("StringGrid2")},
    {11, QStringLiteral("StringGrid_Rez")}, {12, QStringLiteral("strGr_AlHour")},
};

// The column counts of the newer correctors' archive grids.
struct GridCols {
  QString grid;
  int cols;
};
// A grid that is not listed, such as StringGrid_Rez, keeps its column count when the newer layout
// is applied.
const GridCols kNewCorCols[] = {
    {QStringLiteral("StringGrid6"), 25}, {QStringLiteral("StringGrid1"), 25}, {QStringLiteral("StringGrid3"), 25},
    {QStringLiteral("StringGrid5"), 14}, {QStringLiteral("StringGrid2"), 8},  {QStringLiteral("StringGrid4"), 17},
    {QStringLiteral("strGr_AlHour"), 17},
};

// Indexed by archive page. kPagePointerKinds has the same order, so both must change together:
// page 0 is StringGrid6 with kind 2, page 3 is StringGrid4 with kind 1.
constexpr const char* kPageGrids[] = {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid4",
                                      "StringGrid2", "StringGrid5", "StringGrid_Rez"};
constexpr int kPagePointerKinds[] = {2, 5, 6, 1, 4, 3, 7};

struct GridDesign {
  const char* grid;
  int cols;
  std::initializer_list<int> widths;  // the rest keep the default width
  int defaultWidth = 64;
};
// An empty width list leaves the whole grid at its default width, so StringGrid5 gets 17 columns
// of 110 and StringGrid4 gets 8 of 64.
const GridDesign kDesign[] = {
    {"StringGrid6", 12, {57, 93, 55, 82, 79, 79, 113, 81, 60, 63, 61, 136}},
    {"StringGrid1", 16, {55, 95, 89, 84, 82, 80, 118, 82, 62, 60, 61, 95, 65, 3, 3, 127}},
    {"StringGrid3", 16, {56, 93, 73, 93, 97, 97, 116, 83, 67, 64, 61, 91, 90, 2, 3, 134}},
    {"StringGrid4", 8, {}},
    {"strGr_AlHour", 11, {}},
    {"StringGrid2", 8, {60, 95, 58, 67, 243, 159, 190, 175}},
    {"StringGrid5", 17, {}, 110},
    {"StringGrid_Rez", 5, {62, 116, 97, 87, 88}},
    {"SG_RezUnPack", 3, {72, 250, 250}},
};

bool HasGrid(const shell::ControlRecord& rec, const QString& name) { return rec.GridNames().contains(name); }

// Fills neighbouring head cells from column `from` on; three heads with from = 8 land in columns
// 8, 9 and 10.
void SetHeads(shell::GridModel& g, int lang, std::initializer_list<HeadRow> rows, int from = 0) {
  int col = from;
  for (HeadRow r : rows) g.SetCell(col++, 0, kHeads[r].In(lang));
}

}  // namespace

// Grids the record does not have are skipped. The default width is set before the listed ones, so
// that the listed widths have the last word.
void SetArcGridDesign(shell::ControlRecord& rec) {
  for (const GridDesign& d : kDesign) {
    if (!HasGrid(rec, d.grid)) continue;
    shell::GridModel& g = rec.Grid(QString::fromLatin1(d.grid));
    g.SetDefaultColWidth(d.defaultWidth);
    g.SetColCount(d.cols);
    int col = 0;
    for (int w : d.widths) g.SetColWidth(col++, w);
    g.SetRowCount(2);
  }
}

// The three volume archives share columns 0 to 10 and differ after that. Column 7 is written apart
// because its head "P" is the same in every language and has no entry in kHeads.
void SetArcGridHeads(shell::ControlRecord& rec, int lang) {
  const QString p = QStringLiteral("P");
  for (const char* name : {"StringGrid6", "StringGrid1", "StringGrid3"}) {
    shell::GridModel& g = rec.Grid(QString::fromLatin1(name));
    g.SetColCount(name == QLatin1String("StringGrid6") ? 12 : 16);
    SetHeads(g, lang, {hNo, hDate, hTime, hVwork, hVstd, hValr, hVstdAlr});
    g.SetCell(7, 0, p);
    SetHeads(g, lang, {hT, hKcompr, hKcorr}, 8);
  }
  // With 12 columns the help head takes the last one, 11; in the 16-column grids that place
  // belongs to the meter volume and help moves to 12.
  rec.Grid("StringGrid6").SetCell(11, 0, kHeads[hHelp].In(lang));
  for (const char* name : {"StringGrid1", "StringGrid3"}) {
    shell::GridModel& g = rec.Grid(QString::fromLatin1(name));
    // Column 13 gets no head here and is narrowed to width 1.
    g.SetColWidth(13, 1);
    SetHeads(g, lang, {hVmeter, hHelp}, 11);
    g.SetCell(15, 0, kHeads[hVstdTotal].In(lang));
  }

  shell::GridModel& alarm = rec.Grid("StringGrid4");
  alarm.SetColCount(8);
  for (int i = 0; i < 8; ++i) {
    alarm.SetColWidth(i, kAlarmWidths[i]);
    alarm.SetCell(i, 0, kAlarmHeads[i].In(lang));
  }
  if (HasGrid(rec, "SG_RezUnPack")) SetHeads(rec.Grid("SG_RezUnPack"), lang, {hCodeHex, hCurCode, hPrevCode});
  SetHeads(rec.Grid("StringGrid2"), lang, {hNo, hDate, hTime, hWho, hParam, hWas, hBecome});

  shell::GridModel& oper = rec.Grid("StringGrid5");
  // Replaces the 17 columns of the window design with 8: three common heads, "P" in column 3 and
  // four more in columns 4 to 7.
  oper.SetColCount(8);
  SetHeads(oper, lang, {hNo, hDate, hTime});
  oper.SetCell(3, 0, p);
  SetHeads(oper, lang, {hT, hKcorr5, hFlow, hVmeter}, 4);

  SetHeads(rec.Grid("StringGrid_Rez"), lang, {hNo, hDate, hTime, hCurCode, hPrevCode});
}

void SetArcGridCols(shell::ControlRecord& rec, bool newCor) {
  if (newCor)
    for (const GridCols& g : kNewCorCols) rec.Grid(g.grid).SetColCount(g.cols);
  // Number 12 is not in the list, so the rows of strGr_AlHour stay as they are, even though its
  // column count may have just changed.
  for (int n : {2, 3, 4, 5, 6, 9, 11}) ClearArcGrid(rec, n);
}

void ClearArcGrid(shell::ControlRecord& rec, int number) {
  for (const ClearNo& c : kClearNos) {
    if (c.number != number) continue;
    shell::GridModel& g = rec.Grid(c.grid);
    g.SetRowCount(2);
    // Row 1 survives the cut to two rows and would still show an old record; the heads in row 0
    // are kept.
    g.ClearRow(1);
    return;
  }
}

QString ArcGridOfPointerKind(int kind) {
  for (int page = 0; page < 7; ++page)
    if (kPagePointerKinds[page] == kind) return QString::fromLatin1(kPageGrids[page]);
  return {};
}

int PointerKindOfPage(int page) { return page >= 0 && page < 7 ? kPagePointerKinds[page] : 0; }

// Counts on record numbers that rise by one per row. With 1 in the first data row and pointer 10,
// the target is row 10 + 1 - 1 = 10. A first number equal to or above the pointer leaves the
// selection alone.
void GoToLastArcRecord(shell::GridModel& grid, int pointer) {
  bool ok = false;
  const int n = grid.Cell(0, 1).toInt(&ok);
  if (!ok || n >= pointer) return;
  const int row = pointer + 1 - n;
  // Short grids are left alone: there must be at least 4 rows and at least `pointer` rows, and the
  // target must lie inside the grid.
  if (grid.RowCount() >= 4 && grid.RowCount() >= pointer && row < grid.RowCount()) grid.SetRow(row);
}

// Relies on each grid having a row 1, which ClearArcGrid keeps by never going below two rows.
void ArcGridsToFirstRow(shell::ControlRecord& rec) {
  for (const char* name : {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4", "strGr_AlHour",
                           "StringGrid5", "StringGrid6", "StringGrid_Rez"})
    rec.Grid(QString::fromLatin1(name)).SetRow(1);
}

void MoveArcRow(shell::ControlRecord& rec, int page, ArcMove move) {
  if (page < 0 || page >= 7) return;
  shell::GridModel& g = rec.Grid(QString::fromLatin1(kPageGrids[page]));
  switch (move) {
    case ArcMove::First:
    case ArcMove::Last: {
      QList<shell::GridModel*> grids{&g};
      if (page == 3) grids << &rec.Grid("strGr_AlHour");
      // Each grid goes to its own last row, since the two alarm grids can differ in length.
      for (shell::GridModel* each : grids) each->SetRow(move == ArcMove::First ? 1 : each->RowCount() - 1);
      break;
    }
    case ArcMove::Down:
      // The steps stop at the last row and at row 1, so the head row is never selected.
      if (g.Row() < g.RowCount() - 1) g.SetRow(g.Row() + 1);
      break;
    case ArcMove::Up:
      if (g.Row() > 1) g.SetRow(g.Row() - 1);
      break;
  }
}

}  // namespace archives
