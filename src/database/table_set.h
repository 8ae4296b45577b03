#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "data_source.h"
#include "field_defs.h"
#include "kinds.h"
#include "query_bd.h"
#include "table_bd.h"
#include "table_store.h"

namespace shell {
class AppContext;
}

namespace database {

class TableSet;

// The four objects of one table kind and the names its open routine set.
struct KindTables {
  KindTables(TableSet& owner, const KindInfo& k);
  const KindInfo& info;
  TableBD T;
  QueryBD Q;
  DataSourceBD Dat;   // bound to the query at start
  NavigatorBD Nav;
  QString TabFileBD;  // e.g. nh_<identifier>.db
  QString TabPathBD;  // the table's full name in the store
};

// The table set: every table, query, data source and navigator of the database tables
// window TBDmesk, the data module TDM_newCor and the journal window TfJoin, one set per table
// kind, over one table store. One object on the application context (Tables(ctx)).
class TableSet {
 public:
  explicit TableSet(shell::AppContext& ctx);
  ~TableSet();
  TableSet(const TableSet&) = delete;
  TableSet& operator=(const TableSet&) = delete;

  // The objects of a kind bit; the bit must be one of the kinds.
  KindTables& Of(quint32 bit);
  shell::AppContext& Ctx() { return ctx_; }
  // The kind's field list (FieldDefsBD of the context).
  const FieldDefs& Defs(quint32 bit) const;

  TableStore& Store() { return *store_; }
  // Another store in place of the table files; every table is closed first.
  void SetStore(std::unique_ptr<TableStore> store);
  // DBErrorHandler.
  void Report(const DbError& e);

  // For every kind in the mask, in a fixed order: its table closes (the query stays).
  void CloseTabBD(quint32 mask);
  // For every kind in the mask: its table closes, its query is cleared and its data source
  // bound to the query.
  void PrepQueryBD(quint32 mask);
  // Every table but the registry and the newer-type archive tables.
  void CloseArcTabsBD();
  // The registry, then CloseArcTabsBD.
  void CloseTabMeskAll();
  // Next, then Last on the kind's navigator: its data source stands on the last record.
  void NavLast(quint32 bit);
  // The kind's query opens and, when it did, its table, both on one connection to the file;
  // false when the query did not open.
  bool OpenQueryAndTable(quint32 bit);
  // A new selection of the kind on a file its table has open (the table closes on the way):
  // the file's connection stays for the new opening instead of being opened again, unless the
  // file at the table's place is no longer the one it opened.
  bool KeepingConnection(quint32 bit, const TableAddress& a, const std::function<bool()>& select);

 private:
  shell::AppContext& ctx_;
  FieldDefsBD& defs_;
  std::unique_ptr<TableStore> store_;
  std::vector<std::unique_ptr<KindTables>> kinds_;
};

TableSet& Tables(shell::AppContext& ctx);

// The NavLast family.
inline void NavLast_BookQ(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::BookQ); }
inline void NavLast_nHour(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::nHour); }
inline void NavLast_nDay(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::nDay); }
inline void NavLast_Ed(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Ed); }
inline void NavLast_nMon(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::nMon); }
inline void NavLast_Em(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Em); }
inline void NavLast_nSpec(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::nSpec); }
inline void NavLast_Alarm(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Alarm); }
inline void NavLast_nMeas(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::nMeas); }
inline void NavLast_nOper(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::nOper); }
inline void NavLast_nChang(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::nChang); }
inline void NavLast_Gas(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Gas); }
inline void NavLast_Join(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Join); }
inline void NavLast_Hour(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Hour); }
inline void NavLast_Day(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Day); }
inline void NavLast_Mon(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Mon); }
inline void NavLast_Chang(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Chang); }
inline void NavLast_nAlarmD(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::nAlarmD); }
inline void NavLast_nAlarmH(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::nAlarmH); }
inline void NavLast_Oper(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Oper); }
inline void NavLast_Spec(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Spec); }
inline void NavLast_Meas(shell::AppContext& ctx) { Tables(ctx).NavLast(kind::Meas); }

}  // namespace database
