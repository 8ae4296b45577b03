/*
 * Decides whether a file is an SQLite table of the kind the program makes itself, and makes
 * checked copies of such files. TableFileFault tests the file's header, opens a read-only
 * connection, runs the quick check if asked, then goes through sqlite_master and crosses off what
 * belongs there; whatever is left becomes the fault text. The table has to pass twice: field by
 * field, and then by its whole creation text against one rebuilt with
 * SqliteTableStore::CreationSql. Columns already in the store's process-wide cache spare a reading
 * of the table's description.
 */
#include "sqlite_file_check.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

#include "field_index.h"
#include "kinds.h"
#include "shell/app_context.h"
#include "sqlite_connection.h"
#include "sqlite_statement.h"
#include "sqlite_store.h"
#include "struct_loader.h"

namespace database {
namespace {

// One connection of its own with the defensive settings; it closes itself.
class Db {
 public:
  // A failed open can still leave a handle that must be closed, so both failures share one
  // cleanup. get() is null afterwards, and callers test it before any query.
  Db(const QString& path, int flags) {
    DbError error;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr) != SQLITE_OK ||
        !(watch_ = StatementWatch::Apply(db_, &error))) {
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  ~Db() { sqlite3_close(db_); }
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  std::unique_ptr<StatementWatch> watch_;  // released after the handle is closed
};

// Every row of a query, its columns as texts; nullopt when it cannot run.
std::optional<QList<QStringList>> Rows(sqlite3* db, const QString& sql) {
  SqlStatement st;
  if (st.Prepare(db, sql)) return std::nullopt;
  QList<QStringList> rows;
  DbStatus error;
  while (st.Step(&error)) {
    QStringList row;
    // A null column becomes an empty string; the sql of an automatic index in sqlite_master
    // arrives this way.
    for (int c = 0; c < st.ColumnCount(); ++c) row << st.Column(c).toString();
    rows << row;
  }
  // An error midway drops the rows already read, so a partial list is not taken for the whole one.
  if (error) return std::nullopt;
  return rows;
}

// Language 1 picks the Ukrainian text and 3 the English; any other number gets the Russian.
QString Tri(int lang, const char16_t* ua, const char16_t* ru, const char16_t* en) {
  return QString::fromUtf16(lang == 1 ? ua : lang == 3 ? en : ru);
}

QString ObjectText(int lang, const QString& type, const QString& name) {
  QString what = type;
  if (type == QLatin1String("view")) what = Tri(lang, u"подання", u"представление", u"view");
  else if (type == QLatin1String("trigger")) what = Tri(lang, u"тригер", u"триггер", u"trigger");
  else if (type == QLatin1String("table")) what = Tri(lang, u"таблиця", u"таблица", u"table");
  else if (type == QLatin1String("index")) what = Tri(lang, u"індекс", u"индекс", u"index");
  return what + QStringLiteral(" \"") + name + u'"';
}

// The first field (from 1) whose name or type differs from the structure, or 0 when the table
// has them all in order; *actual the fields with the file's text widths.
int FirstOtherField(sqlite3* db, const KindInfo& k, const QList<FieldDef>& fields, QList<FieldDef>* actual) {
  SqlStatement info;
  // A description that cannot be read counts as a difference at field 1, so a failure does not
  // pass for a match.
  if (info.Prepare(db, QStringLiteral("PRAGMA table_xinfo(") + QuoteIdent(QLatin1String(k.name)) + u')')) return 1;
  sqlite3_stmt* st = info.Handle();
  DbStatus error;
  qsizetype i = 0;
  for (; info.Step(&error); ++i) {  // cid, name, type, notnull, default, pk, hidden
    if (i >= fields.size()) return int(i) + 1;
    const FieldDef& f = fields[i];
    if (!QAnyStringView::equal(f.name, QUtf8StringView(info.Utf8(1))) || sqlite3_column_int64(st, 6) != 0)
      return int(i) + 1;
    const ColumnDef col = SqliteTableStore::ColumnOfDeclared(f.name, info.Utf8(2), sqlite3_column_int64(st, 5) == 1);
    if (col.type != f.type) return int(i) + 1;
    // The file's own width is kept, so the rebuilt creation text can match a table with other
    // widths. A declared VARCHAR(300) is clamped to 255, the rebuilt text then says VARCHAR(255),
    // and the comparison of texts fails.
    actual->append(FieldDef{f.name, col.type, quint8(std::clamp(col.size, 0, 255))});
  }
  if (error) return 1;
  // Too few columns point at the first missing one: 3 columns against 5 fields give 4.
  return i < fields.size() ? int(i) + 1 : 0;
}

// FirstOtherField from the columns the table's description lists, when a connection of the
// process read them for the same creation text.
int FirstOtherKnownField(const QList<ColumnDef>& cols, const QList<FieldDef>& fields, QList<FieldDef>* actual) {
  qsizetype i = 0;
  for (; i < cols.size(); ++i) {
    if (i >= fields.size()) return int(i) + 1;
    const FieldDef& f = fields[i];
    if (f.name != cols[i].name || cols[i].type != f.type) return int(i) + 1;
    actual->append(FieldDef{f.name, f.type, quint8(std::clamp(cols[i].size, 0, 255))});
  }
  return i < fields.size() ? int(i) + 1 : 0;
}

}  // namespace

const KindInfo* KindOfTableFile(const QString& relative) {
  QString rel = relative;
  rel.replace(u'/', u'\\');
  for (const KindInfo& k : Kinds()) {
    const QString folder = QLatin1String(k.folder);
    if (!rel.startsWith(folder, Qt::CaseInsensitive)) continue;
    QString file = rel.mid(folder.size());
    if (k.fixedFile) {
      if (file.compare(QLatin1String(k.file), Qt::CaseInsensitive) == 0) return &k;
      continue;
    }
    QString month;
    if (k.bit == kind::Join) {
      const qsizetype cut = file.indexOf(u'\\');
      // For "j_2611\j_261115.db" cut is 6 and month is "2611". Without a separator cut is -1, and
      // the next test drops the name.
      month = file.left(cut).mid(2);
      if (cut != 6 || !file.startsWith(QLatin1String("j_"), Qt::CaseInsensitive)) continue;
      file = file.mid(cut + 1);
    }
    const QString prefix = QLatin1String(k.file);
    if (!file.startsWith(prefix, Qt::CaseInsensitive) || !file.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) continue;
    // With the prefix "j_", "j_261115.db" has 11 characters, less 2 and 3, which leaves the 6 of
    // "261115".
    const QString ident = file.mid(prefix.size(), file.size() - prefix.size() - 3);
    // A Join file must also lie in the folder of its own month: "261115" starts with "2611", so it
    // fits j_2611 and no other folder.
    const bool ok = IsPathIdent(ident) && ident != QLatin1String("0") &&
                    (k.bit != kind::Join || (ident.size() == 6 && ident.startsWith(month)));
    if (ok) return &k;
  }
  return nullptr;
}

QString TableFileFault(const QString& path, const KindInfo& k, const QList<FieldDef>& fields, bool quickCheck, int lang) {
  const QString notSqlite = Tri(lang, u"не файл таблиці SQLite", u"не файл таблицы SQLite", u"not an SQLite table file");
  {
    QFile f(path);
    // SQLite opens an empty file as a valid empty database, so the 16 header bytes, the closing
    // zero included, are compared first.
    if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16)) return notSqlite;
  }
  Db db(path, SQLITE_OPEN_READONLY);
  if (!db.get()) return notSqlite;
  if (quickCheck) {
    const auto verdict = Rows(db.get(), QStringLiteral("PRAGMA quick_check"));
    // A sound file gives the single row "ok". An empty result reads as an empty string through
    // value() and counts as damage.
    if (!verdict || verdict->value(0).value(0) != QLatin1String("ok"))
      return Tri(lang, u"файл пошкоджено", u"файл повреждён", u"the file is damaged");
  }
  const auto objects = Rows(db.get(), QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"));
  if (!objects) return notSqlite;
  const QString table = QLatin1String(k.name);
  QStringList found;
  QString tableSql;
  QList<FieldDef> actual;
  int otherField = 0;
  bool hasTable = false;
  for (const QStringList& o : *objects) {
    const QString &type = o[0], &name = o[1], &sql = o[3];
    if (type == QLatin1String("table") && name == table) {
      hasTable = true;
      tableSql = sql;
      continue;
    }
    if (type == QLatin1String("table") && name == QLatin1String("sqlite_sequence") &&
        sql == QLatin1String("CREATE TABLE sqlite_sequence(name,seq)"))
      continue;
    // An index is passed over only if its text equals the one FieldIndexSql gives for the field
    // named after "ix_" and that field is in the structure; otherwise it is reported.
    if (type == QLatin1String("index") && o[2] == table && name.startsWith(QLatin1String("ix_")) &&
        sql == FieldIndexSql(table, name.mid(3), false)) {
      bool known = false;
      for (const FieldDef& f : fields) known = known || f.name == name.mid(3);
      if (known) continue;
    }
    found << ObjectText(lang, type, name);
  }
  QList<ColumnDef> known;
  // Leaves otherField at 0 when the fields agree but the text does not, for instance because of an
  // added constraint. The slower reading below then settles the result.
  const auto accepted = [&] {
    return (otherField = FirstOtherKnownField(known, fields, &actual)) == 0 &&
           tableSql == SqliteTableStore::CreationSql(table, actual);
  };
  if (!hasTable) {
    found.prepend(Tri(lang, u"немає таблиці \"", u"нет таблицы \"", u"no table \"") + table + u'"');
  } else if (!SqliteTableStore::KnownColumns(tableSql.toUtf8(), &known) || !accepted()) {
    // A table the process has not read, or one refused: its fields as the file describes
    // them, hidden ones included, name the first that differs.
    actual.clear();
    if ((otherField = FirstOtherField(db.get(), k, fields, &actual)) == 0 &&
        tableSql != SqliteTableStore::CreationSql(table, actual))
      otherField = -1;
  }
  if (otherField != 0) {
    QString t = Tri(lang, u"поля таблиці \"", u"поля таблицы \"", u"the fields of table \"") + table +
                Tri(lang, u"\" не збігаються зі структурою ", u"\" не совпадают со структурой ", u"\" differ from the structure ") +
                QLatin1String(k.structFile);
    // -1 means that every field matches but the creation text differs, so no field is named. A
    // surplus column has a number past the list and is given without a name.
    if (otherField > 0)
      t += Tri(lang, u" (поле ", u" (поле ", u" (field ") + QString::number(otherField) +
           (otherField <= fields.size() ? QStringLiteral(" \"") + fields[otherField - 1].name + u'"' : QString()) + u')';
    found.prepend(t);
  }
  return found.join(QStringLiteral(", "));
}

