/*
 * Shows a subscriber CSV in the grid of the group write window, with the columns picked by a small
 * list file. LoadListFilePLH must run first: it stores the list kind, the wanted field numbers and
 * the column count in PlhState and shapes the grid. LoadSubscribersPLH then cuts the CSV lines by
 * that state and fills the rows in one call. SearchSubscriberPLH works on the finished grid, and
 * ListKindChangedPLH runs the loads in their order.
 */
#include "subscriber_list.h"

#include <array>

#include "devices/telemetry/meter_list.h"
#include "plh_meter_models.h"
#include "plh_state.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "wr_pp_record.h"

namespace devices {

namespace {

using R = WrPpRecord;

// PlhFieldMap, the width tables and each half of the titles have 11 entries, column 0 included, so
// a larger number here needs all of them to grow.
constexpr int kListLines = 10;
// These must match the position of the size title in each half of kTitles.
constexpr int kNasSizeCol = 10, kBytSizeCol = 9;

// Column titles 0..10: individuals, then the communal list.
constexpr std::u16string_view kTitles[] = {
    u"N", u"N", u"N",
    u"особовий рахунок", u"лицевой счет", u"personal account",
    u"EIC", u"EIC", u"EIC",
    u"населений пункт", u"населенный пункт", u"locality",
    u"вулиця", u"улица", u"street",
    u"будинок", u"дом", u"house",
    u"будинок дріб", u"дом дробь", u"house fraction",
    u"квартира", u"квартира", u"apartment",
    u"лічильник", u"счетчик", u"meter",
    u"зав.номер", u"зав.номер", u"serial no.",
    u"типорозм.", u"типоразм.", u"size",
    u"N", u"N", u"N",
    u"код вузла", u"код узла", u"node code",
    u"організація", u"организация", u"organisation",
    u"EIC", u"EIC", u"EIC",
    u"населений пункт", u"населенный пункт", u"locality",
    u"вулиця", u"улица", u"street",
    u"будинок", u"дом", u"house",
    u"квартира", u"квартира", u"apartment",
    u"лічильник", u"счетчик", u"meter",
    u"типорозм.", u"типоразм.", u"size",
    u"зав.номер", u"зав.номер", u"serial no.",
};
const shell::Lang3Table kTitleTab{kTitles};
constexpr std::array<int, 11> kNasWidths = {50, 100, 130, 220, 200, 70, 70, 70, 150, 70, 70};
constexpr std::array<int, 11> kBytWidths = {50, 100, 220, 130, 200, 200, 70, 70, 150, 70, 70};

QString ListFilePath(shell::AppContext& ctx, bool nasList) {
  return ctx.Path(nasList ? QStringLiteral("PLH_CSV\\LIST_NAS.000") : QStringLiteral("PLH_CSV\\LIST_BYT.000"));
}

// Unused entries hold 0, which matches nothing because fields are counted from 1.
bool InMap(const PlhState& st, int field) {
  for (int k = 1; k <= kListLines; ++k)
    if (st.PlhFieldMap[size_t(k)] == field) return true;
  return false;
}

// "12.5" gives "12" and ".5" gives an empty text. The answer is a view into the argument, so the
// line's text must outlive it.
QStringView BeforeDotOrComma(QStringView text) {
  for (qsizetype at = 0; at < text.size(); ++at)
    if (text[at] == u'.' || text[at] == u',') return text.first(at);
  return text;
}

}  // namespace

// "3 // street" gives 3, while "3" alone and "// street" both give 0.
int ListFieldNumber(const QString& line) {
  const qsizetype at = line.indexOf(QStringLiteral("//"));
  if (at < 0) return 0;
  bool ok = false;
  const int n = shell::RemoveSpaces(line.left(at)).toInt(&ok);
  return ok ? n : 0;
}

QString SubscriberColumnTitle(int col, bool nasList, int lang) {
  // The communal titles follow the 11 of individuals: column 2 is row 2 for individuals and row
  // 13, the organisation, for the communal list.
  return kTitleTab.Text((nasList ? 0 : 11) + col, lang);
}

void LoadListFilePLH(shell::AppContext& ctx, WrPpRecord& rec) {
  auto& st = ctx.Part<PlhState>();
  st.PlhNasList = rec.Checked(R::rb_Physical) ? 1 : 0;
  // Reset before the file is read, so a failed read leaves no columns and LoadSubscribersPLH
  // returns at once.
  st.PlhFieldMap.fill(0);
  st.PlhColCount = 0;
  const auto text = shell::ReadText(ListFilePath(ctx, st.PlhNasList == 1));
  if (!text) return;
  const QList<QStringView> lines = shell::TextLines(*text);
  for (int k = 1; k <= kListLines && k <= lines.size(); ++k) {
    st.PlhFieldMap[size_t(k)] = qint16(ListFieldNumber(lines[k - 1].toString()));
    // A line that gives 0 is counted too, so the grid gets a column for it although no field
    // matches.
    ++st.PlhColCount;
  }
  shell::GridModel& grid = rec.SG_PP();
  grid.ClearCells();
  grid.SetRowCount(2);
  // One more than the lines read, for the row number in column 0.
  grid.SetColCount(st.PlhColCount + 1);
  const auto& widths = st.PlhNasList == 1 ? kNasWidths : kBytWidths;
  for (int col = 0; col < grid.ColCount(); ++col) {
    grid.SetCell(col, 0, SubscriberColumnTitle(col, st.PlhNasList == 1, ctx.shell.LangUI));
    grid.SetColWidth(col, widths[size_t(col)]);
  }
}

void AppendSubscriberCells(const PlhState& st, QStringView line, int row, QList<QString>& cells) {
  const qsizetype first = cells.size();
  // All cells of the row exist from the start, so columns that a short line does not reach stay
  // empty.
  cells.resize(first + st.PlhColCount + 1);
  cells[first] = QString::number(row);
  const bool nas = st.PlhNasList == 1;
  const int sizeCol = nas ? kNasSizeCol : kBytSizeCol;
  // The fields one by one, as splitting at the delimiter gives them; only the mapped ones are copied.
  int col = 1;
  // The map works as a set: with fields 3 and 1 in it, "a;b;c" puts "a" in column 1, skips "b" and
  // puts "c" in column 2. The loop ends when the columns are full or the line is used up.
  for (qsizetype from = 0, n = 1; col <= st.PlhColCount; ++n) {
    const qsizetype end = line.indexOf(st.CsvDelimPLH, from);
    if (InMap(st, int(n))) {
      QStringView text = line.sliced(from, (end < 0 ? line.size() : end) - from);
      // For individuals, columns 5 to 7 are house, house fraction and apartment; a number such as
      // "7,0" becomes "7".
      if (nas && col >= 5 && col <= 7) text = BeforeDotOrComma(text);
      QString& cell = cells[first + col];
      if (col == sizeCol) {
        cell.reserve(text.size() + 1);
        cell += u'G';
        cell += text;
      } else {
        cell = text.toString();
      }
      ++col;
    }
    if (end < 0) break;
    // After a delimiter at the very end, from equals the line's size, which yields one last empty
    // field.
    from = end + 1;
  }
}

QStringList ParseSubscriberLine(const PlhState& st, QStringView line, int row) {
  QStringList cells;
  AppendSubscriberCells(st, line, row, cells);
  return cells;
}

void LoadSubscribersPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  auto& st = ctx.Part<PlhState>();
  // Stored before any line is cut, since AppendSubscriberCells takes the delimiter from the state.
  st.CsvDelimPLH = MeterListSeparator(rec.Text(R::leDel_CSV));
  const QString name = rec.Text(st.PlhNasList == 1 ? R::leFlPhysical : R::leFlCommunal);
  if (name.isEmpty() || st.PlhColCount == 0) return;
  const auto text = shell::ReadText(MeterListPath(ctx, name));
  if (!text) return;
  // The lines are views into text, which must live until their cells are copied.
  const QList<QStringView> lines = shell::TextLines(*text);
  shell::GridModel& grid = rec.SG_PP();
  // The heading line is counted in place of the title row, so CSV line k lands in grid row k; at
  // least one row stays below the titles.
  grid.SetRowCount(int(std::max<qsizetype>(2, lines.size())));
  // The rows below the head in one piece, each as wide as the grid (a cell the line leaves
  // out keeps its text).
  const int cols = grid.ColCount();
  QList<QString> texts;
  texts.reserve(qsizetype(cols) * std::max<qsizetype>(0, lines.size() - 1));
  for (int row = 1; row < lines.size(); ++row) {
    const qsizetype first = texts.size();
    AppendSubscriberCells(st, lines[row], row, texts);
    // The block must hold exactly cols texts per row, or the following rows would shift: extra
    // cells are cut here and absent ones are added below.
    texts.resize(first + std::min<qsizetype>(texts.size() - first, cols));
    for (int c = int(texts.size() - first); c < cols; ++c) texts << grid.Cell(c, row);
  }
  grid.SetRowsTexts(1, std::move(texts));
}

bool SearchSubscriberPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  const QString text = rec.Text(R::lePhysicalScan);
  if (ctx.Part<PlhState>().PlhNasList == 1 && text.size() < 10) return false;
  shell::GridModel& grid = rec.SG_PP();
  for (int row = 1; row < grid.RowCount(); ++row)
    if (grid.Cell(1, row) == text) {
      grid.SetRow(row);
      return true;
    }
  return false;
}

void ListKindChangedPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  // Saved first because loading the models sets the index of cbTypeMeter to -1.
  const QString meterType = rec.Text(R::cbTypeMeter);
  rec.SetVisible(R::pSetFile, false);
  // The list file comes before the subscribers, which need its kind, field map and column count.
  LoadListFilePLH(ctx, rec);
  LoadMeterModelsPLH(ctx, rec);
  LoadSubscribersPLH(ctx, rec);
  rec.SetText(R::cbTypeMeter, meterType);
  rec.SetVisible(R::pSetFile, true);
}

}  // namespace devices
