/*
 * Selects the read-book rows of one corrector for the two protocols. Both public methods choose
 * only the filter on the poll kind and leave the identifier and the period to SelBookQ, so a
 * change there reaches both protocols.
 */
#include "book_q_select.h"

#include "book_fields.h"
#include "database/kinds.h"
#include "database/table_set.h"
#include "dbreports/queries/archive_select.h"
#include "prot_title.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;
using database::Filter;

bool SelBookQ(shell::AppContext& ctx, const QString& ident, const Filter& kindOfPoll) {
  if (ident.isEmpty()) return false;
  // Without the date tick no time limits are set; the protocols then take only the last of the
  // selected rows.
  if (!ctx.Part<R>().Checked(R::CheckBox_DataQuest))
    return SelArchiveRowsBD(ctx, database::kind::BookQ, book::bDateTime, ident, {}, {.also = kindOfPoll});
  // The limits are the same texts that the protocol title prints as its period.
  return SelArchiveRowsBD(ctx, database::kind::BookQ, book::bDateTime, ident,
                          {{Filter::Op::Ge, ProtPeriodFrom(ctx)}, {Filter::Op::Le, ProtPeriodTo(ctx)}},
                          {.also = kindOfPoll});
}

Filter StrQuestIs(shell::AppContext& ctx, const QString& text) {
  return Filter::SameText(database::Tables(ctx).Defs(database::kind::BookQ).FieldName(book::bStrQuest), text);
}

}  // namespace

bool SelBookQPoll(shell::AppContext& ctx, const QString& ident) {
  const R& rec = ctx.Part<R>();
  const QString kind = rec.Text(R::ComboBox_TypeQuest);
  const bool byKind = rec.Checked(R::CheckBox_TypeQuest) && !kind.isEmpty();
  return SelBookQ(ctx, ident, byKind ? StrQuestIs(ctx, kind) : Filter());
}

bool SelBookQConn(shell::AppContext& ctx, const QString& ident) {
  return SelBookQ(ctx, ident, StrQuestIs(ctx, shell::DataSourceNames.Text(0)));
}

}  // namespace dbreports
