/*
 * Owns one table object, query, data source and navigator per kind, along with the store they
 * share. Callers pick kinds by bit, singly or as a mask, and the mask routines walk fixed lists so
 * that tables close in a set order. The store counts on its holds being released, so tables and
 * queries are closed before it is replaced or destroyed.
 */
#include "table_set.h"

#include "shell/app_context.h"
#include "sqlite_store.h"

namespace database {
namespace {

using namespace kind;

constexpr quint32 kCloseOrder[] = {Mesk, nHour,  nDay,    nMon,    Alarm, nChang, nOper, nMeas,
                                   nSpec, Gas,   BookQ,   Join,    Ed,    Em,     Hour,  Day,
                                   Mon,  nAlarmD, nAlarmH, Chang,  Oper,  Meas,   Spec};
constexpr quint32 kPrepOrder[] = {Mesk, Alarm, nChang,  nHour,   nDay, nMon, nOper, nSpec,
                                  nMeas, Gas,  BookQ,   Join,    Ed,   Em,   nAlarmD, nAlarmH,
                                  Chang, Hour, Day,     Mon,     Oper, Spec, Meas};
constexpr quint32 kArcTabsOrder[] = {nHour, nDay, nMon, nChang, Alarm, nAlarmD, nAlarmH, Alarm,
                                     nOper, nSpec, Gas, BookQ, Join, nMeas, Ed, Em};

}  // namespace

KindTables::KindTables(TableSet& owner, const KindInfo& k)
    : info(k), T(owner, k, k.table), Q(owner, k, k.query), Dat(k.source), Nav(k.navigator, Dat) {
  // The data source starts on the query, not on the table object.
  Dat.Bind(&Q);
}

TableSet::TableSet(shell::AppContext& ctx)
    : ctx_(ctx), defs_(ctx.Part<FieldDefsBD>()), store_(std::make_unique<SqliteTableStore>(ctx.Paths())) {
  for (const KindInfo& k : Kinds()) kinds_.push_back(std::make_unique<KindTables>(*this, k));
}

TableSet::~TableSet() {
  // Closing a table calls back into the store, so it has to happen while store_ still exists.
  for (auto& k : kinds_) {
    k->T.Close();
    k->Q.Close();
  }
}

KindTables& TableSet::Of(quint32 bit) {
  for (auto& k : kinds_)
    if (k->info.bit == bit) return *k;
  // An unknown bit stops a build with assertions on; otherwise the first kind is returned, because
  // a reference must refer to something.
  Q_ASSERT_X(false, "TableSet::Of", "not a table kind");
  return *kinds_.front();
}

const FieldDefs& TableSet::Defs(quint32 bit) const { return defs_.Of(bit); }

void TableSet::SetStore(std::unique_ptr<TableStore> store) {
  for (auto& k : kinds_) {
    k->T.Close();
    k->Q.Close();
  }
  store_ = std::move(store);
}

void TableSet::Report(const DbError& e) { DBErrorHandler(ctx_, e); }

void TableSet::CloseTabBD(quint32 mask) {
  for (quint32 bit : kCloseOrder)
    if (mask & bit) Of(bit).T.Close();
}

void TableSet::PrepQueryBD(quint32 mask) {
  for (quint32 bit : kPrepOrder) {
    if (!(mask & bit)) continue;
    KindTables& k = Of(bit);
    // The table object is closed before its query is cleared, and the source is bound again in
    // case it was showing something else.
    CloseTabBD(bit);
    k.Q.Clear();
    k.Dat.Bind(&k.Q);
  }
}

void TableSet::CloseArcTabsBD() {
  for (quint32 bit : kArcTabsOrder) CloseTabBD(bit);
}

// The archive list has neither Mesk nor Hour, Day, Mon, Chang, Oper, Meas and Spec. Mesk is added
// here; the other seven stay open.
void TableSet::CloseTabMeskAll() {
  CloseTabBD(Mesk);
  CloseArcTabsBD();
}

bool TableSet::OpenQueryAndTable(quint32 bit) {
  KindTables& k = Of(bit);
  const TableAddress a = k.Q.Address();
  // A file the store cannot hold is the query's to report.
  const bool held = !store_->Hold(a);
  // The hold taken above spans both opens, so the query and the table can share one connection.
  // The result is the query's alone: a table that fails to open does not change it.
  const bool opened = k.Q.Open();
  if (opened) k.T.Open();
  if (held) store_->Release(a);
  return opened;
}

bool TableSet::KeepingConnection(quint32 bit, const TableAddress& a, const std::function<bool()>& select) {
  const TableBD& t = Of(bit).T;
  // The extra hold is taken last, and just when the table is open at this address on the current
  // file. It keeps the connection alive even if select closes the table, and is released
  // afterwards.
  const bool keep = t.Active() && t.Address() == a && store_->HeldOnCurrentFile(a) && !store_->Hold(a);
  const bool selected = select();
  if (keep) store_->Release(a);
  return selected;
}

void TableSet::NavLast(quint32 bit) {
  const NavigatorBD& nav = Of(bit).Nav;
  nav.BtnClick(NavigatorBD::Btn::Next);
  nav.BtnClick(NavigatorBD::Btn::Last);
}

TableSet& Tables(shell::AppContext& ctx) { return ctx.Part<TableSet>(); }

}  // namespace database
