/*
 * Writes the protocol of modem connections: a row per connection, a total per corrector in period
 * mode and one total for the report. Two walks are nested, the registry outside and the read-book
 * inside, and a single ConnCounters goes through all of it. Its device fields restart with each
 * corrector while the report fields run on, also from one group member to the next. The registry
 * query must be placed before ConnProtOfCorList, by SelCorListBD or, for a group, by
 * ForEachGroupCorrector.
 */
#include "conn_protocol.h"

#include "book_fields.h"
#include "book_q_select.h"
#include "database/kinds.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "database/walk_rows.h"
#include "dbreports/lists/group_correctors.h"
#include "dbreports/queries/cor_list_select.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_stamp.h"
#include "shell/app_context.h"
#include "shell/report_pieces.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

constexpr const char* kNoData = "--------- в БД нет данных --------";
// The two placeholder cells of a total under the connection begin and end.
constexpr const char* kDittoCells = "|-\"\"-               |-\"\"-               ";

void PrConnSeparator(shell::AppContext& ctx) { reports::WrRepLine(ctx, shell::Dashes(int(ConnHeader(ctx).size()))); }

QString ErrorOrDashes(const QString& error) { return error.isEmpty() ? QStringLiteral("--") : error; }

}  // namespace

bool PrConnProtocol(shell::AppContext& ctx) {
  ConnCounters n;
  const R& rec = ctx.Part<R>();
  if (rec.Checked(R::RadioButton_Cor)) {
    SelCorListBD(ctx);
    PrConnHead(ctx);
    ConnProtOfCorList(ctx, n);
  } else if (rec.Checked(R::RadioButton_Group) && LoadGroupOfPrintKu(ctx)) {
    PrConnHead(ctx);
    ConnProtOfGroup(ctx, n);
  }
  // AnyRow is set by PrConnRow, so the no-data line also stands for a group that could not be
  // loaded; in that case no heading is above it.
  if (n.AnyRow)
    PrConnTotal(ctx, false, n.RepConn, n.RepSec);
  else
    reports::WrRepLine(ctx, QString::fromUtf8(kNoData));
  return true;
}

void ConnProtOfCorList(shell::AppContext& ctx, ConnCounters& n) {
  const bool period = ctx.Part<R>().Checked(R::CheckBox_DataQuest);
  database::WalkRows(ctx, database::kind::Mesk, [&] {
    // With 3 connections of one corrector in the period and 2 of the next, DevConn goes 1, 2, 3,
    // 1, 2 and RepConn ends at 5.
    n.DevConn = 0;
    n.DevSec = 0;
    // A corrector without connections leaves no row, separator or total.
    if (!SelBookQConn(ctx, database::MeskField(ctx, database::mesk::kIdentif))) return false;
    auto count = [&] {
      ++n.DevConn;
      ++n.RepConn;
      PrConnRow(ctx, n);
    };
    if (period) {
      database::WalkRows(ctx, database::kind::BookQ, [&] {
        count();
        return false;
      });
    } else {
      // Only the last selected row is wanted here, so its own cells tell all and no device total
      // follows.
      database::NavLast_BookQ(ctx);
      count();
    }
    PrConnSeparator(ctx);
    if (period) PrConnTotal(ctx, true, n.DevConn, n.DevSec);
    return false;
  });
}

void ConnProtOfGroup(shell::AppContext& ctx, ConnCounters& n) {
  // The registry query holds only this corrector's rows now, so the walk made for a filtered list
  // serves a group too.
  ForEachGroupCorrector(ctx, [&](int) { ConnProtOfCorList(ctx, n); });
}

QString ConnHeader(shell::AppContext& ctx) {
  return reports::RepText(
      ctx, "|прибор     |сер.н.|кол.з’єдн|д/в початок        |д/в кiнец          |вр.з’єдн|помилки                       |",
      "|прибор     |сер.н.|кол.соед.|д/в начало         |д/в конец          |вр.соед.|ошибки                        |", "");
}

void PrConnHead(shell::AppContext& ctx) {
  PrConnSeparator(ctx);
  reports::WrRepLine(ctx, ConnHeader(ctx));
  PrConnSeparator(ctx);
}

void PrConnRow(shell::AppContext& ctx, ConnCounters& n) {
  const qint64 seconds = BookConnSeconds(ctx);
  // The seconds are added here, but the connection counts must be raised before the call, since
  // the row prints DevConn.
  n.DevSec += seconds;
  n.RepSec += seconds;
  n.AnyRow = true;
  const QString stamp = QStringLiteral("dd.MM.yyyy HH:mm:ss");
  reports::WrRepLine(ctx, shell::CellLeft(BookField(ctx, book::bTypeMesk), 11) +
                              shell::CellLeft(BookField(ctx, book::bSerialNum), 6) +
                              shell::CellLeft(QString::number(n.DevConn), 9) +
                              shell::CellLeft(BookTime(ctx, book::bTmBebConnM, stamp), 19) +
                              shell::CellLeft(BookTime(ctx, book::bTmEndConnM, stamp), 19) +
                              shell::CellLeft(shell::SecToHHMMSS(seconds), 8) +
                              shell::CellBoxed(BookField(ctx, book::bErrConnect), 30));
}

void PrConnTotal(shell::AppContext& ctx, bool device, qint64 count, qint64 seconds) {
  // The label spans the first two columns and the bar between them: 11 + 1 + 6 = 18 characters
  // after the opening bar.
  const QString label = device ? reports::RepText(ctx, "|того прибор       ", "|итого прибор      ", "")
                               : reports::RepText(ctx, "|того загальний    ", "|итог общий        ", "");
  const QString error = device ? ErrorOrDashes(BookField(ctx, book::bErrConnect)) : QStringLiteral("--");
  reports::WrRepLine(ctx, label + shell::CellLeft(QString::number(count), 9) + QString::fromUtf8(kDittoCells) +
                              shell::CellLeft(shell::SecToHHMMSS(seconds), 8) + shell::CellBoxed(error, 30));
  PrConnSeparator(ctx);
}

}  // namespace dbreports
