/*
 * Wraps the engine's prepared statements for the rest of the database layer. A statement is
 * prepared, bound, stepped and then reset for another run or finalized. Texts are bound without a
 * copy, so the object owns their bytes for as long as the engine may read them. Failures are read
 * from the connection handle straight after the call that failed, before another call replaces
 * them.
 */
#include "sqlite_statement.h"

#include <QStringEncoder>
#include <sqlite3.h>

namespace database {

DbError LastError(sqlite3* db) {
  return {sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
}

// The text may hold several statements; the engine stops at the first that fails, and those before
// it stay done.
DbStatus Exec(sqlite3* db, const QString& sql) {
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) return LastError(db);
  return std::nullopt;
}

QString QuoteIdent(const QString& name) {
  QString quoted = name;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

SqlStatement::~SqlStatement() { Finalize(); }

DbStatus SqlStatement::Prepare(sqlite3* db, const QString& sql, bool persistent) {
  // Frees the statement of an earlier Prepare, so one object can serve several texts in turn.
  Finalize();
  db_ = db;
  const QByteArray text = sql.toUtf8();
  if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_,
                         nullptr) != SQLITE_OK) {
    stmt_ = nullptr;
    return LastError(db);
  }
  return std::nullopt;
}

void SqlStatement::Bind(int i, const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QString: {
      // Kept until the statement is reset, so the engine need not copy it.
      texts_.append(static_cast<const QString*>(v.constData())->toUtf8());
      // The list may grow and move its elements, but each array's bytes stay where they are on the
      // heap, so pointers bound earlier remain good.
      sqlite3_bind_text(stmt_, i, texts_.last().constData(), int(texts_.last().size()), SQLITE_STATIC);
      return;
    }
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool: sqlite3_bind_int64(stmt_, i, v.toLongLong()); return;
    case QMetaType::Double: sqlite3_bind_double(stmt_, i, v.toDouble()); return;
    default:
      // Other types go round once more as text, and the second call ends in the QString case.
      if (v.isNull()) sqlite3_bind_null(stmt_, i);
      else Bind(i, QVariant(v.toString()));
      return;
  }
}

void SqlStatement::BindRow(const QList<QVariant>& row, const QList<int>& columns) {
  const auto text = [](const QVariant& v) {
    return v.typeId() == QMetaType::QString ? static_cast<const QString*>(v.constData()) : nullptr;
  };
  // Three bytes per UTF-16 unit is the most UTF-8 can need: a surrogate pair takes 4 bytes for 2
  // units. Three Cyrillic letters reserve 9 bytes and use 6. The buffer gets its full size before
  // the first binding, because growing it later would move texts already bound.
  qsizetype room = 0;
  for (int c : columns)
    if (const QString* t = text(row[c])) room += 3 * t->size();
  rowTexts_.resize(size_t(room));
  char* at = rowTexts_.data();
  QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
  for (int b = 0; b < columns.size(); ++b) {
    const QVariant& v = row[columns[b]];
    const QString* t = text(v);
    if (!t) {
      Bind(b + 1, v);
      continue;
    }
    // An empty text binds as an empty text, never as null.
    char* end = at ? utf8.appendToBuffer(at, *t) : at;
    // A null pointer would bind as null, hence the literal when the buffer is empty.
    sqlite3_bind_text(stmt_, b + 1, at ? at : "", int(end - at), SQLITE_STATIC);
    at = end;
  }
}

// False means either the end or a failure, and *error is left alone at the end, so the caller must
// pass it in empty.
bool SqlStatement::Step(DbStatus* error) {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE && error) *error = LastError(db_);
  return false;
}

DbStatus SqlStatement::Run() {
  DbStatus error;
  while (Step(&error)) {
  }
  return error;
}

int SqlStatement::ColumnCount() const { return sqlite3_column_count(stmt_); }

QVariant SqlStatement::Column(int i) const {
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT:
      return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                        sqlite3_column_bytes(stmt_, i)));
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, i)), sqlite3_column_bytes(stmt_, i)));
    default: return QVariant();
  }
}

QByteArrayView SqlStatement::Utf8(int i) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  // The length is asked for after the text, since reading a number as text converts it and sets
  // the byte count. A null gives an empty view.
  return QByteArrayView(text, text ? sqlite3_column_bytes(stmt_, i) : 0);
}

QString SqlStatement::Text(int i) const { return QString::fromUtf8(Utf8(i)); }

void SqlStatement::Reset() {
  sqlite3_reset(stmt_);
  // The bindings go before the texts they point to.
  sqlite3_clear_bindings(stmt_);
  texts_.clear();
}

void SqlStatement::Finalize() {
  if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  texts_.clear();
}

}  // namespace database
