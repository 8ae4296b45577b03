// A table file from another installation, checked as every table from outside is checked and,
// when taken, read by one of the readers of its rows: the database window's refresh (the
// registry, the gas table and every table of the registry's corrector into the window's
// grids), the last records, the device list and registry look-up, or a database report of the
// corrector over the rows' days. Input: a byte of options (bit 0: the rest is the table file
// as it stands; bit 1: the registry marks a corrector of the newer type; bits 2-4: the
// report's period button; bit 5: the report is the statistics of the corrector instead of its
// report; bits 6-7: the reader, in the order above), a byte choosing the
// table kind (modulo the kinds below), then, without bit 0, rows of that table written by
// SQLite into a table the program made: per row and per field a byte choosing the value (see
// FieldValue) and what that value takes.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "database/bdmesk_state.h"
#include "database/bdmesk_tabs.h"
#include "database/field_index.h"
#include "database/grid_columns.h"
#include "database/kinds.h"
#include "database/last_records.h"
#include "database/open_routines.h"
#include "database/param_file.h"
#include "database/queries.h"
#include "database/registry.h"
#include "database/registry_lists.h"
#include "database/sqlite_file_check.h"
#include "database/struct_loader.h"
#include "database/table_set.h"
#include "dbreports/queries/cor_list_select.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "reports/cor_report_state.h"
#include "reports/print_ku_record.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports/report_state.h"
#include "reports/wait_pr.h"
#include "reports/wait_pr_record.h"
#include "shell/check_list_model.h"
#include "shell/codec1251.h"
#include "shell/data_folders.h"
#include "shell/report_file.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"
#include "support/watch_notes.h"

namespace {

namespace kind = database::kind;
using R = reports::PrintKuRecord;

constexpr quint32 kKinds[] = {kind::Mesk,   kind::Gas,  kind::nHour, kind::nDay, kind::nMon,   kind::nChang,
                              kind::Alarm,  kind::nOper, kind::nSpec, kind::nMeas, kind::Hour,  kind::Day,
                              kind::Mon,    kind::Chang, kind::nAlarmD, kind::nAlarmH, kind::Oper, kind::Spec,
                              kind::Meas,   kind::BookQ, kind::Ed,    kind::Em};
constexpr int kMaxRows = 24;
constexpr int kMaxShownRows = 64;
const QString kIdent = QStringLiteral("t004711");

// A value as Qt's SQLite driver binds it: null, a whole number, a real, bytes, or a text (a
// date, a time or a moment in ISO form, in UTF-8).
struct Bound {
  enum Kind { Null, Integer, Real, Blob, Text } kind = Null;
  qint64 integer = 0;
  double real = 0;
  QByteArray bytes;
};

Bound ToBound(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::LongLong: return {Bound::Integer, v.toLongLong(), 0, {}};
    case QMetaType::Double: return {Bound::Real, 0, v.toDouble(), {}};
    case QMetaType::QByteArray: return {Bound::Blob, 0, 0, v.toByteArray()};
    case QMetaType::QString:
      if (v.isNull() || static_cast<const QString*>(v.constData())->isNull()) return {};
      return {Bound::Text, 0, 0, v.toString().toUtf8()};
    case QMetaType::QDateTime: return {Bound::Text, 0, 0, v.toDateTime().toString(Qt::ISODateWithMs).toUtf8()};
    case QMetaType::QTime: return {Bound::Text, 0, 0, v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toUtf8()};
    default: return {Bound::Text, 0, 0, v.toString().toUtf8()};
  }
}

// kept: the bytes outlive the statement's step (a value made once), so SQLite takes no copy.
void Bind(sqlite3_stmt* st, int i, const Bound& b, bool kept = false) {
  const sqlite3_destructor_type own = kept ? SQLITE_STATIC : SQLITE_TRANSIENT;
  switch (b.kind) {
    case Bound::Null: sqlite3_bind_null(st, i); return;
    case Bound::Integer: sqlite3_bind_int64(st, i, b.integer); return;
    case Bound::Real: sqlite3_bind_double(st, i, b.real); return;
    case Bound::Blob: sqlite3_bind_blob(st, i, b.bytes.constData(), int(b.bytes.size()), own); return;
    case Bound::Text: sqlite3_bind_text(st, i, b.bytes.constData(), int(b.bytes.size()), own); return;
  }
}

