#pragma once
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <ctime>
#include <functional>

// Runs the event loop until `done` holds or `ms` pass; whether it holds.
inline bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}

// A socat pseudo-terminal pair: one end linked where the program looks for its port
// (Ports/COMn), the other where a peer serves.
class PtyPair {
 public:
  ~PtyPair() {
    socat_.terminate();
    socat_.waitForFinished(3000);
  }
  // True once socat runs and both links exist.
  bool Start(const QString& programSide, const QString& peerSide) {
    QDir().mkpath(QFileInfo(programSide).path());
    socat_.start("socat", {"pty,raw,echo=0,link=" + programSide, "pty,raw,echo=0,link=" + peerSide});
    return socat_.waitForStarted() &&
           WaitFor([&] { return QFileInfo::exists(programSide) && QFileInfo::exists(peerSide); }, 5000);
  }

 private:
  QProcess socat_;
};

// A serving command (a simulator) that ends with its owner.
class ServingProcess : public QProcess {
 public:
  ~ServingProcess() override {
    terminate();
    waitForFinished(3000);
  }
  // True once the command runs and has announced itself on its output.
  bool Serve(const QString& program, const QStringList& args) {
    start(program, args);
    return waitForStarted() && waitForReadyRead(5000);
  }
};

// Processor time the whole process has used, in seconds.
inline double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
