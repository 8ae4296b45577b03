#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "database/field_access.h"
#include "database/kinds.h"
#include "database/param_file.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "database/walk_rows.h"
#include "dbreports/dbreports_register.h"
#include "dbreports/group/gr_report.h"
#include "dbreports/group/gr_totals.h"
#include "dbreports/group/sel_period.h"
#include "dbreports/group/select_flow.h"
#include "dbreports/group/select_record.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/statistics/put_set_file.h"
#include "hourly_table_home.h"
#include "params/correct_record.h"
#include "polling/console_hooks.h"
#include "polling/packs/group_packs.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "shell/form_modes.h"
#include "shell/report_file.h"
#include "shell/text_lines.h"
#include "turns.h"

namespace {

namespace kind = database::kind;
using R = reports::PrintKuRecord;

constexpr int kCorrectors = 10;
constexpr int kYearOfHours = 8760;
constexpr int kFields = 53;
constexpr int kHourStamp = 18;
constexpr double kMonthBar = 4.0;  // collection and table at most this many times the load
constexpr double kYearBar = 13.0;  // the year's collection and table within this many months
const QList<int> kCollectFields = {7, 8, 9, 10, 11, 12, 17, 19, 20};  // what the collection reads of a row
const QDateTime kFirst(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC);

QString Ident(int k) { return QStringLiteral("t%1").arg(k, 6, 10, QChar(u'0')); }

// Fields 2..53 of hourly row r of corrector k as the table stores them.
QStringList HourRow(int k, int r) {
  const QDateTime t = kFirst.addSecs(3600LL * r);
  const QString stamp = t.toString("yyyy-MM-dd HH:mm:ss");
  QStringList f{Ident(k),
                Ident(k).mid(1),
                QStringLiteral(u"ТАВО-1.01"),
                stamp,
                QString::number(r + 1),
                t.toString("yyyy-MM-dd"),
                t.toString("HH:mm:ss")};
  for (int i = 9; i <= 16; ++i) f << QString::number(k + r * 0.125 + i * 0.01, 'f', 3);
  f << (r % 50 == 0 ? QStringLiteral(u"0И0") : QStringLiteral("000")) << stamp << "12.5"
    << "10.25";
  while (f.size() < kFields - 1) f << "0";
  return f;
}

struct Span {
  const char *from, *to;
  int hours;
};
const Span kMonth{"01.03.2023", "31.03.2023", 744};
const Span kQuarter{"01.01.2023", "31.03.2023", 2160};
const Span kYear{"01.01.2023", "31.12.2023", kYearOfHours};

// A program folder with a group of ten registered correctors, their parameter files and
// hourly tables of the year 2023 (SQLite files through Qt SQL, written once), and the report
// window on a group statistics report of the hourly archive.
struct Bench {
  Bench() : ctx(shell::ProgPaths(dir.path())) {
    written = true;
    ctx.Part<params::CorrectRecord>().SetText(params::StaticText2, QStringLiteral("MESK-1.01  V47a 2264"));
    for (int k = 1; k <= kCorrectors; ++k) {
      QList<QStringList> rows;
      for (int r = 0; r < kYearOfHours; ++r) rows << HourRow(k, r);
      written = written && WriteHourlyTable(ctx, Ident(k), rows, kFields) && Register(k) &&
                database::WrParFile(ctx, Ident(k));
      paths << HourlyTablePath(ctx, Ident(k));
    }
    dbreports::RegisterDbReports(ctx);
    ctx.Part<polling::ConsoleHooks>().GrFileOfName = [this](const QString& n) { return polling::GrFileOfName(ctx, n); };
    QStringList group = {QStringLiteral(u"0*Юг")};
    for (int k = 1; k <= kCorrectors; ++k) group << "3*1*" + QString(20, u'x') + Ident(k).rightJustified(10);
    written = written && shell::WriteTextLines(ctx.Path("Group\\g1"), group) &&
              shell::WriteTextLines(ctx.Path("Group\\name_G.000"), {QStringLiteral(u"1/g1/Юг/")});
    ctx.Part<dbreports::StatSelection>().PutSetStr = QStringLiteral("011111100000111110");
    ctx.Part<shell::FormModes>().ModeSelectBD = 1;
    R& rec = ctx.Part<R>();
    for (R::Id on : {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_SumHour}) rec.SetRadio(on);
    rec.SetText(R::ComboBox_Group, QStringLiteral(u"Юг"));
    rec.SetText(R::TimePickerBeg, "00:00");
    rec.SetText(R::TimePickerEnd, "23:00");
    // The first selection of a table gives it the index on its time stamp; both sides of the
    // comparison then find it there.
    written = written && Load(kYear) > 0;
  }
  bool Register(int k) {
    database::TableSet& ts = database::Tables(ctx);
    database::OpenTabMesk(ctx);
    database::KindTables& m = ts.Of(kind::Mesk);
    if (!m.T.Open()) return false;
    m.T.Insert();
    m.T.SetValue(2, Ident(k));
    const bool ok = m.T.Post();
    ts.CloseTabBD(kind::Mesk);
    return ok;
  }
  // The window's start, its collection and the group table into a fresh report file: its
  // nanoseconds, -1 when a slot or a corrector was missed.
  qint64 CollectAndTable(const Span& s) {
    R& rec = ctx.Part<R>();
    rec.SetText(R::DatePickerBeg, s.from);
    rec.SetText(R::DatePickerEnd, s.to);
    database::Tables(ctx).CloseTabBD(kind::nHour | kind::Mesk);
    if (!dbreports::GetSelPeriod(ctx) || reports::OpenReport(ctx) != 1) return -1;
    auto& sel = ctx.Part<dbreports::SelectBDRecord>();
    sel.Reset();
    QElapsedTimer timer;
    timer.start();
    dbreports::SelectBDShow(ctx);
    dbreports::SelectBDInit(ctx);
    dbreports::SelCollectTick(ctx);
    dbreports::ClearGrTotAll(ctx);
    dbreports::BuildGrReport(ctx);
    const qint64 ns = timer.nsecsElapsed();
    const qint64 size = ctx.shell.RepTextFile->size();
    shell::CloseRepFile(ctx);
    const bool whole = sel.sgSelArc().RowCount() == s.hours + 1 &&
                       sel.sgSelCor().Cell(8, kCorrectors) == QStringLiteral(u"норма") && size > s.hours * 200;
    return whole ? ns : -1;
  }
  // The load alone: the ten selections of the span's rows, reading the fields the collection
  // reads.
  qint64 Load(const Span& s) {
    database::Tables(ctx).CloseTabBD(kind::nHour);
    const QString from = QString::fromLatin1(s.from) + " 00:00", to = QString::fromLatin1(s.to) + " 23:00";
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    for (int k = 1; k <= kCorrectors; ++k) {
      if (!dbreports::SelHourRangeBD(ctx, Ident(k), from, to)) continue;
      database::WalkRows(ctx, kind::nHour, [&] {
        for (int f : kCollectFields) chars += database::GetFieldBD(ctx, 2, f).size();
        ++n;
        return false;
      });
    }
    const qint64 ns = timer.nsecsElapsed();
    return n == s.hours * kCorrectors ? ns : -1;
  }
  // The raw read of the same rows and fields of the ten tables.
  qint64 Raw(const Span& s) {
    const QDateTime from(QDate::fromString(QString::fromLatin1(s.from), "dd.MM.yyyy"), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate::fromString(QString::fromLatin1(s.to), "dd.MM.yyyy"), QTime(23, 0), Qt::UTC);
    qint64 ns = 0;
    for (const QString& path : paths) {
      const qint64 one = RawHourlyTexts(ctx, path, kHourStamp, from, to, kCollectFields, s.hours, chars);
      if (one < 0) return -1;
      ns += one;
    }
    return ns;
  }
  QTemporaryDir dir;
  shell::AppContext ctx;
  QStringList paths;
  bool written = false;
  qint64 chars = 0;
};

// A month (7,440 records, 744 slots), a quarter (21,600 records) and a year (87,600 records,
// 8,760 slots) of ten correctors, each collected and tabled against its load alone through the
// layer and the raw read of the same rows, in turns.
void BM_GroupCollectionAndTable(benchmark::State& state) {
  Bench b;
  if (!b.written) return bench::FailIdle(state, "the group's tables were not written");
  const Span* spans[] = {&kMonth, &kQuarter, &kYear};
  Ways<9> runs;
  for (int i = 0; i < 3; ++i) {
    const Span& s = *spans[i];
    runs[3 * i] = [&b, &s] { return b.CollectAndTable(s); };
    runs[3 * i + 1] = [&b, &s] { return b.Load(s); };
    runs[3 * i + 2] = [&b, &s] { return b.Raw(s); };
  }
  std::array<qint64, 9> ns{};
  if (!RunTurns<9>(state, runs, ns, "a collection or a load did not cover its span")) return;
  const double n = double(state.iterations());
  const char* names[] = {"month", "quarter", "year"};
  for (int i = 0; i < 3; ++i) {
    const std::string name = names[i];
    state.counters[name + "_ms"] = ns[3 * i] / 1e6 / n;
    state.counters[name + "_to_load"] = double(ns[3 * i]) / double(ns[3 * i + 1]);
    state.counters[name + "_to_raw"] = double(ns[3 * i]) / double(ns[3 * i + 2]);
  }
  state.counters["year_to_month"] = double(ns[6]) / double(ns[0]);
  bench::Bar(state, double(ns[0]) / double(ns[1]), kMonthBar);
  bench::Bar(state, double(ns[6]) / double(ns[0]), kYearBar);
}
// Three turns, so that a passing load on the machine weighs little in the sums.
BENCHMARK(BM_GroupCollectionAndTable)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