QString ForeignTableFault(shell::AppContext& ctx, const QString& path, const KindInfo& k, bool quickCheck) {
  // The structure must be loaded before its fields are asked for in the next line.
  EnsureStructBD(ctx, k.bit);
  return TableFileFault(path, k, ctx.Part<FieldDefsBD>().Of(k.bit).Creation(k.limit), quickCheck, ctx.shell.LangUI);
}

QString RefusedTableText(shell::AppContext& ctx, const QString& path, const QString& fault) {
  const int lang = ctx.shell.LangUI;
  return Tri(lang, u"Файл ", u"Файл ", u"File ") + path + Tri(lang, u" відхилено: ", u" отклонён: ", u" refused: ") + fault;
}

bool CopyTableFileConsistent(const QString& source, const QString& target) {
  QFile::remove(target);
  bool ok = false;
  {
    Db from(source, SQLITE_OPEN_READONLY);
    Db to(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (from.get() && to.get()) {
      sqlite3_busy_timeout(from.get(), 5000);
      sqlite3_backup* b = sqlite3_backup_init(to.get(), "main", from.get(), "main");
      if (b) {
        int rc, tries = 250;  // a writer holding its lock longer than about 5 s fails the copy
        do {
          // A step of -1 copies all remaining pages at once, so the loop repeats only to wait for
          // a lock: 250 tries with 20 ms of sleep.
          rc = sqlite3_backup_step(b, -1);
          if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(20);
        } while ((rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && --tries > 0);
        // Finish comes first in the condition because it must run in any case to free the backup.
        // It reports success after a mere lock failure too, so rc has to be checked as well.
        ok = sqlite3_backup_finish(b) == SQLITE_OK && rc == SQLITE_DONE;
      }
      const auto verdict = ok ? Rows(to.get(), QStringLiteral("PRAGMA quick_check")) : std::nullopt;
      ok = verdict && verdict->value(0).value(0) == QLatin1String("ok");
    }
  }
  // Both connections are closed by the end of the block above; Windows would not delete a file
  // still open.
  if (!ok) QFile::remove(target);
  return ok;
}

}  // namespace database
