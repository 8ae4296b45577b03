#include "fuzz_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

#include "app/core_registration.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "shell/delay_ms.h"
#include "watch_notes.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// SQLite's process-wide set-up, before the first connection opens: no memory statistics, so
// that an allocation takes no lock and counts nothing.
bool ConfigureSqlite() {
  if (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) != SQLITE_OK) {
    std::fprintf(stderr, "SQLite takes its set-up only before its first use\n");
    std::abort();
  }
  return true;
}

const QString& Home() {
  static const bool sqlite = ConfigureSqlite();
  Q_UNUSED(sqlite);
  // In memory where the system offers it: every input empties and fills the folder.
  static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/tavo-fuzz-XXXXXX")
                                                                              : QDir::tempPath() + "/tavo-fuzz-XXXXXX");
  if (!dir.isValid()) {
    std::fprintf(stderr, "no temporary folder for the program folder: %s\n", qPrintable(dir.errorString()));
    std::abort();
  }
  // The user's settings of Qt and of the program stay inside the folder too.
  static const bool config = qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
  // Qt's own event dispatcher: a wait of the program looks for events in one poll, without
  // glib's rounds over its sources.
  static const bool dispatcher = qputenv("QT_NO_GLIB", "1");
  Q_UNUSED(dispatcher);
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

[[noreturn]] void CannotEmpty(const char* name) {
  std::fprintf(stderr, "the program folder cannot be emptied at %s: %s\n", name, std::strerror(errno));
  std::abort();
}

bool Listed(const QList<QByteArray>& names, const char* name) {
  for (const QByteArray& n : names)
    if (std::strcmp(n.constData(), name) == 0) return true;
  return false;
}

// Whether name is the first part of the relative path file ("name/...").
bool Holds(const char* file, const char* name) {
  const size_t n = std::strlen(name);
  return file && std::strncmp(file, name, n) == 0 && file[n] == '/';
}

// Removes everything the folder open at fd (and not yet read) holds, folders depth first,
// without following a link, and reads it again until a reading finds it empty; what cannot be
// removed aborts, so that no input starts on what another left. The folders named in keep are
// emptied and stay; *kept counts them. The files at the relative paths keepFiles (count of them)
// stay, and so do the folders on their way. Plain system calls without allocation: this runs
// after every input.
constexpr int kMaxKeptFiles = 6;
constexpr int kMaxLeftFiles = 4;
void EmptyFolder(int fd, const QList<QByteArray>& keep = {}, qsizetype* kept = nullptr,
                 const char* const* keepFiles = nullptr, int count = 0) {
  alignas(8) char buffer[4096];
  for (bool removed = true, first = true; removed; first = false) {
    removed = false;
    if (kept) *kept = 0;
    if (!first && lseek(fd, 0, SEEK_SET) != 0) CannotEmpty(".");
    for (;;) {
      const long got = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
      if (got < 0) CannotEmpty(".");
      if (got == 0) break;
      for (long at = 0; at < got;) {
        const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
        at += entry->d_reclen;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
          struct stat st;
          if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) CannotEmpty(name);
          folder = S_ISDIR(st.st_mode);
        }
        bool keptFile = false;
        const char* inside[kMaxKeptFiles + kMaxLeftFiles];  // the kept files below the folder, from it
        int held = 0;
        for (int k = 0; k < count; ++k) {
          if (!folder && std::strcmp(keepFiles[k], name) == 0) keptFile = true;
          if (folder && Holds(keepFiles[k], name)) inside[held++] = keepFiles[k] + std::strlen(name) + 1;
        }
        if (keptFile) continue;
        const bool listed = folder && kept && Listed(keep, name);
        const bool holds = held > 0;
        if (folder) {
          const int sub = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
          if (sub < 0) CannotEmpty(name);
          EmptyFolder(sub, {}, nullptr, inside, held);
          close(sub);
        }
        if (listed) ++*kept;
        if (listed || holds) continue;
        if (unlinkat(fd, name, folder ? AT_REMOVEDIR : 0) != 0) CannotEmpty(name);
        removed = true;
      }
    }
  }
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

// Opens the file of the path for writing, created empty, making the folders below the program
// folder (which exists) that the path names; -1 when it cannot be made.
int CreateFile(QByteArray name) {
  const auto create = [&] { return open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); };
  int fd = create();
  if (fd < 0 && errno == ENOENT) {
    static const QByteArray home = QFile::encodeName(Home()) + '/';
    const qsizetype from = name.startsWith(home) ? home.size() : 1;
    for (qsizetype slash = name.indexOf('/', from); slash > 0; slash = name.indexOf('/', slash + 1)) {
      name[slash] = '\0';
      mkdir(name.constData(), 0777);  // an existing folder stays; a failure shows at the open
      name[slash] = '/';
    }
    fd = create();
  }
  return fd;
}

