/*
 * Keeps each table in an SQLite file of its own and reads and writes its records by rowid. Every
 * operation goes through Connect, which lends the connection held for the address or opens one for
 * that call alone. Hold and Release count the users of a held connection, and transactions work
 * only on a held one. Column lists come from the creation text through a cache shared by the
 * process under a lock, while each connection keeps its own copy and its prepared statements.
 * Functions return an error or nothing, and those that read numbers or columns fill their output
 * only on success.
 */
#include "sqlite_store.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <sqlite3.h>

#include "kinds.h"
#include "sqlite_connection.h"

namespace database {
namespace {

constexpr int kFetchBlock = 64;  // record numbers bound per fetch statement

// An unknown kind gives an empty name instead of a failure; Location likewise gives an empty path.
QString KindName(const TableAddress& a) {
  const KindInfo* k = FindKind(a.kind);
  return k ? QString::fromLatin1(k->name) : QString();
}

QString TableName(const TableAddress& a) { return QuoteIdent(KindName(a)); }

// Code 0 marks a message of this layer, as opposed to one with an engine code.
DbError LayerError(const QString& message) { return {0, message}; }

// The bound columns of an insert or an update: all but the auto-increment field.
QList<int> ValueColumns(const QList<ColumnDef>& cols) {
  QList<int> idx;
  for (int i = 0; i < cols.size(); ++i)
    if (cols[i].type != FieldType::AutoInc) idx << i;
  return idx;
}

// The values of the row a statement stands on, from its column `first` on, into the block's
// record taken last. Each value is taken once from the row and read without the connection's
// lock: a connection of the store is used by one thread only.
void TakeRow(sqlite3_stmt* stmt, int first, int width, RowBlock* out) {
  for (int c = first; c < first + width; ++c) {
    sqlite3_value* v = sqlite3_column_value(stmt, c);
    switch (sqlite3_value_type(v)) {
      case SQLITE_INTEGER: out->AddInteger(sqlite3_value_int64(v)); break;
      case SQLITE_FLOAT: out->AddFloat(sqlite3_value_double(v)); break;
      case SQLITE_TEXT: {
        // The pointer is taken before the length, in separate statements, so that the byte count
        // belongs to the UTF-8 form just obtained.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        out->AddText(text, sqlite3_value_bytes(v));
        break;
      }
      case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_value_blob(v));
        out->AddBlob(data, sqlite3_value_bytes(v));
        break;
      }
      default: out->AddNull();
    }
  }
}

// The columns of the tables read so far, by their creation text, for every connection of the
// process (a connection may belong to any thread); cleared when it holds more texts than the
// program makes.
constexpr int kMaxKnownTables = 64;
// Guards gKnownColumns; KnownColumns and KeepColumns each take it for their whole body and hand
// lists over by value.
QMutex gKnownLock;
QHash<QByteArray, QList<ColumnDef>> gKnownColumns;

}  // namespace

bool SqliteTableStore::KnownColumns(const QByteArray& creation, QList<ColumnDef>* cols) {
  const QMutexLocker lock(&gKnownLock);
  const auto it = gKnownColumns.constFind(creation);
  if (it == gKnownColumns.constEnd()) return false;
  *cols = *it;
  return true;
}

void SqliteTableStore::KeepColumns(const QByteArray& creation, const QList<ColumnDef>& cols) {
  const QMutexLocker lock(&gKnownLock);
  // Dropping everything costs only another reading of the descriptions: ColumnsOf then asks the
  // engine again, and TableFileFault takes its slower path.
  if (gKnownColumns.size() >= kMaxKnownTables) gKnownColumns.clear();
  gKnownColumns.insert(creation, cols);
}

namespace {

// The fields of a SELECT: every one, or the named ones in their order.
QString SelectedColumns(const QStringList& columns) {
  if (columns.isEmpty()) return QStringLiteral("*");
  QStringList names;
  for (const QString& c : columns) names << QuoteIdent(c);
  return names.join(u',');
}

}  // namespace

SqliteTableStore::SqliteTableStore(shell::ProgPaths paths, int busyTimeoutMs)
    : paths_(std::move(paths)), busyTimeoutMs_(busyTimeoutMs) {}

