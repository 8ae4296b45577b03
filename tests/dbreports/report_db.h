#pragma once
#include <QDir>
#include <functional>

#include "database/field_access.h"
#include "database/registry_fixture.h"
#include "database/walk_rows.h"
#include "dbreports/dbreports_register.h"
#include "reports/print_ku_record.h"
#include "shell/hooks.h"

namespace dbreportstest {

namespace kind = database::kind;
using R = reports::PrintKuRecord;

inline QDateTime At(int day, int hour, int month = 3) { return QDateTime(QDate(2024, month, day), QTime(hour, 0), Qt::UTC); }

// A program folder whose tables the program itself made (SQLite files through Qt SQL), the
// database reports registered, a corrector with the contract hour 10:00 and the contract day 1
// in hand, and the report window's corrector set by the test.
class ReportDb : public dbtest::RegistryHome {
 public:
  ReportDb() {
    dbreports::RegisterDbReports(ctx());
    auto& h = ctx().Part<shell::Hooks>();
    h.ContractHourText = [] { return QStringLiteral("10:00"); };
    h.ContractDayText = [] { return QStringLiteral("1"); };
    h.CorNumKnown = [] { return true; };
  }
  R& rec() { return ctx().Part<R>(); }
  void ReportOn(const QString& ident) { rec().SetText(R::DBText_IdCor, ident); }

  // An hourly row stamped t (date, time and hDT_Corr) with its pressure and unit caption.
  void Hour(const QString& ident, const QDateTime& t, const QString& pressure = QStringLiteral("0.5"),
            const QString& unit = QStringLiteral(u"МПа")) {
    Append(kind::nHour, ident, {{7, t.date()}, {8, t.time()}, {13, pressure}, {18, t}, {22, unit}});
  }
  // A daily row of the date with its parameter block.
  void Day(const QString& ident, const QDate& d, const QString& block = {},
           const QString& unit = QStringLiteral(u"кгс/см2")) {
    Append(kind::nDay, ident, {{7, d}, {8, QTime(10, 0)}, {19, block}, {20, QDateTime(d, QTime(10, 0), Qt::UTC)}, {24, unit}});
  }
  // A registry row with the given fields (position, text) besides the identifier.
  void Registry(const QString& ident, const QMap<int, QString>& fields) {
    database::OpenTabMesk(ctx());
    database::KindTables& k = ts().Of(kind::Mesk);
    ASSERT_TRUE(k.T.Open());
    k.T.Insert();
    k.T.SetValue(2, ident);
    for (auto it = fields.begin(); it != fields.end(); ++it) ASSERT_TRUE(k.T.SetValue(it.key(), it.value()));
    ASSERT_TRUE(k.T.Post());
    ts().CloseTabBD(kind::Mesk);
  }

  // The texts of field pos of every row the kind's data source shows, walked as the report
  // bodies walk them.
  QStringList Walk(int slot, quint32 bit, int pos) {
    QStringList seen;
    database::WalkRows(ctx(), bit, [&] {
      seen << database::GetFieldBD(ctx(), slot, pos);
      return false;
    });
    return seen;
  }
  QStringList Files(const QString& folder) const { return QDir(Path(folder)).entryList(QDir::Files); }
};

}  // namespace dbreportstest
