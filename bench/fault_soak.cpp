// Soak run of the seeded fault schedules that the archives tests run a few hundred of: many
// more seeds, each a whole read on a virtual clock. Prints how many schedules ran, how they
// ended, and every failing seed with its replay line.
//   fault_soak [--schedules N] [--first SEED]
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "classic_fault_run.h"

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
    std::printf("%s: %d schedules run, %d read everything, %d ended with no answer, %d failed\n", what, run, success,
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
  const QCommandLineOption schedules({QStringLiteral("schedules")}, QStringLiteral("Schedules of each read."),
                                     QStringLiteral("n"), QStringLiteral("10000"));
  const QCommandLineOption first({QStringLiteral("first")}, QStringLiteral("First seed."), QStringLiteral("seed"),
                                 QStringLiteral("1000"));
  p.addOptions({schedules, first});
  p.process(app);
  const int n = p.value(schedules).toInt();
  const quint32 seed0 = p.value(first).toUInt();

  Tally classic;
  for (int i = 0; i < n; ++i) classic.Add(faultruns::ClassicSeed(seed0 + quint32(i)));
  classic.Print("classic read-all");
  return classic.failures.isEmpty() ? 0 : 1;
}
