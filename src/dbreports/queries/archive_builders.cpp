/*
 * Each builder turns a corrector identifier and date texts into one call of SelArchiveRowsBD,
 * choosing the archive kind, the position of its period field and the comparison. Range supplies
 * the closed interval for the period builders, while the two single-date daily builders pass one
 * bound. The rows stay on the kind's query, so a second call for the same kind replaces the first
 * selection.
 */
#include "archive_builders.h"

#include "archive_select.h"
#include "database/kinds.h"

namespace dbreports {
namespace {

namespace kind = database::kind;
using Op = database::Filter::Op;

// The period field of each kind: its position in the kind's field list.
constexpr int kDayDate = 7;        // dDate
// Equal to the hourly record-time position in archive_select.cpp, so one index serves both the
// period and the check for repeated times.
constexpr int kHourStamp = 18;     // hDT_Corr
constexpr int kAlarmStamp = 13;    // aDT_Corr
constexpr int kChangStamp = 14;    // cDT_Corr
constexpr int kEnergyStamp = 11;   // eDT_Corr, zDT_Corr

bool Range(shell::AppContext& ctx, quint32 bit, int pos, const QString& ident, const QString& from, const QString& to) {
  return SelArchiveRowsBD(ctx, bit, pos, ident, {{Op::Ge, from}, {Op::Le, to}});
}

}  // namespace

bool SelDayOfDateBD(shell::AppContext& ctx, const QString& ident, const QString& date) {
  return SelArchiveRowsBD(ctx, kind::nDay, kDayDate, ident, {{Op::Eq, date}});
}

bool SelDaysFromDateBD(shell::AppContext& ctx, const QString& ident, const QString& date) {
  return SelArchiveRowsBD(ctx, kind::nDay, kDayDate, ident, {{Op::Ge, date}});
}

// Compares dDate, not the record's time stamp, so the bounds are plain dates without a time.
bool SelDayRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to) {
  return Range(ctx, kind::nDay, kDayDate, ident, from, to);
}

bool SelHourRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to) {
  return Range(ctx, kind::nHour, kHourStamp, ident, from, to);
}

// Alarms that share one time stamp all come back: SelArchiveRowsBD drops repeats only for hourly,
// daily, monthly and heat-energy rows.
bool SelAlarmRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to) {
  return Range(ctx, kind::Alarm, kAlarmStamp, ident, from, to);
}

bool SelChangRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to) {
  return Range(ctx, kind::nChang, kChangStamp, ident, from, to);
}

bool SelEdRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to) {
  return Range(ctx, kind::Ed, kEnergyStamp, ident, from, to);
}

bool SelEmRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to) {
  return Range(ctx, kind::Em, kEnergyStamp, ident, from, to);
}

}  // namespace dbreports