SqliteTableStore::~SqliteTableStore() {
  // Unfinished runs are rolled back explicitly while their handles are still open; clearing the
  // map then closes them.
  for (auto& [address, conn] : held_)
    if (conn->inRun) Exec(conn->Handle(), QStringLiteral("ROLLBACK"));
  held_.clear();
}

QString SqliteTableStore::Location(const TableAddress& a) const {
  const KindInfo* k = FindKind(a.kind);
  return k ? paths_.Full(TableRelPath(*k, a.ident)) + a.stage : QString();
}

bool SqliteTableStore::Exists(const TableAddress& a) const { return QFileInfo(Location(a)).isFile(); }

// ColumnOfDeclared reads these names back, so a type changed here must be changed there too. The
// word TEXT in the date and time types gives the columns text affinity, which keeps the engine
// from turning their values into numbers. INTEGER PRIMARY KEY makes the field an alias of the
// rowid, the record number used throughout this store.
QString SqliteTableStore::DeclaredType(const FieldDef& f) {
  switch (f.type) {
    case FieldType::AutoInc: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case FieldType::Integer: return QStringLiteral("INTEGER NOT NULL");
    case FieldType::Float: return QStringLiteral("REAL NOT NULL");
    case FieldType::Currency: return QStringLiteral("CURRENCY NOT NULL");
    case FieldType::Text: return f.size ? QStringLiteral("VARCHAR(%1)").arg(f.size) : QStringLiteral("TEXT");
    case FieldType::Date: return QStringLiteral("DATE TEXT");
    case FieldType::Time: return QStringLiteral("TIME TEXT");
    case FieldType::DateTime: return QStringLiteral("DATETIME TEXT");
    case FieldType::None: break;
  }
  return QStringLiteral("TEXT");
}

// The exact text matters beyond creating the table: TableFileFault compares a file's stored
// creation text with it character by character. A changed space or keyword would make tables
// created earlier count as foreign.
QString SqliteTableStore::CreationSql(const QString& table, const QList<FieldDef>& fields) {
  // Appended in place: the text of a table of many fields is made with one allocation.
  QString sql;
  sql.reserve(16 + table.size() + fields.size() * 48);
  const auto quoted = [&sql](const QString& name) {
    sql += u'"';
    for (QChar c : name) {
      if (c == u'"') sql += u'"';
      sql += c;
    }
    sql += u'"';
  };
  sql += QLatin1String("CREATE TABLE ");
  quoted(table);
  sql += u'(';
  for (qsizetype i = 0; i < fields.size(); ++i) {
    const FieldDef& f = fields[i];
    if (i > 0) sql += u',';
    quoted(f.name);
    sql += u' ';
    // Writes in place what DeclaredType would return for a sized text; the two forms must stay the
    // same.
    if (f.type == FieldType::Text && f.size) {
      sql += QLatin1String("VARCHAR(");
      // Widths go up to 255, so three digits are enough. to_chars writes no terminating zero,
      // hence the explicit length below.
      char digits[4];
      const auto end = std::to_chars(digits, digits + sizeof digits, f.size).ptr;
      sql += QLatin1String(digits, end - digits);
      sql += u')';
    } else {
      sql += DeclaredType(f);
    }
  }
  sql += u')';
  return sql;
}

ColumnDef SqliteTableStore::ColumnOfDeclared(const QString& name, QByteArrayView declared, bool primaryKey) {
  // The types the program declares are ASCII; another text is compared in its upper case.
  QByteArray upper;
  // The view is pointed at upper, which is declared outside the condition so that its bytes
  // outlive every comparison below.
  if (std::any_of(declared.begin(), declared.end(), [](char c) { return uchar(c) >= 0x80; }))
    declared = upper = QString::fromUtf8(declared).trimmed().toUpper().toUtf8();
  const QByteArrayView t = declared.trimmed();
  const auto is = [&t](QByteArrayView word) { return t.compare(word, Qt::CaseInsensitive) == 0; };
  // The key flag matters for INTEGER alone; it is what tells the auto-increment field from a plain
  // integer.
  if (is("INTEGER")) return {name, primaryKey ? FieldType::AutoInc : FieldType::Integer, 0};
  if (is("REAL")) return {name, FieldType::Float, 0};
  if (is("CURRENCY")) return {name, FieldType::Currency, 0};
  if (is("DATE TEXT")) return {name, FieldType::Date, 0};
  if (is("TIME TEXT")) return {name, FieldType::Time, 0};
  if (is("DATETIME TEXT")) return {name, FieldType::DateTime, 0};
  // "VARCHAR(30)" has 11 characters, so the slice starts at 8 and takes 2, giving 30. Something
  // that is not a number between the brackets gives width 0.
  if (t.size() > 8 && t.first(8).compare("VARCHAR(", Qt::CaseInsensitive) == 0 && t.endsWith(')'))
    return {name, FieldType::Text, t.sliced(8, t.size() - 9).trimmed().toInt()};
  return {name, FieldType::Text, 0};
}

