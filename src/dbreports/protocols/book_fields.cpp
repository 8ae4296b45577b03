/*
 * Reads the current row of the read-book query for the protocols, as text, time or number. The
 * time methods first ask the data set for a real date-time, so a missing data set or an unset time
 * gives an empty text.
 */
#include "book_fields.h"

#include <QDateTime>

#include "database/field_access.h"
#include "database/kinds.h"
#include "database/table_set.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kBookSlot = 11;

QDateTime BookDateTime(shell::AppContext& ctx, int pos) {
  const database::DataSetBD* ds = database::Tables(ctx).Of(database::kind::BookQ).Dat.DataSet();
  return ds ? ds->Value(pos).toDateTime() : QDateTime();
}

}  // namespace

QString BookField(shell::AppContext& ctx, int pos) { return database::GetFieldBD(ctx, kBookSlot, pos); }

QString BookTime(shell::AppContext& ctx, int pos, const QString& format) {
  const QDateTime t = BookDateTime(ctx, pos);
  return t.isValid() ? t.toString(format) : QString();
}

QString BookStamp(shell::AppContext& ctx, int pos) {
  return BookDateTime(ctx, pos).isValid() ? BookField(ctx, pos) : QString();
}

qint64 BookConnSeconds(shell::AppContext& ctx) {
  bool ok = false;
  const int seconds = BookField(ctx, book::bTmConnect).trimmed().toInt(&ok);
  // A text of 75 gives 75; an empty text, a word or -5 gives 0, so a sum of these never shrinks.
  return ok && seconds > 0 ? seconds : 0;
}

// In 0110 places 2 and 3 are set; place 5, past the end, counts as not set.
bool FlagOne(const QString& flags, int i) { return i >= 1 && i <= flags.size() && flags[i - 1] == u'1'; }

}  // namespace dbreports
