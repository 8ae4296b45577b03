#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "database/field_access.h"
#include "database/table_set.h"
#include "database/walk_rows.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/statistics/put_set_file.h"
#include "dbreports/statistics/stat_builders.h"
#include "dbreports/statistics/stat_table.h"
#include "hourly_table_home.h"
#include "report_corrector_home.h"
#include "reports/print_ku_record.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/report_file.h"
#include "shell/time_texts.h"
#include "turns.h"

namespace {

namespace kind = database::kind;
using R = reports::PrintKuRecord;

constexpr int kYearOfHours = 8760;
constexpr int kFields = 53;
constexpr int kHourSlot = 2;
constexpr int kHourStamp = 18;
constexpr double kBar = 3.0;  // the statistics may take at most this many times the load alone
// The gas days of 2023 begin at the contract hour 10:00.
const QDateTime kFirst(QDate(2023, 1, 1), QTime(10, 0), Qt::UTC);
// What the table reads of a record.
const QList<int> kStatFields = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22};

// Fields 2..53 of hourly record r as the table stores them, with flags and a reference text.
QStringList StatHourRecord(int r) {
  const QDateTime t = kFirst.addSecs(3600LL * r);
  QStringList f = HourRowHead(t, r);
  const QString stamp = f[3];
  for (int i = 9; i <= 16; ++i) f << QString::number(10.0 + (r % 97) * 0.125 + i, 'f', 3);
  f << (r % 5 ? QStringLiteral(u"0И  ") : QStringLiteral(u"00В ")) + QString::number(1000000 + r) << stamp;
  f << "0" << "0" << "0" << (r % 2 ? QStringLiteral(u"МПа") : QStringLiteral(u"кгс/см2"));
  PadHourRow(f, kFields, r * 7);
  return f;
}

const ReportSpan kMonth{R::RadioButton2, "05.03.2023", "05.03.2023", 744};
const ReportSpan kYear{R::RadioButton6, "01.01.2023", "01.01.2024", kYearOfHours};

// A program folder with one corrector's hourly table of 2023, written once; the report window
// on that corrector with all 18 columns, the hour rows printed and a CSV file open that keeps
// its lines.
struct Bench {
  Bench() : ctx(shell::ProgPaths(dir.path())) {
    QList<QStringList> rows;
    for (int r = 0; r < kYearOfHours; ++r) rows << StatHourRecord(r);
    written = WriteHourlyTable(ctx, "t000815", rows, kFields);
    path = HourlyTablePath(ctx, "t000815");
    // The first selections give the hourly table its index and create the daily table the
    // start meter reads, once.
    dbreports::SelHourRangeBD(ctx, "t000815", "01.01.2023", "01.01.2023");
    dbreports::SelDayOfDateBD(ctx, "t000815", "01.01.2023");
    ReportOnCorrector(ctx, QStringLiteral("t000815"));
    ctx.Part<dbreports::StatSelection>().PutSetStr = QString(18, u'1');
    ctx.Part<reports::ReportState>().PrintHourRows = 1;
    auto& csv = ctx.Part<dbreports::ReportCsvHooks>();
    csv.RepCsvOpen = [] { return true; };
    csv.RepCsvTotals = [] { return true; };
    csv.WrCsvLine = [this](const QString& line) { csvLines << line; };
    R& rec = ctx.Part<R>();
    rec.SetRadio(R::RadioButton_SumHour);
    rec.SetText(R::TimePickerBeg, QStringLiteral("10:00"));
    rec.SetText(R::TimePickerEnd, QStringLiteral("09:00"));
  }
  // The header and the table over the span into a fresh report file: nanoseconds, -1 when it
  // did not write a row and a CSV line for each record.
  qint64 Body(const ReportSpan& s) {
    csvLines.clear();
    if (!OpenSpanReport(ctx, s)) return -1;
    QElapsedTimer timer;
    timer.start();
    dbreports::PrStatColHeader(ctx);
    const bool wrote = dbreports::PrStatHourArc(ctx);
    const qint64 ns = timer.nsecsElapsed();
    shell::CloseRepFile(ctx);
    return wrote && csvLines.size() == 1 + s.rows + s.rows / 24 + 1 ? ns : -1;
  }
  // The load alone: one selection of the span's records, reading the fields the table reads.
  qint64 Load(const ReportSpan& s) {
    database::Tables(ctx).CloseTabBD(kind::nHour);
    const QDateTime from = From(s);
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    if (dbreports::SelHourRangeBD(ctx, "t000815", shell::DateTimeToTextHM(from),
                                  shell::DateTimeToTextHM(from.addSecs(3600LL * (s.rows - 1))))) {
      database::WalkRows(ctx, kind::nHour, [&] {
        for (int f : kStatFields) chars += database::GetFieldBD(ctx, kHourSlot, f).size();
        ++n;
        return false;
      });
    }
    const qint64 ns = timer.nsecsElapsed();
    return n == s.rows ? ns : -1;
  }
  // The raw read of the same records and fields.
  qint64 Raw(const ReportSpan& s) {
    return RawHourlyTexts(ctx, path, kHourStamp, From(s), From(s).addSecs(3600LL * (s.rows - 1)), kStatFields, s.rows,
                          chars);
  }
  static QDateTime From(const ReportSpan& s) {
    return s.button == R::RadioButton2 ? QDateTime(QDate(2023, 3, 1), QTime(10, 0), Qt::UTC) : kFirst;
  }
  QTemporaryDir dir;
  shell::AppContext ctx;
  QString path;
  bool written = false;
  QStringList csvLines;
  qint64 chars = 0;
};

// The month (744 records, 31 gas days) and the year as a period (8760 records, 365 gas days),
// each against its load alone through the layer and the raw read of the same records, in turns.
void BM_StatHourArc(benchmark::State& state) {
  const ReportSpan& span = state.range(0) == 0 ? kMonth : kYear;
  Bench b;
  if (!b.written) return bench::FailIdle(state, "the hourly table was not written");
  std::array<qint64, 3> ns{};
  if (!RunTurns<3>(state, {[&] { return b.Body(span); }, [&] { return b.Load(span); }, [&] { return b.Raw(span); }},
                   ns, "a table or a load did not cover its span"))
    return;
  const double ratio = double(ns[0]) / double(ns[1]);
  state.counters["stat_to_load"] = ratio;
  state.counters["stat_to_raw"] = double(ns[0]) / double(ns[2]);
  state.counters["load_to_raw"] = double(ns[1]) / double(ns[2]);
  bench::Bar(state, ratio, kBar);
}
BENCHMARK(BM_StatHourArc)->ArgName("year")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