DbStatus SqliteTableStore::Create(const TableAddress& a, const QList<FieldDef>& fields) {
  const QString path = Location(a);
  // This test also makes the cleanup below possible: the file removed after a failure is one that
  // was not there before.
  if (QFileInfo::exists(path)) return LayerError(QStringLiteral(u"таблица уже существует: ") + path);
  if (fields.isEmpty()) {
    const KindInfo* k = FindKind(a.kind);
    return LayerError(QStringLiteral(u"структура таблицы %1 (%2) не загружена, таблица не создана: %3")
                          .arg(k ? QLatin1String(k->name) : QString::number(a.kind),
                               k ? QLatin1String(k->structFile) : QString(), path));
  }
  DbError error;
  DbStatus st;
  {
    auto conn = SqliteConnection::Open(path, true, busyTimeoutMs_, &error);
    if (!conn) st = error;
    else st = Exec(conn->Handle(), CreationSql(KindName(a), fields));
  }
  // The connection is closed by now, so the file can be deleted. A half-made file left behind
  // would be found by Exists and would block the next Create.
  if (st) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
  }
  return st;
}

DbStatus SqliteTableStore::Remove(const TableAddress& a) {
  // A held table is refused, since its connection would go on working on a deleted file.
  if (HeldConnection(a)) return LayerError(QStringLiteral(u"таблица открыта: ") + Location(a));
  const QString path = Location(a);
  // A file already gone is no error, and its leftover journal is still removed.
  if (QFileInfo::exists(path) && !QFile::remove(path)) return LayerError(QStringLiteral(u"файл не удален: ") + path);
  QFile::remove(path + QStringLiteral("-journal"));  // a new table at the path would replay it
  return std::nullopt;
}

DbStatus SqliteTableStore::MoveInto(const TableAddress& from, const TableAddress& to) {
  const QString source = Location(from), target = Location(to);
  if (HeldConnection(from) || HeldConnection(to)) return LayerError(QStringLiteral(u"таблица открыта: ") + source);
  // A journal beside the source means a write that was not finished, so the main file alone may
  // not be whole.
  if (!QFileInfo(source).isFile() || QFileInfo::exists(source + QStringLiteral("-journal")))
    return LayerError(QStringLiteral(u"таблица не завершена: ") + source);
  if (QFileInfo::exists(target)) return LayerError(QStringLiteral(u"таблица уже существует: ") + target);
  // Has to happen before the rename: the engine would take an old journal at the target for one of
  // the new file and roll its pages back into it.
  QFile::remove(target + QStringLiteral("-journal"));  // left by a table deleted from the place
  if (!QFile::rename(source, target)) return LayerError(QStringLiteral(u"файл не переименован: ") + source);
  return std::nullopt;
}

// A kind with a fixed file has a single table, so every ident of it must lead to the same held
// connection.
TableAddress SqliteTableStore::Key(const TableAddress& a) {
  const KindInfo* k = FindKind(a.kind);
  return k && k->fixedFile ? TableAddress{a.kind, {}} : a;
}

SqliteConnection* SqliteTableStore::HeldConnection(const TableAddress& a) const {
  auto it = held_.find(Key(a));
  return it == held_.end() ? nullptr : it->second.get();
}