// A field's value: 0 NULL, 1 a whole number, 2 a real of 8 bytes, 3 a text, 4 bytes, 5 the
// value the program's own placeholder row holds there moved by a signed word of hours (minutes
// for a time, whole days for a date or a date text; other values as they stand), 6 that value
// as it stands (bound as made once, placeholderBound). day: the date a placeholder text stands
// for, else invalid.
void BindFieldValue(fuzzsupport::FuzzInput& in, sqlite3_stmt* st, int i, const QVariant& placeholder,
                    const Bound& placeholderBound, QDate day) {
  switch (in.Byte() % 7) {
    case 0: sqlite3_bind_null(st, i); return;
    case 1: sqlite3_bind_int64(st, i, qint32(in.Word() | (quint32(in.Word()) << 16))); return;
    case 2: {
      const QByteArray b = in.Take(8).leftJustified(8, '\0');
      double d;
      std::memcpy(&d, b.constData(), sizeof d);
      sqlite3_bind_double(st, i, d);
      return;
    }
    case 3: Bind(st, i, ToBound(shell::FromCp1251(in.Take(in.Byte() % 48)))); return;
    case 4: {
      const QByteArray b = in.Take(in.Byte() % 48);
      sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
      return;
    }
    case 5: {
      const int shift = qint16(in.Word());
      if (placeholder.typeId() == QMetaType::QDateTime)
        Bind(st, i, ToBound(placeholder.toDateTime().addSecs(qint64(shift) * 3600)));
      else if (placeholder.typeId() == QMetaType::QDate) Bind(st, i, ToBound(placeholder.toDate().addDays(shift)));
      else if (placeholder.typeId() == QMetaType::QTime) Bind(st, i, ToBound(placeholder.toTime().addSecs(shift * 60)));
      else if (day.isValid()) Bind(st, i, ToBound(day.addDays(shift / 24).toString(QStringLiteral("dd.MM.yyyy"))));
      else Bind(st, i, placeholderBound, true);
      return;
    }
    default: Bind(st, i, placeholderBound, true);
  }
}

