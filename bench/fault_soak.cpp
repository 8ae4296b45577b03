// Soak run of the seeded fault schedules that the archives tests run a few hundred of: many
// more seeds, each a whole read on a virtual clock. Prints how many schedules ran, how they
// ended, and every failing seed with its replay line.
//   fault_soak [--schedules N] [--paged-schedules N] [--first SEED]
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "classic_fault_run.h"
#include "paged_fault_run.h"

namespace {

struct Tally {
  int run = 0, success = 0, noAnswer = 0;
  QStringList failures;
  void Add(const faultruns::SeedVerdict& v) {
    ++run;
    success += v.success;
    noAnswer += v.noAnswer;
    if (!v.failure.isEmpty()) failures << v.failure;
  }
  void Print(const char* what) const {
    std::printf("%s: %d schedules run, %d read everything, %d ended because the device did not answer, %d failed\n", what, run, success,
                noAnswer, int(failures.size()));
    for (const QString& f : failures) std::printf("  %s\n", qPrintable(f));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Seeded fault schedules over whole reads"));
  p.addHelpOption();
  const QCommandLineOption schedules({QStringLiteral("schedules")}, QStringLiteral("Schedules of the classic read-all."),
                                     QStringLiteral("n"), QStringLiteral("10000"));
  const QCommandLineOption pagedSchedules({QStringLiteral("paged-schedules")},
                                          QStringLiteral("Schedules of the paged-memory read (each takes longer)."),
                                          QStringLiteral("n"), QStringLiteral("2000"));
  const QCommandLineOption first({QStringLiteral("first")}, QStringLiteral("First seed."), QStringLiteral("seed"),
                                 QStringLiteral("1000"));
  p.addOptions({schedules, pagedSchedules, first});
  p.process(app);
  const quint32 seed0 = p.value(first).toUInt();

  Tally classic, paged;
  for (int i = 0; i < p.value(schedules).toInt(); ++i) classic.Add(faultruns::ClassicSeed(seed0 + quint32(i)));
  classic.Print("classic read-all");
  for (int i = 0; i < p.value(pagedSchedules).toInt(); ++i) paged.Add(faultruns::PagedSeed(seed0 + quint32(i)));
  paged.Print("paged-memory read");
  return classic.failures.isEmpty() && paged.failures.isEmpty() ? 0 : 1;
}