// Each successful Hold needs one Release. A failed open leaves nothing in the map, so it needs
// none.
DbStatus SqliteTableStore::Hold(const TableAddress& a) {
  if (SqliteConnection* c = HeldConnection(a)) {
    ++c->holds;
    return std::nullopt;
  }
  DbError error;
  auto conn = SqliteConnection::Open(Location(a), false, busyTimeoutMs_, &error);
  if (!conn) return error;
  conn->holds = 1;
  held_.emplace(Key(a), std::move(conn));
  return std::nullopt;
}

void SqliteTableStore::Release(const TableAddress& a) {
  auto it = held_.find(Key(a));
  // Two holds go 2, 1, 0 and the connection closes at the second Release. Releasing a table that
  // is not held does nothing.
  if (it == held_.end() || --it->second->holds > 0) return;
  if (it->second->inRun) Exec(it->second->Handle(), QStringLiteral("ROLLBACK"));
  held_.erase(it);
}

bool SqliteTableStore::Held(const TableAddress& a) const { return HeldConnection(a) != nullptr; }

bool SqliteTableStore::HeldOnCurrentFile(const TableAddress& a) const {
  const SqliteConnection* c = HeldConnection(a);
  // Starts as moved, and the engine's answer must also succeed, so a doubtful case counts as not
  // current. False as well when the table is not held.
  int moved = 1;
  return c && sqlite3_file_control(c->Handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && !moved;
}

// Statements taken from the connection belong to it, so a caller must keep the Use alive until it
// has finished with them. *error is written only when there is no connection.
SqliteTableStore::Use SqliteTableStore::Connect(const TableAddress& a, DbStatus* error) {
  Use use;
  use.conn = HeldConnection(a);
  if (use.conn) return use;
  DbError e;
  use.own = SqliteConnection::Open(Location(a), false, busyTimeoutMs_, &e);
  use.conn = use.own.get();
  if (!use.conn) *error = e;
  return use;
}

DbStatus SqliteTableStore::ExecWaiting(const TableAddress& a, const QString& sql, int busyMs) {
  SqliteConnection* held = HeldConnection(a);
  // During a run the statement goes to a separate connection instead, which keeps it out of the
  // open transaction and leaves that connection's timeout alone.
  if (held && !held->inRun) {
    sqlite3_busy_timeout(held->Handle(), busyMs);
    const DbStatus st = Exec(held->Handle(), sql);
    // The store's usual timeout has to come back, since the held connection serves later calls
    // too.
    sqlite3_busy_timeout(held->Handle(), busyTimeoutMs_);
    return st;
  }
  DbError error;
  const auto own = SqliteConnection::Open(Location(a), false, busyMs, &error);
  if (!own) return error;
  return Exec(own->Handle(), sql);
}

DbStatus SqliteTableStore::ColumnsOf(SqliteConnection& c, const TableAddress& a, QList<ColumnDef>* out) {
  // Read once per connection; later calls answer from its copy.
  if (!c.columnsRead) {
    // The columns follow from the table's creation text alone: a text read before gives them
    // without the table's description being read field by field.
    SqlStatement creation;
    // Table names ignore case in SQLite, but sqlite_master keeps the spelling used at creation,
    // hence NOCASE.
    if (DbStatus st = creation.Prepare(c.Handle(), QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' "
                                                                  "AND name=? COLLATE NOCASE")))
      return st;
    creation.Bind(1, KindName(a));
    DbStatus st;
    const bool listed = creation.Step(&st);
    if (st) return st;
    if (!listed) return DbError{SQLITE_ERROR, QStringLiteral("no such table: ") + TableName(a)};
    // Copied out because the view points into the statement, which is finalized next.
    const QByteArray sql = creation.Utf8(0).toByteArray();
    creation.Finalize();
    QList<ColumnDef> cols;
    if (!KnownColumns(sql, &cols)) {
      SqlStatement info;
      if ((st = info.Prepare(c.Handle(), QStringLiteral("PRAGMA table_info(") + TableName(a) + u')'))) return st;
      while (info.Step(&st))
        cols << ColumnOfDeclared(info.Text(1), info.Utf8(2), sqlite3_column_int(info.Handle(), 5) == 1);
      if (st) return st;
      if (cols.isEmpty()) return DbError{SQLITE_ERROR, QStringLiteral("no such table: ") + TableName(a)};
      // Two threads may both miss the cache and store the same text; the second insert puts in
      // equal columns.
      KeepColumns(sql, cols);
    }
    c.columns = cols;
    // Write takes its bindings from this list, so it is set together with the columns it indexes.
    c.valueColumns = ValueColumns(cols);
    c.columnsRead = true;
  }
  *out = c.columns;
  return std::nullopt;
}

