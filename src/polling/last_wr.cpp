/*
 * Fills a ten-row text grid with the write time and device time of the last record in each archive
 * of one selected corrector, and saves that grid as a text table. FillLastWr has to run first: it
 * rebuilds the LastWrState kept in the application context, and the line, file and name builders
 * read that state without going back to the database. Each archive row goes through LastOf, which
 * selects the table, moves to its last record and reads the fields.
 */
#include "last_wr.h"

#include <QFileInfo>

#include "charg_record.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/open_routines.h"
#include "database/queries.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "params/correct_menu.h"
#include "params/model_profile.h"
#include "poll_machine.h"
#include "save_texts.h"
#include "shell/app_context.h"
#include "shell/file_routines.h"
#include "shell/time_texts.h"
#include "shell/file_stamps.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"

namespace polling {
namespace {

namespace K = database::kind;

// The grid row is stored here because reading order and display order differ: the alarm entry is
// fourth in kRows but fills grid row 5. bit selects the table, and slot is the number its fields
// are read by.
struct LastWrRow {
  int row;
  const char16_t* label;
  quint32 bit;
  int slot;
  bool deviceTime;  // column 2 from fields 7 and 8, else "--"
};
// In the order the tables are read.
constexpr LastWrRow kRows[] = {{1, u"часовой архив", K::nHour, 2, true},      {2, u"суточный архив", K::nDay, 3, true},
                               {3, u"месячный архив", K::nMon, 4, true},      {5, u"аварийный архив", K::Alarm, 6, true},
                               {4, u"архив вмешательств", K::nChang, 5, true}, {6, u"оперативный архив", K::nOper, 7, true},
                               {7, u"служебный архив", K::nSpec, 8, true},     {8, u"текущий замер", K::nMeas, 9, false},
                               {9, u"последний опрос", K::BookQ, 11, false}};
// Must equal the row of the K::Alarm entry in kRows, since FillLastWr compares the two to choose
// the alarm routine.
constexpr int kAlarmRow = 5;
constexpr int kWidths[kLastWrCols] = {20, 23, 23};
const QString kNone = QStringLiteral("--");

LastWrState& St(shell::AppContext& ctx) { return ctx.Part<LastWrState>(); }

// The last record's write time and device time of the slot's listing; false without one.
bool LastOf(shell::AppContext& ctx, quint32 bit, int slot, const QString& id, QString* written, QString* device) {
  // A failed selection leaves both outputs untouched, so callers may use them only after true.
  if (!database::SelCorKind(ctx, bit, id)) return false;
  database::Tables(ctx).NavLast(bit);
  *written = database::GetFieldBD(ctx, slot, 5);
  *device = database::GetFieldBD(ctx, slot, 7) + u' ' + database::GetFieldBD(ctx, slot, 8);
  // An empty write time counts as no record; the device text is no test for that, as it holds at
  // least the joining blank.
  return !written->isEmpty();
}

void FillRow(shell::AppContext& ctx, const LastWrRow& r, const QString& id) {
  auto& cells = St(ctx).sgLastWR[r.row];
  QString written, device;
  if (LastOf(ctx, r.bit, r.slot, id, &written, &device)) {
    cells[1] = written;
    cells[2] = r.deviceTime ? device : kNone;
  } else {
    cells[1] = cells[2] = kNone;
  }
}

// A corrector of the newer type keeps its alarms in the daily and hourly alarm tables: the
// later written of their last records.
void FillNewerAlarmRow(shell::AppContext& ctx, const QString& id) {
  auto& cells = St(ctx).sgLastWR[kAlarmRow];
  // The dashes go in first and stay when neither alarm table has a record.
  cells[1] = cells[2] = kNone;
  QDateTime latest;
  for (const auto& [bit, slot] : {std::pair{K::nAlarmD, 19}, std::pair{K::nAlarmH, 20}}) {
    QString written, device;
    if (!LastOf(ctx, bit, slot, id, &written, &device)) continue;
    const QDateTime t = shell::TextToDateTimeOr0(ctx, written);
    // The first record found is taken without comparison; after that only a strictly later one
    // replaces it. With 10:00 in the first table and 10:05 in the second, the second is shown,
    // while equal times keep the first.
    if (latest.isValid() && t <= latest) continue;
    latest = t;
    cells[1] = written;
    cells[2] = device;
  }
}

}  // namespace

void FillLastWr(shell::AppContext& ctx) {
  LastWrState& st = St(ctx);
  // A fresh state drops the previous corrector's cells, caption and identifier, so the early
  // return below can't leave them on show.
  st = LastWrState{};
  st.sgLastWR[0] = {QString(), QStringLiteral(u"время записи в БД"), QStringLiteral(u"время записи в прибор")};
  for (const LastWrRow& r : kRows) st.sgLastWR[r.row][0] = QString::fromUtf16(r.label);
  const shell::CheckListModel& list = ctx.Part<ChargRecord>().CheckListBox_ChCor;
  if (list.Count() == 0) {
    ctx.ui().Message(QStringLiteral(u"В БД нет данных!!!"), shell::UiPort::Icon::Error);
    return;
  }
  st.LastWrCorId = CorIdOfItem(ctx, list.ItemIndex());
  // The profile's flag is only the starting value; once the corrector's own record is selected,
  // its type decides.
  bool newer = ctx.Part<params::ModelProfile>().NewCorFlag == 1;
  if (database::SelCorBD(ctx, st.LastWrCorId)) {
    using namespace database::mesk;
    const QString model = database::MeskField(ctx, kTypeMesk), serial = database::MeskField(ctx, kSerialNum);
    st.l_nAdr = database::MeskField(ctx, kAddrOrg);
    st.l_nCorr = model + QStringLiteral(u" №") + serial;
    st.Caption = st.l_nCorr + QStringLiteral(u" владелец:") + st.l_nAdr;
    newer = database::IsNewTypeCorSel(ctx);
  }
  for (const LastWrRow& r : kRows) {
    if (r.row == kAlarmRow && newer) FillNewerAlarmRow(ctx, st.LastWrCorId);
    else FillRow(ctx, r, st.LastWrCorId);
  }
  database::Tables(ctx).CloseArcTabsBD();
}

QString LastWrRowLine(shell::AppContext& ctx, int r) {
  QString line = QStringLiteral("|");
  for (int c = 0; c < kLastWrCols; ++c) line += shell::PadRight(u' ', St(ctx).sgLastWR[r][c], kWidths[c]) + u'|';
  return line;
}

QStringList LastWrFileLines(shell::AppContext& ctx) {
  // Row 0 sets the length of the dash line. Its headers fit their columns, so it is 20 + 23 + 23
  // plus four bars, 70 characters.
  const QString dashes(LastWrRowLine(ctx, 0).size(), u'-');
  QStringList lines{QStringLiteral(u"Время последних записей в архивах прибора:"), St(ctx).Caption, dashes};
  for (int r = 0; r < kLastWrRows; ++r) lines << LastWrRowLine(ctx, r) << dashes;
  return lines;
}

QString LastWrFileName(shell::AppContext& ctx) { return shell::StampYYMMDD(ctx) + u'_' + St(ctx).LastWrCorId; }

bool SaveLastWr(shell::AppContext& ctx, const QString& chosen) {
  // The extension is changed before the existence check, so the question is about the file that
  // will really be written.
  const QString target = shell::ChangeFileExt(chosen, QStringLiteral(".txt"));
  if (target.isEmpty()) return false;
  if (QFileInfo::exists(target) && !ctx.ui().Confirm(OverwriteQuestion(ctx, target))) return false;
  if (!shell::WriteTextLines(target, LastWrFileLines(ctx))) return false;
  ctx.ui().Message(RecordedMessage(ctx, target));
  return true;
}

}  // namespace polling