// An in-memory connection and the statements prepared on it (the insert, the start and the
// rollback of its transaction), closed together.
struct RowWriter {
  RowWriter() = default;
  RowWriter(const RowWriter&) = delete;
  RowWriter& operator=(const RowWriter&) = delete;
  ~RowWriter() {
    sqlite3_finalize(st);
    sqlite3_finalize(begin);
    sqlite3_finalize(rollback);
    sqlite3_close(db);
  }
  // Runs a statement without rows to its end.
  static bool Run(sqlite3_stmt* s) {
    const bool done = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return done;
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* rollback = nullptr;
};

// The statement that appends a row to a kind's table and the values of the program's own
// placeholder row, made once: the clock stands still and the first input starts as the
// program does. The rows go through the statement on an in-memory connection of the kind,
// kept from input to input.
struct Insert {
  QList<int> fields;
  QVariantList placeholders;
  QList<Bound> bound;  // of the placeholders, the identifier in field 2 of a corrector's table
  QList<QDate> days;  // of the placeholder texts that are dates
  std::shared_ptr<RowWriter> writer = std::make_shared<RowWriter>();
};

// The connection's database becomes a copy of the file, its journal in memory.
bool Deserialize(sqlite3* db, const QByteArray& file) {
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(file.size())));
  if (!bytes) return false;
  std::memcpy(bytes, file.constData(), size_t(file.size()));
  return sqlite3_deserialize(db, "main", bytes, file.size(), file.size(),
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) == SQLITE_OK &&
         sqlite3_exec(db, "PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Whether the connection's database is the file as it stands.
bool Holds(sqlite3* db, const QByteArray& file) {
  sqlite3_int64 size = 0;
  const unsigned char* image = sqlite3_serialize(db, "main", &size, SQLITE_SERIALIZE_NOCOPY);
  return image && size == file.size() && std::memcmp(image, file.constData(), size_t(size)) == 0;
}

// Made on the kind's file as the program makes it.
Insert MakeInsert(shell::AppContext& ctx, const database::KindInfo& k, const QByteArray& file) {
  const database::FieldDefs& defs = database::Tables(ctx).Defs(k.bit);
  Insert made;
  QStringList names, marks;
  for (int f = 2; f <= k.limit; ++f) {
    const QString name = defs.FieldName(f);
    if (name.isEmpty()) continue;
    made.fields << f;
    made.placeholders << (k.bit == kind::Mesk  ? database::MeskPlaceholder(ctx, f)
                          : k.bit == kind::Gas ? database::GasPlaceholder(ctx, f)
                                               : database::ArchivePlaceholder(ctx, k, f));
    const QVariant& placeholder = made.placeholders.last();
    made.bound << ToBound(f == 2 && k.bit != kind::Gas ? QVariant(kIdent) : placeholder);
    made.days << (placeholder.typeId() == QMetaType::QString
                      ? QDate::fromString(placeholder.toString(), QStringLiteral("dd.MM.yyyy"))
                      : QDate());
    names << QLatin1Char('"') + name + QLatin1Char('"');
    marks << QStringLiteral("?");
  }
  const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                             .arg(QLatin1String(k.name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                             .toUtf8();
  RowWriter& w = *made.writer;
  if (sqlite3_open_v2(":memory:", &w.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      !Deserialize(w.db, file) ||
      sqlite3_prepare_v3(w.db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &w.st, nullptr) !=
          SQLITE_OK ||
      sqlite3_prepare_v3(w.db, "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &w.begin, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(w.db, "ROLLBACK", -1, SQLITE_PREPARE_PERSISTENT, &w.rollback, nullptr) != SQLITE_OK)
    qFatal("the rows of table %s cannot be written", k.name);
  return made;
}

// The rows of the input stepped on the kind's statement in the transaction open; the rows
// inserted.
int InsertRows(fuzzsupport::FuzzInput& in, const database::KindInfo& k, const Insert& insert) {
  const QList<int>& fields = insert.fields;
  sqlite3_stmt* st = insert.writer->st;
  int inserted = 0;
  for (int row = 0; row < kMaxRows && !in.AtEnd(); ++row) {
    for (int i = 0; i < fields.size(); ++i) {
      if (fields[i] == 2 && k.bit != kind::Gas) Bind(st, i + 1, insert.bound[i], true);
      else BindFieldValue(in, st, i + 1, insert.placeholders[i], insert.bound[i], insert.days[i]);
    }
    if (sqlite3_step(st) == SQLITE_DONE) ++inserted;
    sqlite3_reset(st);
  }
  sqlite3_clear_bindings(st);
  return inserted;
}

// The table file with the rows of the input appended in one transaction by SQLite, as its
// commit writes it, on the kind's connection holding the file in memory (the file is written
// once, whole, by the caller). The rows' pages are written into the connection's image and
// copied with the header the commit would write (the file change counter one past the file's,
// the size in pages, the version-valid-for number alike, the library's version number); the transaction is then
// rolled back, so that the connection holds the file again and reads no schema anew. Checked
// against a commit at start (CheckRowWriting).
QByteArray WithRows(fuzzsupport::FuzzInput& in, const database::KindInfo& k, const Insert& insert, const QByteArray& file) {
  sqlite3* h = insert.writer->db;
  if ((!Holds(h, file) && !Deserialize(h, file)) || !RowWriter::Run(insert.writer->begin)) return file;
  QByteArray written = file;
  if (InsertRows(in, k, insert) > 0 && sqlite3_db_cacheflush(h) == SQLITE_OK) {
    sqlite3_int64 size = 0;
    const unsigned char* image = sqlite3_serialize(h, "main", &size, SQLITE_SERIALIZE_NOCOPY);
    if (image && size >= 100 && file.size() >= 100) {
      written = QByteArray(reinterpret_cast<const char*>(image), qsizetype(size));
      const quint32 counter = qFromBigEndian<quint32>(file.constData() + 24) + 1;
      const quint32 pageSize = qFromBigEndian<quint16>(file.constData() + 16);
      qToBigEndian(counter, written.data() + 24);
      qToBigEndian(quint32(size / (pageSize == 1 ? 65536 : pageSize)), written.data() + 28);
      qToBigEndian(counter, written.data() + 92);
      qToBigEndian(quint32(sqlite3_libversion_number()), written.data() + 96);
    }
  }
  RowWriter::Run(insert.writer->rollback);
  return written;
}

// The table file with the rows of the input committed by SQLite on a copy of the file.
QByteArray CommittedRows(fuzzsupport::FuzzInput& in, const database::KindInfo& k, const Insert& insert,
                         const QByteArray& file) {
  sqlite3* h = insert.writer->db;
  if (!Deserialize(h, file) || sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return file;
  InsertRows(in, k, insert);
  if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    return file;
  }
  sqlite3_int64 size = 0;
  unsigned char* image = sqlite3_serialize(h, "main", &size, 0);
  if (!image) return file;
  const QByteArray written(reinterpret_cast<const char*>(image), qsizetype(size));
  sqlite3_free(image);
  return written;
}

// WithRows gives what a commit of the rows writes, on a connection that holds another file and
// on one it left holding the file, and leaves the file on the kind's connection: tried on rows
// of placeholder values, on a row of nulls the table refuses, and on rows of values of every
// kind; a difference ends the run.
void CheckRowWriting(const database::KindInfo& k, const Insert& insert, const QByteArray& file) {
  QList<QByteArray> inputs{QByteArray(insert.fields.size() * 3, '\x06'), QByteArray(insert.fields.size(), '\0')};
  QByteArray mixed;
  for (quint32 x = 12345; mixed.size() < 4096;) mixed += char((x = x * 1103515245u + 12345u) >> 16);
  inputs << mixed;
  const auto input = [](const QByteArray& bytes) {
    return fuzzsupport::FuzzInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
  };
  for (const QByteArray& bytes : std::as_const(inputs)) {
    fuzzsupport::FuzzInput a = input(bytes), b = input(bytes), c = input(bytes);
    const QByteArray committed = CommittedRows(a, k, insert, file);
    if (WithRows(b, k, insert, file) != committed || WithRows(c, k, insert, file) != committed ||
        !Holds(insert.writer->db, file))
      qFatal("the rows of table %s are not written as a commit writes them", k.name);
  }
}

// The registry row of the corrector whose tables the window shows.
void RegisterCorrector(shell::AppContext& ctx, bool newer) {
  database::OpenTabMesk(ctx);
  database::KindTables& m = database::Tables(ctx).Of(kind::Mesk);
  if (!m.T.Open()) return;
  m.T.Insert();
  for (int f = 2; f <= m.info.limit; ++f) m.T.SetValue(f, database::MeskPlaceholder(ctx, f));
  m.T.SetValue(database::mesk::kIdentif, kIdent);
  m.T.SetValue(database::mesk::kSerialNum, QStringLiteral("004711"));
  m.T.SetValue(database::mesk::kTypeMesk, QStringLiteral(u"ТАВО-2.01"));
  if (newer) m.T.SetValue(database::mesk::kComment, QStringLiteral("N004711"));
  m.T.Post();
  database::Tables(ctx).CloseTabBD(kind::Mesk);
}

// The parameter file of the corrector as the program writes it: its serial, enterprise and
// branch, the contract hour 10.
QByteArray ParameterFile(shell::AppContext& ctx, const QString& path) {
  params::ParamState& ps = ctx.Part<params::ParamState>();
  for (QByteArray& slot : ps.ParamTable) slot.clear();
  ps.ParamTable[1] = QByteArray("\x00\x00\x0a\x00", 4);
  ps.ParamTable[99] = QByteArray("004711");
  for (int i = 0; i < 8; ++i) ps.ParamTable[113 + i] = QByteArray("Org ");
  params::CorrectRecord& cor = ctx.Part<params::CorrectRecord>();
  cor.SetText(params::StaticText1, QStringLiteral("004711"));
  cor.SetText(params::StaticText2, QStringLiteral("MESK-1.01  V47a 2264"));
  if (!database::WrParFile(ctx, kIdent)) return {};
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every row and field of the kinds' queries, as the window's grids show them.
void ShowGrids(shell::AppContext& ctx) {
  for (const database::GridColumns& g : database::BDmeskGridColumns()) {
    database::QueryBD& q = database::Tables(ctx).Of(g.kind).Q;
    if (!q.Active()) continue;
    const int rows = std::min(q.RecordCount(), kMaxShownRows);
    for (int i = 0; i < rows; ++i)
      for (int c = 0; c < q.Fields().size(); ++c) q.TextAt(i, c);
  }
}

// The report window on the corrector over the clock's day (that of the placeholder rows), run
// as its wait window runs it (its timers are the hand clock's: the run is driven here).
void RunReport(shell::AppContext& ctx, quint8 options) {
  static constexpr R::Id kPeriods[] = {R::RadioButton1, R::RadioButton2, R::RadioButton3, R::RadioButton4,
                                       R::RadioButton5, R::RadioButton6, R::RadioButton7, R::RadioButton8};
  R& rec = ctx.Part<R>();
  rec.Reset();
  rec.SetRadio(kPeriods[(options >> 2) & 7]);
  if (options & 0x20) {
    rec.SetRadio(R::RadioButton_StatD);
    rec.SetRadio(R::RadioButton_Cor);
    rec.SetRadio(R::RadioButton_SumDay);
  } else {
    rec.SetRadio(R::RadioButton_Report);
  }
  rec.SetText(R::DBText_IdCor, kIdent);
  rec.SetText(R::DatePickerBeg, QStringLiteral("15.01.2025"));
  rec.SetText(R::DatePickerEnd, QStringLiteral("15.01.2025"));
  auto& run = ctx.Part<reports::ReportState>();
  run.RepDateBeg = rec.Text(R::DatePickerBeg);
  run.RepDateEnd = rec.Text(R::DatePickerEnd);
  dbreports::SelCorListBD(ctx);
  const auto& prepare = ctx.Part<reports::ReportHooks>().PrepareBdReport;
  if (prepare && prepare(1)) {
    reports::WaitPrInit(ctx);
    shell::CloseRepFile(ctx);
  }
  // The report file, made or not, removed here, so that the program folder is emptied in one pass.
  unlink(QFile::encodeName(reports::RepDayPath(ctx)).constData());
}

// The column of the last records a kind fills, or -1.
int LastRecordColumn(quint32 bit) {
  static constexpr quint32 kColumns[] = {kind::nHour, kind::nDay, kind::nMon, kind::nChang,
                                         kind::Alarm, kind::nOper, kind::nSpec, kind::nMeas};
  for (int col = 0; col < int(std::size(kColumns)); ++col)
    if (kColumns[col] == bit) return col;
  return -1;
}

// The reader of the options on the table of the kind. The registry drives the window and the
// last records, so with the registry fuzzed they run whole; with another table they read that
// table as they read each of the corrector's tables in turn (the others are the placeholder
// tables every input would read alike), and the gas table as the window reads it. A kind the
// last records do not read is read as the window reads it.
void Read(shell::AppContext& ctx, quint8 options, quint32 bit) {
  const int reader = options >> 6;
  const int column = LastRecordColumn(bit);
  if (reader == 2) {
    database::FillCorCheckList(ctx);
    database::FindCorMesk(ctx, kIdent);
  } else if (reader == 3) {
    RunReport(ctx, options);
  } else if (bit == kind::Mesk && reader == 1) {
    database::FindCorMesk(ctx, kIdent);
    database::RdLastRecsBD(ctx);
    database::CalcLastStoredDT(ctx);
  } else if (bit == kind::Mesk) {
    database::RefreshAllBD(ctx);
    ShowGrids(ctx);
  } else if (bit == kind::Gas) {
    database::SelAllGas(ctx);
    ShowGrids(ctx);
  } else if (reader == 1 && column >= 0) {
    database::SelCorLast(ctx, column, kIdent);
    database::CalcLastStoredDT(ctx);
  } else {
    database::SelCorKind(ctx, bit, kIdent);
    ShowGrids(ctx);
  }
}

// Whether the reader of the options reads past the registry and the table of the kind (Read):
// only then does the input get every file the program made.
bool ReadsEveryTable(quint8 options, quint32 bit) {
  const int reader = options >> 6;
  return reader == 3 || (reader < 2 && bit == kind::Mesk);
}

// The files the program makes for the corrector, made once and written anew for every input
// whose reader opens them (ReadsEveryTable; the others get the registry and the fuzzed table's
// kind only), so that an input pays for no table the program would create on the way: the parameter file,
// every table kind's file with its placeholder row and the registry holding the corrector (of
// the older and of the newer type); with the paths of the files.
struct MadeFiles {
  QHash<quint32, Insert> inserts;
  QString parPath;
  QByteArray parFile;
  QHash<quint32, QString> paths;
  QHash<quint32, QByteArray> tables;
  QByteArray registry[2];
};

QString TablePath(shell::AppContext& ctx, const database::KindInfo& k) {
  return ctx.Path(QLatin1String(k.folder) + QLatin1String(k.file) + (k.fixedFile ? QString() : kIdent + QStringLiteral(".db")));
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

MadeFiles MakeFiles(shell::AppContext& ctx) {
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
  database::LoadAllStructBD(ctx);
  ctx.shell.BDEnabled = 1;
  shell::EnsureDataFolders(ctx);
  MadeFiles made;
  made.parPath = ctx.Path(QStringLiteral("Param\\p_") + kIdent + QStringLiteral(".000"));
  made.parFile = ParameterFile(ctx, made.parPath);
  for (quint32 bit : kKinds) {
    made.paths.insert(bit, TablePath(ctx, *database::FindKind(bit)));
    database::OpenTabKind(ctx, bit, kIdent);
    database::Tables(ctx).CloseTabBD(bit);
    made.tables.insert(bit, ReadFile(made.paths.value(bit)));
  }
  const QString registry = made.paths.value(kind::Mesk);
  for (int newer = 0; newer < 2; ++newer) {
    fuzzsupport::FuzzContext::Write(registry, made.tables.value(kind::Mesk));
    RegisterCorrector(ctx, newer);
    made.registry[newer] = ReadFile(registry);
  }
  // The indexes a report makes on the day table at its first run, made as an installation that
  // has run reports before holds them, so that an input's report finds them there.
  for (const char* field : {"dDate", "dDT_Corr"})
    if (!database::EnsureFieldIndex(database::Tables(ctx).Store(), {kind::nDay, kIdent}, QLatin1String(field)))
      qFatal("no index on the day table's field %s", field);
  made.tables[kind::nDay] = ReadFile(made.paths.value(kind::nDay));
  for (quint32 bit : kKinds) {
    const database::KindInfo& k = *database::FindKind(bit);
    const QByteArray& file = bit == kind::Mesk ? made.registry[0] : made.tables.value(bit);
    const Insert& insert = *made.inserts.insert(bit, MakeInsert(ctx, k, file));
    CheckRowWriting(k, insert, file);
  }
  return made;
}

// The files the program made, each kept whole in a folder beside the program folder and linked
// into the program folder for an input that reads it, so that an input copies no file. A watch
// on each tells of a change made through a link (a report's index in a table, say), and a look
// at it before its link of a change of its mode or size: such a file is made anew from its
// bytes before it is linked again. A file is named by its bytes (one of MadeFiles').
class MadeLinks {
 public:
  MadeLinks(const QString& folder, const MadeFiles& made)
      : folder_(QFile::encodeName(folder)), notes_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (notes_ < 0 || (mkdir(folder_.constData(), 0777) != 0 && errno != EEXIST)) qFatal("no folder for the made files");
    Add(made.parFile);
    for (const QByteArray& table : made.tables) Add(table);
    for (const QByteArray& registry : made.registry) Add(registry);
  }
  MadeLinks(const MadeLinks&) = delete;
  MadeLinks& operator=(const MadeLinks&) = delete;

  // Before an input's links: takes in the watch's notes of the files changed since.
  void Renew() {
    fuzzsupport::ReadWatchNotes(notes_, [this](int wd, bool lost) {
      for (File& f : files_) f.changed = f.changed || f.watch == wd || lost;
    });
  }
  // The made file of the bytes at the path, made anew first when it changed.
  void Link(const QString& path, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(path);
    for (File& f : files_) {
      if (f.bytes.constData() != bytes.constData()) continue;
      struct stat st;
      if (f.changed || fstat(f.fd, &st) != 0 || (st.st_mode & 07777) != kMode || st.st_size != f.bytes.size()) Make(f);
      if (link(f.name.constData(), target.constData()) == 0) return;
      if (errno == EEXIST && unlink(target.constData()) == 0 && link(f.name.constData(), target.constData()) == 0) return;
      qFatal("the made file %s cannot be linked at %s", f.name.constData(), target.constData());
    }
    qFatal("no made file for %s", target.constData());
  }

 private:
  static constexpr mode_t kMode = 0644;
  struct File {
    QByteArray name, bytes;
    int fd = -1, watch = -1;
    bool changed = false;
  };
  void Add(const QByteArray& bytes) {
    files_.push_back({folder_ + '/' + QByteArray::number(files_.size()), bytes});
    Make(files_.back());
  }
  // Written anew in a file of its own, then watched (its own writes not seen) and kept open.
  void Make(File& f) {
    if (f.watch >= 0) inotify_rm_watch(notes_, f.watch);
    if (f.fd >= 0) close(f.fd);
    unlink(f.name.constData());
    f.fd = open(f.name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kMode);
    bool ok = f.fd >= 0 && fchmod(f.fd, kMode) == 0;
    for (qsizetype at = 0; ok && at < f.bytes.size();) {
      const ssize_t put = write(f.fd, f.bytes.constData() + at, size_t(f.bytes.size() - at));
      ok = put > 0;
      at += put;
    }
    f.watch = ok ? inotify_add_watch(notes_, f.name.constData(), IN_MODIFY | IN_DELETE_SELF | IN_MOVE_SELF) : -1;
    if (f.watch < 0) qFatal("the made file %s cannot be written", f.name.constData());
    f.changed = false;
  }

  QByteArray folder_;
  int notes_;
  std::vector<File> files_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  // The state the readers fill is made anew after each input, so that no input reads what an
  // earlier one left (the parameters window's record keeps the captions of the last file).
  fuzzsupport::Round<database::TableSet, database::BDmeskRecord, database::LastRecords, shell::CorCheckList,
                     params::ParamState, params::CorrectRecord, reports::PrintKuRecord, reports::ReportState,
                     reports::CorReportState, reports::WaitPrRecord>
      round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  static const MadeFiles made = MakeFiles(ctx);
  // The program's data folders are there for every input, as the program makes them at start.
  static const bool folders = (fc.KeepFolders(shell::DataFolders()), true);
  Q_UNUSED(folders);
  ctx.shell.BDEnabled = 1;

  const quint8 options = in.Byte();
  const quint32 bit = kKinds[in.Byte() % std::size(kKinds)];
  const database::KindInfo& k = *database::FindKind(bit);
  const QString path = made.paths.value(bit);
  const QByteArray& registry = made.registry[(options >> 1) & 1];
  const auto madeFile = [&](quint32 table) { return table == kind::Mesk ? registry : made.tables.value(table); };
  static MadeLinks links(QDir(ctx.Path(QString())).filePath(QStringLiteral("../table-files")), made);
  links.Renew();
  if (ReadsEveryTable(options, bit)) {
    links.Link(made.parPath, made.parFile);
    for (auto it = made.paths.begin(); it != made.paths.end(); ++it)
      if (it.key() != bit) links.Link(it.value(), madeFile(it.key()));
  } else if (bit != kind::Mesk) {
    links.Link(made.paths.value(kind::Mesk), registry);
  }
  fc.Write(path, options & 1 ? in.Rest() : WithRows(in, k, *made.inserts.constFind(bit), madeFile(bit)));

  const QString fault = database::ForeignTableFault(ctx, path, k);
  if (!fault.isEmpty())
    database::RefusedTableText(ctx, path, fault);
  else
    Read(ctx, options, bit);
  // The report's preview is no control of its record: emptied as the first input found it.
  ctx.Part<R>().RichEdit1Lines.Clear();
  return 0;
}