DbStatus SqliteTableStore::Columns(const TableAddress& a, QList<ColumnDef>* out) {
  DbStatus st;
  Use use = Connect(a, &st);
  return use.conn ? ColumnsOf(*use.conn, a, out) : st;
}

DbStatus SqliteTableStore::RecordNumbers(const TableAddress& a, const Filter& f, QList<qint64>* out,
                                        const QStringList& columns, qsizetype maxCells, RowBlock* rows) {
  DbStatus st;
  Use use = Connect(a, &st);
  if (!use.conn) return st;
  // The rowid is always column 0, so the fields start at 1. The filter's condition and order go in
  // as SQL text, and only its values are bound.
  QString sql = QStringLiteral("SELECT rowid") + (rows ? u',' + SelectedColumns(columns) : QString()) +
                QStringLiteral(" FROM ") + TableName(a);
  if (!f.where.isEmpty()) sql += QStringLiteral(" WHERE ") + f.where;
  // The closing rowid settles ties, so records with equal sort values keep one order from call to
  // call.
  sql += QStringLiteral(" ORDER BY ") + (f.orderBy.isEmpty() ? QString() : f.orderBy + QStringLiteral(", ")) +
         QStringLiteral("rowid");
  SqlStatement* select = use.conn->Selection(sql, &st);
  if (!select) return st;
  for (int i = 0; i < f.binds.size(); ++i) select->Bind(i + 1, f.binds[i]);
  sqlite3_stmt* stmt = select->Handle();
  const int width = rows ? select->ColumnCount() - 1 : 0;
  if (rows) rows->Start(width, 0);
  // The records beyond the room are read later, by their numbers.
  bool room = rows != nullptr;
  QList<qint64> recnos;
  while (select->Step(&st)) {
    recnos << sqlite3_column_int64(stmt, 0);
    // With 10 columns and room for 25 cells, the first two records need 10 and 20 and are taken;
    // the third would need 30. Room then stays false, so the rows held always match the first
    // numbers of the list.
    if (room && (rows->Size() + 1) * width <= maxCells) {
      rows->Append();
      TakeRow(stmt, 1, width, rows);
    } else {
      room = false;
    }
  }
  // Reset on failure as well: a select left in mid-run would keep its read lock on the file.
  select->Reset();
  if (st) return st;
  *out = recnos;
  return std::nullopt;
}

DbStatus SqliteTableStore::RecordNumbersNear(const TableAddress& a, qint64 from, bool after, int limit,
                                             QList<qint64>* out) {
  DbStatus st;
  Use use = Connect(a, &st);
  if (!use.conn) return st;
  // The two directions have different texts, so each has its own kept statement.
  SqlStatement* select = use.conn->Statement(
      after ? SqliteConnection::Kept::NumbersAfter : SqliteConnection::Kept::NumbersBefore,
      [&a, after] {
        return QStringLiteral("SELECT rowid FROM ") + TableName(a) +
               (after ? QStringLiteral(" WHERE rowid>? ORDER BY rowid LIMIT ?")
                      : QStringLiteral(" WHERE rowid<? ORDER BY rowid DESC LIMIT ?"));
      },
      &st);
  if (!select) return st;
  select->Bind(1, from);
  select->Bind(2, limit);
  QList<qint64> recnos;
  recnos.reserve(limit);
  while (select->Step(&st)) recnos << sqlite3_column_int64(select->Handle(), 0);
  select->Reset();
  if (st) return st;
  // Going back, the nearest numbers come first. From 8 with a limit of 3 the engine gives 7, 6, 5,
  // and the caller gets 5, 6, 7; 8 itself is not included.
  if (!after) std::reverse(recnos.begin(), recnos.end());
  *out = recnos;
  return std::nullopt;
}

