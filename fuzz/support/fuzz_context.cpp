#include "fuzz_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/core_registration.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "shell/delay_ms.h"

namespace fuzzsupport {

namespace {

// A record addressed by a name it lacks aborts; everything else the program says is
// dropped, so that the fuzzer's output stays its own.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool controls = context.category && std::strcmp(context.category, "tavo.controls") == 0;
  if (!controls && type != QtFatalMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(text));
  std::abort();
}

const QString& Home() {
  // In memory where the system offers it: every input empties and fills the folder.
  static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/tavo-fuzz-XXXXXX")
                                                                              : QDir::tempPath() + "/tavo-fuzz-XXXXXX");
  if (!dir.isValid()) {
    std::fprintf(stderr, "no temporary folder for the program folder: %s\n", qPrintable(dir.errorString()));
    std::abort();
  }
  // The user's settings of Qt and of the program stay inside the folder too.
  static const bool config = qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
  static int argc = 1;
  static char name[] = "tavo-fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  static const QString home = dir.path() + QStringLiteral("/home");
  static const QtMessageHandler installed = qInstallMessageHandler(OnMessage);
  static const bool instant = (shell::SetWaitsInstant(true), true);
  Q_UNUSED(instant);
  Q_UNUSED(config);
  Q_UNUSED(app);
  Q_UNUSED(installed);
  return home;
}

// The fixed clock of the fuzzers: an action deferred without delay runs at the next Flush,
// one with a delay never (no input lasts long enough to see it, and none may see another's).
class FuzzClock : public shell::FixedClock {
 public:
  using FixedClock::FixedClock;
  void CallAfter(int ms, const QObject* owner, std::function<void()> action) override {
    if (ms <= 0) FixedClock::CallAfter(0, owner, std::move(action));
  }
};

}  // namespace

FuzzContext::FuzzContext() {
  const QString home = Home();
  QDir(home).removeRecursively();
  QDir().mkpath(home);
  ctx_ = std::make_unique<shell::AppContext>(shell::ProgPaths(home));
  shell::AppContext& c = *ctx_;
  c.SetClock(std::make_unique<FuzzClock>(QDateTime(QDate(2025, 1, 15), QTime(12, 0))));
  app::RegisterCoreSubsystems(c);
  c.Part<devlink::Handlers>().DelayMs = [](int) {};
  QuietLink();
  auto extended = std::make_unique<platform::InProcessSerial>();
  port_ = extended.get();
  c.Part<devlink::SerialFacade>().SetComponents(std::make_unique<platform::InProcessSerial>(), std::move(extended));
  devlink::OpenPortCor(c, false);
}

FuzzContext::~FuzzContext() = default;

FuzzContext& FuzzContext::Next() {
  static FuzzContext* shared = new FuzzContext();  // lives as long as the process
  shared->Clear();
  return *shared;
}

void FuzzContext::QuietLink() {
  auto& L = ctx_->Part<devlink::ClassicLink>();
  L.Timer1.SetManual(true);
  L.Timer3.SetManual(true);
  L.chInitPort = false;
  L.WaitWrMs = 0;
  ctx_->Part<devlink::NewSender>().tRSV_ToutC.SetManual(true);
}

void FuzzContext::RenewLink() {
  Renew<devlink::ClassicLink>();
  Renew<devlink::NewLink>();
  Renew<devlink::NewSender>();
  QuietLink();
  devlink::OpenPortCor(*ctx_, false);
}

void FuzzContext::Clear() {
  shell::AppContext& c = *ctx_;
  // Through the system's calls rather than QDir, whose walk costs more than most readers; a
  // link is removed, not what it points to.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(QFile::encodeName(c.Paths().DirProg()).toStdString(), error))
    std::filesystem::remove_all(entry.path(), error);
  c.shell = shell::State();
  c.SetUi(std::make_unique<shell::RecordingUiPort>());
  static_cast<shell::FixedClock&>(c.clock()).Set(QDateTime(QDate(2025, 1, 15), QTime(12, 0)));
  Flush();
}

void FuzzContext::Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

void FuzzContext::Flush() { QCoreApplication::sendPostedEvents(); }

}  // namespace fuzzsupport
