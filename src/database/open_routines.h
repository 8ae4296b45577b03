#pragma once
#include <QString>
#include <QVariant>
#include <functional>

#include "kinds.h"
#include "store_types.h"

namespace shell {
class AppContext;
}

namespace database {

// The value a newly created table's placeholder row gets in a field (2 .. the kind's limit).
using PlaceholderValue = std::function<QVariant(int field)>;

// The open routine of any kind: closes the kind's table, sets TabFileBD and TabPathBD, names
// the table and, when the table does not exist, creates it with its placeholder row. The
// table is left closed. The folders are not made here.
void OpenTableAt(shell::AppContext& ctx, const TableAddress& a, const PlaceholderValue& placeholder);
// The create routine of any kind: when no table is where the kind's open routine pointed,
// creates it from the kind's field list (entries 1 .. limit that define a field), appends
// the placeholder row and closes it. A creation or placeholder write that fails is shown and
// leaves no table behind.
void CreateTableAt(shell::AppContext& ctx, quint32 bit, const PlaceholderValue& placeholder);

// The placeholder row of the archive kinds of both corrector types: the current date-time in
// the kind's date-time fields, today's date text and the time text "HH:mm" in fields 7 and 8
// (and 15 of the newer alarm tables; "0" and "0" for the measurements), "0" everywhere else.
QVariant ArchivePlaceholder(shell::AppContext& ctx, const KindInfo& k, int field);

// The open routine of a per-corrector archive kind. Only an identifier that may name a file
// (IsPathIdent) opens anything; any other does nothing.
void OpenTabBD(shell::AppContext& ctx, quint32 bit, const QString& ident);
// The create routine of an archive kind.
void CreateTabBD(shell::AppContext& ctx, quint32 bit);
// The open routine of a kind: the archive kinds and the read-book for the identifier, the
// registry and the gas table without one.
void OpenTabKind(shell::AppContext& ctx, quint32 bit, const QString& ident);

// The condition of every listing of a corrector's table: <letter>Identif <> "0".
Filter ListingFilter(const KindInfo& k);
// The listing of one corrector's records of a kind (the archive kinds and the read-book):
// opens the kind for the identifier, runs "SELECT * ... where <letter>Identif <> "0"" on its
// query, opens the query and then the table. An empty identifier, or one that names no file,
// does nothing; false then and when the query does not open.
bool SelCorKind(shell::AppContext& ctx, quint32 bit, const QString& ident);

// Older kinds.
inline void OpenTab_nHour(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::nHour, id); }
inline void OpenTab_nDay(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::nDay, id); }
inline void OpenTab_nMon(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::nMon, id); }
inline void OpenTab_nChang(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::nChang, id); }
inline void OpenTab_Alarm(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Alarm, id); }
inline void OpenTab_nOper(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::nOper, id); }
inline void OpenTab_nSpec(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::nSpec, id); }
inline void OpenTab_nMeas(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::nMeas, id); }
inline void OpenTab_Ed(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Ed, id); }
inline void OpenTab_Em(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Em, id); }
inline void CreateTab_nHour(shell::AppContext& ctx) { CreateTabBD(ctx, kind::nHour); }
inline void CreateTab_nDay(shell::AppContext& ctx) { CreateTabBD(ctx, kind::nDay); }
inline void CreateTab_nMon(shell::AppContext& ctx) { CreateTabBD(ctx, kind::nMon); }
inline void CreateTab_nChang(shell::AppContext& ctx) { CreateTabBD(ctx, kind::nChang); }
inline void CreateTab_Alarm(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Alarm); }
inline void CreateTab_nOper(shell::AppContext& ctx) { CreateTabBD(ctx, kind::nOper); }
inline void CreateTab_nSpec(shell::AppContext& ctx) { CreateTabBD(ctx, kind::nSpec); }
inline void CreateTab_nMeas(shell::AppContext& ctx) { CreateTabBD(ctx, kind::nMeas); }
inline void CreateTab_Ed(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Ed); }
inline void CreateTab_Em(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Em); }
inline bool SelCor_BookQ(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::BookQ, id); }
inline bool SelCor_nHour(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::nHour, id); }
inline bool SelCor_nDay(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::nDay, id); }
inline bool SelCor_nMon(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::nMon, id); }
inline bool SelCor_nChang(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::nChang, id); }
inline bool SelCor_Alarm(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Alarm, id); }
inline bool SelCor_nOper(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::nOper, id); }
inline bool SelCor_nSpec(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::nSpec, id); }
inline bool SelCor_nMeas(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::nMeas, id); }
inline bool SelCor_Ed(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Ed, id); }
inline bool SelCor_Em(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Em, id); }

// Newer kinds.
inline void OpenTab_Hour(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Hour, id); }
inline void OpenTab_Day(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Day, id); }
inline void OpenTab_Mon(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Mon, id); }
inline void OpenTab_Chang(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Chang, id); }
inline void OpenTab_nAlarmD(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::nAlarmD, id); }
inline void OpenTab_nAlarmH(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::nAlarmH, id); }
inline void OpenTab_Oper(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Oper, id); }
inline void OpenTab_Spec(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Spec, id); }
inline void OpenTab_Meas(shell::AppContext& ctx, const QString& id) { OpenTabBD(ctx, kind::Meas, id); }
inline void CreateTab_Hour(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Hour); }
inline void CreateTab_Day(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Day); }
inline void CreateTab_Mon(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Mon); }
inline void CreateTab_Chang(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Chang); }
inline void CreateTab_nAlarmD(shell::AppContext& ctx) { CreateTabBD(ctx, kind::nAlarmD); }
inline void CreateTab_nAlarmH(shell::AppContext& ctx) { CreateTabBD(ctx, kind::nAlarmH); }
inline void CreateTab_Oper(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Oper); }
inline void CreateTab_Spec(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Spec); }
inline void CreateTab_Meas(shell::AppContext& ctx) { CreateTabBD(ctx, kind::Meas); }
inline bool SelCor_Hour(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Hour, id); }
inline bool SelCor_Day(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Day, id); }
inline bool SelCor_Mon(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Mon, id); }
inline bool SelCor_Chang(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Chang, id); }
inline bool SelCor_nAlarmD(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::nAlarmD, id); }
inline bool SelCor_nAlarmH(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::nAlarmH, id); }
inline bool SelCor_Oper(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Oper, id); }
inline bool SelCor_Spec(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Spec, id); }
inline bool SelCor_Meas(shell::AppContext& ctx, const QString& id) { return SelCorKind(ctx, kind::Meas, id); }

}  // namespace database