DbStatus SqliteTableStore::FetchRows(const TableAddress& a, const QList<qint64>& recnos, const QStringList& columns,
                                     RowBlock* out) {
  // Sets up a place for each number asked for before anything can fail. The empty list leaves
  // here, since first() and last() below need an element.
  out->Start(0, recnos.size());
  if (recnos.isEmpty()) return std::nullopt;
  DbStatus st;
  Use use = Connect(a, &st);
  if (!use.conn) return st;
  const QString head = QStringLiteral("SELECT rowid,") + SelectedColumns(columns) + QStringLiteral(" FROM ") +
                       TableName(a) + QStringLiteral(" WHERE rowid ");
  // Numbers close together ascending are read as one range of rowids, the records between
  // them that were not asked for passed over; others by lists of numbers.
  const bool range = std::is_sorted(recnos.begin(), recnos.end()) &&
                     recnos.last() - recnos.first() < 2 * recnos.size() + kFetchBlock;
  const auto rangeSql = [&head] { return head + QStringLiteral("BETWEEN ? AND ? ORDER BY rowid"); };
  // The list always has 64 marks, so one prepared text serves every block, the short last one
  // included.
  const auto listSql = [&head] {
    QStringList marks;
    for (int i = 0; i < kFetchBlock; ++i) marks << QStringLiteral("?");
    return head + QStringLiteral("IN (") + marks.join(u',') + u')';
  };
  // The range of every field is kept on the connection; other statements live for the call.
  SqlStatement own;
  // The call's own statement is declared after the connection's Use and so is finalized before
  // that connection can close.
  SqlStatement* fetch = nullptr;
  if (range && columns.isEmpty()) fetch = use.conn->Statement(SqliteConnection::Kept::Fetch, rangeSql, &st);
  else if (!(st = own.Prepare(use.conn->Handle(), range ? rangeSql() : listSql()))) fetch = &own;
  if (!fetch) return st;
  const int width = fetch->ColumnCount() - 1;
  // Started again now that the statement has told the number of columns.
  out->Start(width, recnos.size());
  sqlite3_stmt* stmt = fetch->Handle();
  const auto take = [&](qsizetype place) {
    out->Take(place);
    TakeRow(stmt, 1, width, out);
  };
  if (range) {
    fetch->Bind(1, recnos.first());
    fetch->Bind(2, recnos.last());
    qsizetype place = 0;
    // Both sides ascend, so one pass pairs them up. For 5, 9 asked and rows 5, 7, 9, the 7 finds
    // no equal number and is passed over. The place of a record that no longer exists is not
    // filled.
    while (fetch->Step(&st)) {
      const qint64 recno = sqlite3_column_int64(stmt, 0);
      while (place < recnos.size() && recnos[place] < recno) ++place;
      if (place < recnos.size() && recnos[place] == recno) take(place++);
    }
    fetch->Reset();
    return st;
  }
  // IN promises no order, so each row finds its place through its number. A number given twice
  // keeps its last place.
  QHash<qint64, qsizetype> places;
  places.reserve(recnos.size());
  for (qsizetype i = 0; i < recnos.size(); ++i) places.insert(recnos[i], i);
  // 150 numbers make blocks of 64, 64 and 22. The last one binds 42 nulls, which match no rowid.
  for (qsizetype from = 0; from < recnos.size(); from += kFetchBlock) {
    for (int i = 0; i < kFetchBlock; ++i)
      fetch->Bind(i + 1, from + i < recnos.size() ? QVariant(recnos[from + i]) : QVariant());
    while (fetch->Step(&st)) take(places.value(sqlite3_column_int64(stmt, 0)));
    // Bindings cannot be changed on a statement that has been stepped until it is reset.
    fetch->Reset();
    if (st) return st;
  }
  return std::nullopt;
}