// Writes n bytes at the offset; false when not all were written.
bool WriteAt(int fd, const char* bytes, qint64 n, qint64 at) {
  for (qint64 done = 0; done < n;) {
    const ssize_t got = pwrite(fd, bytes + done, size_t(n - done), off_t(at + done));
    if (got <= 0) return false;
    done += got;
  }
  return true;
}

}  // namespace

// A kept file: its path, its bytes as last written, and a watch that sees any change made to
// it by another hand, with a queue of notes of its own.
struct FuzzContext::KeptFile {
  QString path;         // as WriteKept takes it
  QByteArray name;      // the full path, for the system calls
  QByteArray relative;  // below the program folder, for Clear
  QByteArray bytes;
  int fd = -1;          // open while the file is kept
  int watch = -1;
  ino_t inode = 0;
  bool written = false;  // by WriteKept since the last Clear
  bool checked = false;  // found intact by the last Clear and not written since
  const int notes = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);  // the watch's, read without waiting
  // A second copy beside the program folder, swapped in by one exchanging rename when its
  // length is nearer an input's: a file whose length swings from input to input then seldom
  // gives its memory back to the system only to take it again at the next input.
  struct Spare {
    QByteArray name;
    QByteArray bytes;
    int fd = -1;
    ino_t inode = 0;
  } spare;

  ~KeptFile() {
    Drop();
    if (notes >= 0) close(notes);
    if (spare.fd >= 0) {
      close(spare.fd);
      unlink(spare.name.constData());
    }
  }
  // Forgets the file: the next write writes it whole.
  void Drop() {
    if (fd >= 0) close(fd);
    if (watch >= 0) inotify_rm_watch(Notes(), watch);
    fd = watch = -1;
  }
  // Takes in the watch's notes: whether they tell of a change to the file since the last call.
  bool Drain() {
    bool changed = false;
    ReadWatchNotes(Notes(), [&](int wd, bool lost) { changed = changed || wd == watch || lost; });
    return changed;
  }
  // Whether the file is as last written: no change seen by the watch since and the same file
  // at the path.
  bool Intact() {
    if (fd < 0) return false;
    struct stat st;
    return !Drain() && stat(name.constData(), &st) == 0 && st.st_ino == inode && st.st_size == bytes.size();
  }
  // Writes the file whole and watches it from then on.
  void WriteWhole(const QByteArray& data) {
    Drop();
    fd = CreateFile(name);
    if (fd < 0) return;
    struct stat st;
    watch = inotify_add_watch(Notes(), name.constData(), IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
    if (watch < 0 || fstat(fd, &st) != 0 || !WriteAt(fd, data.constData(), data.size(), 0)) return Drop();
    inode = st.st_ino;
    bytes.resize(data.size());
    std::memcpy(bytes.data(), data.constData(), size_t(data.size()));
    Drain();  // the notes of these writes
  }
  // Swaps the spare in when its length is nearer the size (made, empty, at the first swing of
  // a quarter of a MiB or more); the file at the path must be intact.
  void TakeNearer(qsizetype size) {
    constexpr qsizetype kSwing = 256 * 1024;
    const qsizetype away = qAbs(bytes.size() - size);
    if (spare.fd < 0) {
      if (away < kSwing || !spare.name.isEmpty()) return;
      // Beside the program folder, on its file system; a name per spare, as several files may
      // be kept.
      static int spares = 0;
      spare.name = QFile::encodeName(Home()) + ".kept" + QByteArray::number(spares++);
      spare.fd = open(spare.name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      struct stat st;
      if (spare.fd >= 0 && fstat(spare.fd, &st) != 0) {
        close(spare.fd);
        spare.fd = -1;
      }
      if (spare.fd < 0) return;  // one copy only
      spare.inode = st.st_ino;
      spare.bytes.clear();
    }
    if (qAbs(spare.bytes.size() - size) >= away) return;
    if (renameat2(AT_FDCWD, spare.name.constData(), AT_FDCWD, name.constData(), RENAME_EXCHANGE) != 0) {
      close(spare.fd);
      spare.fd = -1;  // no exchange on this file system: one copy only
      return;
    }
    std::swap(fd, spare.fd);
    std::swap(inode, spare.inode);
    std::swap(bytes, spare.bytes);
    if (watch >= 0) inotify_rm_watch(Notes(), watch);
    watch = inotify_add_watch(Notes(), name.constData(), IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
    Drain();  // the notes of the exchange
  }
  // Writes the blocks that differ from the bytes as last written and sets the length.
  bool WriteChanges(const QByteArray& data) {
    constexpr qsizetype kBlock = 4096;
    const qsizetype common = qMin(data.size(), bytes.size());
    for (qsizetype at = 0; at < common; at += kBlock) {
      const qsizetype n = qMin(kBlock, common - at);
      if (std::memcmp(data.constData() + at, bytes.constData() + at, size_t(n)) == 0) continue;
      if (!WriteAt(fd, data.constData() + at, n, at)) return false;
      std::memcpy(bytes.data() + at, data.constData() + at, size_t(n));
    }
    if (data.size() > common && !WriteAt(fd, data.constData() + common, data.size() - common, common)) return false;
    if (data.size() < bytes.size() && ftruncate(fd, off_t(data.size())) != 0) return false;
    bytes.resize(data.size());
    std::memcpy(bytes.data() + common, data.constData() + common, size_t(data.size() - common));
    Drain();  // the notes of these writes
    return true;
  }
  int Notes() const { return notes; }
};

FuzzContext::FuzzContext() {
  const QString home = Home();
  QDir(home).removeRecursively();
  QDir().mkpath(home);
  home_ = QFile::encodeName(home);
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
  if (!shared->clear_) shared->Clear();
  shared->clear_ = false;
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
  const int home = open(home_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (home < 0) CannotEmpty(home_.constData());
  qsizetype kept = 0;
  std::erase_if(keptFiles_, [](const std::unique_ptr<KeptFile>& file) { return !file->written; });
  const char* keepFiles[kMaxKeptFiles + kMaxLeftFiles];
  int count = 0;
  for (const std::unique_ptr<KeptFile>& file : keptFiles_) {
    file->written = false;
    file->checked = file->Intact();
    // A file changed by another hand goes with the folder; its entry stays, with its memory
    // (no allocation then outlives the next input that writes it whole).
    if (!file->checked) {
      file->Drop();
      continue;
    }
    keepFiles[count++] = file->relative.constData();
  }
  for (const QByteArray& name : std::as_const(leftFiles_)) keepFiles[count++] = name.constData();
  EmptyFolder(home, kept_, &kept, keepFiles, count);
  leftFiles_.clear();
  if (kept < kept_.size())
    for (const QByteArray& name : std::as_const(kept_)) mkdirat(home, name.constData(), 0777);
  close(home);
  c.shell = shell::State();
  c.SetUi(std::make_unique<shell::RecordingUiPort>());
  static const QDateTime start(QDate(2025, 1, 15), QTime(12, 0));  // once: a local time asks the time zone
  static_cast<shell::FixedClock&>(c.clock()).Set(start);
  Flush();
  clear_ = true;
}

void FuzzContext::KeepFolders(const QStringList& names) {
  for (const QString& name : names) {
    const QByteArray folder = QFile::encodeName(name);
    if (kept_.contains(folder)) continue;
    kept_ << folder;
    mkdir((home_ + '/' + folder).constData(), 0777);
  }
}

void FuzzContext::WriteKept(const QString& path, const QByteArray& bytes) {
  // A path kept already is found by its text, without converting it again.
  auto file = std::find_if(keptFiles_.begin(), keptFiles_.end(),
                           [&path](const std::unique_ptr<KeptFile>& f) { return f->path == path; });
  if (file == keptFiles_.end()) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray home = home_ + '/';
    if (!name.startsWith(home) || name.contains("/../") || name.contains("//")) return Write(path, bytes);
    if (keptFiles_.size() == std::size_t(kMaxKeptFiles)) return Write(path, bytes);
    keptFiles_.push_back(std::make_unique<KeptFile>());
    file = keptFiles_.end() - 1;
    (*file)->path = path;
    (*file)->name = name;
    (*file)->relative = name.mid(home.size());
  }
  KeptFile& kept = **file;
  kept.written = true;
  // Seen at its path by the Clear before the input: what changed it since (the harness runs no
  // program code before it writes its kept files) shows in the watch's notes.
  const bool intact = kept.checked ? kept.fd >= 0 && !kept.Drain() : kept.Intact();
  kept.checked = false;
  if (!intact) return kept.WriteWhole(bytes);
  kept.TakeNearer(bytes.size());
  if (kept.watch < 0 || !kept.WriteChanges(bytes)) kept.WriteWhole(bytes);
}

void FuzzContext::LeaveFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const QByteArray home = home_ + '/';
  if (!name.startsWith(home) || name.contains("/../") || name.contains("//") || leftFiles_.size() == kMaxLeftFiles)
    qFatal("the file %s cannot be left to the harness", name.constData());
  leftFiles_ << name.mid(home.size());
}

void FuzzContext::Write(const QString& path, const QByteArray& bytes) {
  const int fd = CreateFile(QFile::encodeName(path));
  if (fd < 0) return;
  WriteAt(fd, bytes.constData(), bytes.size(), 0);
  close(fd);
}

void FuzzContext::Flush() { QCoreApplication::sendPostedEvents(); }

}  // namespace fuzzsupport
