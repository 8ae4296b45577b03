/*
 * Writes the poll protocol: for each corrector with polls a heading, then a block for its last
 * poll or for each poll of the period. The registry walk sets the corrector, SelBookQPoll its
 * read-book rows, and the block methods read whatever read-book row is current. Two flag strings
 * of that row steer the block: one tells what was requested, the other what was written. Both are
 * indexed by the same place numbers, from 1.
 */
#include "poll_protocol.h"

#include "book_fields.h"
#include "book_q_select.h"
#include "database/kinds.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "database/walk_rows.h"
#include "dbreports/lists/cor_head_bd.h"
#include "dbreports/lists/group_correctors.h"
#include "dbreports/queries/cor_list_select.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_stamp.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/report_pieces.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

// The archives of the flag places and the first field of their group in the read-book (0:
// the instantaneous values keep none).
struct ArcPlace {
  int place, firstField;
};
// A group takes four fields: place 2 has 11 to 14, place 11 has 35 to 38, right before the gas
// write at 39. Places 7 and 8 are no archives and are left out; the order here is the order of the
// printed lines.
constexpr ArcPlace kArchives[] = {{2, 11}, {3, 15}, {4, 19}, {5, 27}, {6, 31}, {9, 23}, {10, 0}, {11, 35}};
constexpr int kGasWritePlace = 7, kClockPlace = 8;
constexpr const char* kDittoCells = "|-\"\"-    |-\"\"-            |-\"\"-    |-\"\"-            |";

// The names start at place 2, so place 2 reads entry 0 and place 11 entry 9.
QString ArcName(int place) { return shell::ArcNames.Text(place - 2); }
QString Quoted(const QString& text) { return u'"' + text + u'"'; }

void PrPollSeparator(shell::AppContext& ctx) { reports::WrRepLine(ctx, shell::Dashes(int(PollHeader(ctx).size()))); }

void PrPollRec(shell::AppContext& ctx) {
  PrPollRecHead(ctx);
  PrPollRecRows(ctx);
}

}  // namespace

bool PrPollProtocol(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  if (rec.Checked(R::RadioButton_Cor)) {
    SelCorListBD(ctx);
    PollProtOfCorList(ctx);
  } else if (rec.Checked(R::RadioButton_Group) && LoadGroupOfPrintKu(ctx)) {
    PollProtOfGroup(ctx);
  }
  return true;
}

void PollProtOfCorList(shell::AppContext& ctx) {
  const bool period = ctx.Part<R>().Checked(R::CheckBox_DataQuest);
  database::WalkRows(ctx, database::kind::Mesk, [&] {
    if (SelBookQPoll(ctx, database::MeskField(ctx, database::mesk::kIdentif))) {
      // Has to come before PrCorHeadBD, which takes its texts from the report window and not from
      // the registry.
      ShowPrintKuCorRow(ctx);
      PrCorHeadBD(ctx);
      if (period) {
        database::WalkRows(ctx, database::kind::BookQ, [&] {
          PrPollRec(ctx);
          return false;
        });
      } else {
        database::NavLast_BookQ(ctx);
        PrPollRec(ctx);
      }
    }
    // Stands outside the test, so a corrector without polls leaves a line of stars too.
    shell::PrintCharLine(ctx, u'*', int(PollHeader(ctx).size()));
    return false;
  });
}

void PollProtOfGroup(shell::AppContext& ctx) {
  ForEachGroupCorrector(ctx, [&](int) { PollProtOfCorList(ctx); });
}

QString PollHeader(shell::AppContext& ctx) {
  return reports::RepText(ctx, "|назва  опросу     |  зап.п.|д/в початок     |  зап.к.|д/в кiнец       |",
                          "|название опроса   |  зап.н.|д/в начало      |  зап.к.|д/в конец       |", "");
}

void PrPollRecHead(shell::AppContext& ctx) {
  reports::WrRepLine(ctx, QStringLiteral(u"** время зап. в БД : ") + BookStamp(ctx, book::bDateTime));
  QString kind = QStringLiteral(u"** тип опроса      : ") + BookField(ctx, book::bStrQuest);
  if (BookField(ctx, book::bQuest).trimmed() == QString::number(book::kFilePoll))
    kind += QStringLiteral(" - ") + Quoted(BookField(ctx, book::bNameFile));
  reports::WrRepLine(ctx, kind);
  // A poll that asked only for the gas write or the clock correction gets no table heading.
  if (!AnyArcRequested(ctx)) return;
  PrPollSeparator(ctx);
  reports::WrRepLine(ctx, PollHeader(ctx));
  PrPollSeparator(ctx);
}

void PrPollRecRows(shell::AppContext& ctx) {
  const QString asked = BookField(ctx, book::bCurFlRdWr), written = BookField(ctx, book::bCurFlWrBD);
  for (const ArcPlace& a : kArchives) {
    if (!FlagOne(asked, a.place)) continue;
    QString line = u'|' + ArcName(a.place);
    // An archive asked for but not written gets ditto cells; a written one with first field 0, as
    // place 10, shows just its name, since it has no record range.
    if (!FlagOne(written, a.place))
      line += QString::fromUtf8(kDittoCells);
    else if (a.firstField)
      line += PollArcCells(ctx, a.firstField);
    reports::WrRepLine(ctx, line);
  }
  PrPollSeparator(ctx);
  for (const auto& [place, field] : {std::pair{kGasWritePlace, int(book::bContrWrGas)}, std::pair{kClockPlace, int(book::bContrWrTime)}}) {
    if (!FlagOne(asked, place)) continue;
    const QString when = FlagOne(written, place) ? BookStamp(ctx, field) : QStringLiteral("--");
    reports::WrRepLine(ctx, Quoted(ArcName(place)) + QStringLiteral(" - ") + when + QStringLiteral(u" /время коррекции/"));
  }
  // Both an empty text and two dashes stand for no error.
  const QString error = BookField(ctx, book::bErrConnect);
  if (!error.isEmpty() && error != QStringLiteral("--")) reports::WrRepLine(ctx, QStringLiteral(u"ошибка - ") + Quoted(error));
}

QString PollArcCells(shell::AppContext& ctx, int n) {
  const QString stamp = QStringLiteral("dd.MM.yyyy HH:mm");
  // The fields lie as time, number, time, number, but the table shows the number first: for n = 11
  // the cells come from 12, 11, 14, 13.
  return shell::CellLeft(BookField(ctx, n + 1), 8) + shell::CellLeft(BookTime(ctx, n, stamp), 16) +
         shell::CellLeft(BookField(ctx, n + 3), 8) + shell::CellBoxed(BookTime(ctx, n + 2, stamp), 16);
}

bool AnyArcRequested(shell::AppContext& ctx) {
  const QString asked = BookField(ctx, book::bCurFlRdWr);
  for (const ArcPlace& a : kArchives)
    if (FlagOne(asked, a.place)) return true;
  return false;
}

}  // namespace dbreports