// A non-null inserted asks for an insert and receives the new number; null asks for an update of
// recno.
DbStatus SqliteTableStore::Write(const TableAddress& a, qint64 recno, const Row& row, qint64* inserted) {
  DbStatus st;
  Use use = Connect(a, &st);
  if (!use.conn) return st;
  QList<ColumnDef> cols;
  if ((st = ColumnsOf(*use.conn, a, &cols))) return st;
  // The row holds a value for every column, the auto-increment one included, although that value
  // is not written.
  if (row.size() != cols.size()) return LayerError(QStringLiteral(u"число полей записи не равно числу полей таблицы"));
  const QList<int>& idx = use.conn->valueColumns;
  const bool insert = inserted != nullptr;
  // A table of nothing but the auto-increment field has nothing to update, so this succeeds
  // without looking for the record.
  if (!insert && idx.isEmpty()) return std::nullopt;
  // All three lists follow idx, the order in which BindRow binds. For columns id (auto-increment),
  // name and price, the update reads SET "name"=?,"price"=? WHERE rowid=?.
  const auto sql = [&] {
    QStringList names, marks, sets;
    for (int i : idx) {
      names << QuoteIdent(cols[i].name);
      marks << QStringLiteral("?");
      sets << QuoteIdent(cols[i].name) + QStringLiteral("=?");
    }
    if (!insert)
      return QStringLiteral("UPDATE ") + TableName(a) + QStringLiteral(" SET ") + sets.join(u',') + QStringLiteral(" WHERE rowid=?");
    // An empty pair of brackets is not valid SQL, hence the special form.
    if (idx.isEmpty()) return QStringLiteral("INSERT INTO ") + TableName(a) + QStringLiteral(" DEFAULT VALUES");
    return QStringLiteral("INSERT INTO ") + TableName(a) + u'(' + names.join(u',') + QStringLiteral(") VALUES (") +
           marks.join(u',') + u')';
  };
  SqlStatement* write =
      use.conn->Statement(insert ? SqliteConnection::Kept::Insert : SqliteConnection::Kept::Update, sql, &st);
  if (!write) return st;
  write->BindRow(row, idx);
  // The record number follows the values: with two of them it is binding 3.
  if (!insert) write->Bind(int(idx.size()) + 1, recno);
  st = write->Run();
  write->Reset();
  if (st) return st;
  // Read straight after the insert, since the number kept by the connection changes with its next
  // insert. For an update, zero changed rows means no record had that number.
  if (insert) *inserted = sqlite3_last_insert_rowid(use.conn->Handle());
  else if (sqlite3_changes(use.conn->Handle()) == 0)
    return LayerError(QStringLiteral(u"запись не найдена или изменена другим пользователем"));
  return std::nullopt;
}

// recno must not be null, because Write would then run an update of record 0.
DbStatus SqliteTableStore::Insert(const TableAddress& a, const Row& row, qint64* recno) { return Write(a, 0, row, recno); }

DbStatus SqliteTableStore::Update(const TableAddress& a, qint64 recno, const Row& row) {
  return Write(a, recno, row, nullptr);
}

// Unlike Update, a record that is already gone counts as success.
DbStatus SqliteTableStore::Delete(const TableAddress& a, qint64 recno) {
  DbStatus st;
  Use use = Connect(a, &st);
  if (!use.conn) return st;
  SqlStatement* del = use.conn->Statement(
      SqliteConnection::Kept::Delete,
      [&a] { return QStringLiteral("DELETE FROM ") + TableName(a) + QStringLiteral(" WHERE rowid=?"); }, &st);
  if (!del) return st;
  del->Bind(1, recno);
  st = del->Run();
  del->Reset();
  return st;
}

DbStatus SqliteTableStore::Transaction(const TableAddress& a, const QString& sql, bool inRun) {
  SqliteConnection* c = HeldConnection(a);
  // A connection opened for one call would close at its end and take the transaction with it, so a
  // held one is required.
  if (!c) return LayerError(QStringLiteral(u"таблица не открыта: ") + Location(a));
  if (DbStatus st = Exec(c->Handle(), sql)) return st;
  // Set only after success. A COMMIT that fails on a lock leaves the run marked open, so it can be
  // tried again, or Release rolls it back.
  c->inRun = inRun;
  return std::nullopt;
}

// IMMEDIATE takes the write lock at once, so a conflict with another writer shows here and not at
// the first write.
DbStatus SqliteTableStore::Begin(const TableAddress& a) { return Transaction(a, QStringLiteral("BEGIN IMMEDIATE"), true); }
DbStatus SqliteTableStore::Commit(const TableAddress& a) { return Transaction(a, QStringLiteral("COMMIT"), false); }
DbStatus SqliteTableStore::Rollback(const TableAddress& a) { return Transaction(a, QStringLiteral("ROLLBACK"), false); }

}  // namespace database
