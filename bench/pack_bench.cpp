// Packing and unpacking about 20 MB of SQLite tables against their references, each pair timed
// in the same iteration: PackFolder against level-9 zlib compression of the same bytes in
// memory; UnpackFolder (with all its checks) against inflating the members in memory and
// against inflating them and writing each once.
#include <QByteArray>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <zlib.h>

#include <functional>

#include "bench_checks.h"
#include "polling/packs/file_tree.h"
#include "polling/packs/pack_folder.h"
#include "polling/packs/pack_format.h"
#include "polling/packs/zlib_codec.h"

namespace {

// Both are ratios of summed times: with 2.0 s of reference work, packing for 2.2 s sits exactly at
// 1.10.
constexpr double kPackBar = 1.10, kUnpackBar = 1.5;

// Hourly-archive-like rows in a few table files (SQLite), about 20 MB in all.
struct Tables {
  // Fills four files of 60,000 rows each, then packs them once, so the unpacking benchmark finds
  // its input ready.
  Tables() {
    folder = dir.filePath("tables/");
    QDir().mkpath(folder);
    // The seed is fixed, so each run gets the same values, and it carries on from file to file, so
    // the four files hold different rows.
    quint32 seed = 12345;
    for (int f = 0; f < 4; ++f) {
      sqlite3* db = nullptr;
      sqlite3_open(QFile::encodeName(folder + QString("nh_t%1.db").arg(f, 6, 10, QChar('0'))).constData(), &db);
      // One transaction spans all the inserts of a file; without BEGIN each row would be committed
      // on its own.
      sqlite3_exec(db, "PRAGMA journal_mode=OFF; CREATE TABLE nHour (id INTEGER, dt TEXT, p REAL, t REAL, v TEXT); BEGIN;",
                   nullptr, nullptr, nullptr);
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "INSERT INTO nHour VALUES (?1, ?2, ?3, ?4, ?5)", -1, &st, nullptr);
      for (int i = 0; i < 60000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Days stop at 28, so every month gets valid dates: i = 13 gives 2024-02-14 13:00:00.
        const QByteArray dt = QString("2024-%1-%2 %3:00:00").arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0'))
                                  .arg(i % 24, 2, 10, QChar('0')).toLatin1();
        const QByteArray v = QByteArray::number(double(seed % 100000) / 7.0, 'f', 3);
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_text(st, 2, dt.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 3, double(seed % 1000) / 10.0);
        sqlite3_bind_double(st, 4, double((seed >> 8) % 500) / 10.0);
        sqlite3_bind_text(st, 5, v.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        // A reset keeps the old bindings, which is harmless because all five are bound again for
        // the next row.
        sqlite3_reset(st);
      }
      // The statement must be finalized before the close, since sqlite3_close refuses a connection
      // that still has one.
      sqlite3_finalize(st);
      sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
    // The pack lies beside the folder, not in it, so it never becomes one of the files listed or
    // packed.
    pack = dir.filePath("tables.qbd");
    polling::PackFolder(folder, pack, polling::PackMemberCompress);
  }
  QTemporaryDir dir;
  QString folder, pack;
};

// Built on the first call and shared by both benchmarks; each calls it before its timed loop, so
// building stays out of the times.
Tables& Data() {
  static Tables t;
  return t;
}

QByteArray Deflate9(const QByteArray& in) {
  z_stream zs{};
  deflateInit2(&zs, 9, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
  // The bound depends on the stream's settings, so it is asked for after deflateInit2; with that
  // much room a single Z_FINISH call completes the stream.
  QByteArray out(int(deflateBound(&zs, uLong(in.size()))), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
  zs.avail_in = uInt(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = uInt(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(int(zs.total_out));
  deflateEnd(&zs);
  return out;
}

// Reads the files ahead of the timing, so the zlib reference has no disk work in it while
// PackFolder starts from the folder path.
QList<QByteArray> FileBytes() {
  QList<QByteArray> files;
  for (const QString& f : polling::ListFilesTree(Data().folder)) {
    QFile in(f);
    in.open(QIODevice::ReadOnly);
    files << in.readAll();
  }
  return files;
}

double Seconds(const std::function<void()>& run) {
  QElapsedTimer t;
  t.start();
  run();
  return double(t.nsecsElapsed()) / 1e9;
}

// PackFolder over level-9 zlib compression of the same bytes in memory, both timed in each
// iteration (bar 1.10).
void BM_PackOverZlibInMemory(benchmark::State& state) {
  const QList<QByteArray> files = FileBytes();
  const QString out = Data().dir.filePath("bench.qbd");
  double refSum = 0, packSum = 0;
  for (auto _ : state) {
    refSum += Seconds([&files] {
      for (const QByteArray& f : files) benchmark::DoNotOptimize(Deflate9(f));
    });
    const double pack = Seconds([&out] { benchmark::DoNotOptimize(polling::PackFolder(Data().folder, out, polling::PackMemberCompress)); });
    packSum += pack;
    // Only the packing counts as the iteration's time; the reference shows up in the counters
    // alone.
    state.SetIterationTime(pack);
  }
  // Dividing sums weights iterations by their length: packs of 2.1, 2.2 and 2.3 s over three
  // references of 2 s give 6.6 / 6 = 1.10.
  const double ratio = packSum / refSum;
  state.counters["zlib_s"] = refSum / double(state.iterations());
  state.counters["pack_over_zlib"] = ratio;
  bench::Bar(state, ratio, kPackBar);
}

// UnpackFolder with all its checks over two references of the same run: inflating the members
// in memory, and inflating them and writing each file once (bar 1.5 over the latter).
void BM_UnpackOverInflate(benchmark::State& state) {
  QFile in(Data().pack);
  in.open(QIODevice::ReadOnly);
  const QByteArray pack = in.readAll();
  const polling::PackLayout layout = polling::ReadPackLayout(pack);
  const QString written = Data().dir.filePath("inflated/");
  const QString unpacked = Data().dir.filePath("unpacked");
  QDir().mkpath(written);
  // One buffer as big as the largest original file serves every member, which keeps allocation out
  // of the timed references.
  qint64 largest = 0;
  for (const QString& f : polling::ListFilesTree(Data().folder)) largest = std::max(largest, QFileInfo(f).size());
  QByteArray expanded(largest, '\0');
  const auto inflate = [&](const polling::PackMember& m) {
    // uncompress takes the capacity in size and leaves the expanded length there, so it must be
    // set afresh for each member.
    uLongf size = uLongf(expanded.size());
    uncompress(reinterpret_cast<Bytef*>(expanded.data()), &size, reinterpret_cast<const Bytef*>(pack.constData() + m.offset),
               m.size);
    return qint64(size);
  };
  double memSum = 0, writeSum = 0, unpackSum = 0;
  for (auto _ : state) {
    memSum += Seconds([&] {
      for (const polling::PackMember& m : layout.members) benchmark::DoNotOptimize(inflate(m));
    });
    writeSum += Seconds([&] {
      for (const polling::PackMember& m : layout.members) {
        // Inflated again instead of reusing the first reference's result, so this time covers both
        // the inflating and the writing.
        const qint64 size = inflate(m);
        // The file closes at the end of each turn, so flushing its buffer falls within the
        // measured time.
        QFile f(written + m.relative);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(expanded.constData(), size);
      }
    });
    const double unpack = Seconds([&] {
      benchmark::DoNotOptimize(polling::UnpackFolder(unpacked, Data().pack, polling::PackMemberExpand));
    });
    unpackSum += unpack;
    state.SetIterationTime(unpack);
  }
  // Only this ratio is held to the bar; the one over inflating in memory is just reported.
  const double overWrite = unpackSum / writeSum;
  state.counters["inflate_s"] = memSum / double(state.iterations());
  state.counters["inflate_write_s"] = writeSum / double(state.iterations());
  state.counters["unpack_over_inflate"] = unpackSum / memSum;
  state.counters["unpack_over_inflate_write"] = overWrite;
  bench::Bar(state, overWrite, kUnpackBar);
}

BENCHMARK(BM_PackOverZlibInMemory)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackOverInflate)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
