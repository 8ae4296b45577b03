// The files of the serial memory key DRN-1-16 under Current\: the zone-state file and the
// four block files, read back as the key window and the zone load read them. Input: the
// zone to load, a word with the length of the zone-state file and its bytes, then records
// of the block files: a byte (file 0..3), a word (record number) and 64 bytes; the rest
// of each block file is zero bytes.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "archives/classic/archive_state.h"
#include "archives/keys/drn_files.h"
#include "archives/keys/drn_reader.h"
#include "archives/keys/drn_zone_load.h"
#include "archives/keys/key_state.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"
#include "support/params_round.h"

namespace {

// What a zone load leaves in the key state goes back to the start at the end of the input, so
// that the next input starts where the first did and what this one made is freed within it.
struct DrnReadingReset {
  archives::KeyState& k;
  ~DrnReadingReset() {
    archives::DrnState& d = k.drn;
    d.view = archives::DrnView();
    d.DrnZoneState.fill(0);
    d.Drn8Zones = 0;
    d.DrnZone = 0;
    d.DrnZoneNumber = 0;
    d.DrnZoneText = QString();
    d.DrnInBlock = 0;
    d.DrnFilesFirstZone = 0;
    k.KeyBlockNo = 0;
    k.KeyStop = 0;
    k.lpt.LptAddr = 0;
  }
};

// The four block files, each kept in a folder beside the program folder from input to input
// and linked into the Current folder for an input that gives it records (Clear removes the
// link only). A file is written where it differs from the last input's: the places of that
// input's records zeroed again, the length set, the records written as they come; the files
// stay sparse, as the zeros between the records are holes. A watch tells of a change made
// through a link, and a look before the link of a change of mode: such a file is emptied and
// written whole from the input's records.
class BlockFiles {
 public:
  struct Record {
    off_t at;
    QByteArray bytes;  // on the input's own storage
  };
  BlockFiles(shell::AppContext& ctx, const QString& folder)
      : folder_(QFile::encodeName(folder)), notes_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (notes_ < 0 || (mkdir(folder_.constData(), 0777) != 0 && errno != EEXIST))
      qFatal("no folder for the block files");
    for (int k = 0; k < 4; ++k) {
      File& f = files_[k];
      f.name = folder_ + "/DRN_" + QByteArray::number(k);
      f.target = QFile::encodeName(ctx.Path(archives::DrnFileName(k)));
      f.fd = open(f.name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, kMode);
      const uint32_t changes = IN_MODIFY | IN_DELETE_SELF | IN_MOVE_SELF;
      f.watch = f.fd >= 0 ? inotify_add_watch(notes_, f.name.constData(), changes) : -1;
      if (f.watch < 0 || fchmod(f.fd, kMode) != 0) qFatal("the block file %s cannot be made", f.name.constData());
    }
  }
  BlockFiles(const BlockFiles&) = delete;
  BlockFiles& operator=(const BlockFiles&) = delete;

  // The records of file k for this input (the last one may be short).
  std::vector<Record>& Records(int k) { return files_[k].records; }
  // Writes each file that has records and links it into the program folder; the others are
  // left out of it. The records are dropped after.
  void Link() {
    Changes();
    std::array<bool, 4> written{};
    for (int k = 0; k < 4; ++k) {
      File& f = files_[k];
      if (f.records.empty()) continue;
      struct stat st;
      if (f.changed || fstat(f.fd, &st) != 0 || (st.st_mode & 07777) != kMode) Empty(f);
      if (!Write(f) || link(f.name.constData(), f.target.constData()) != 0)
        qFatal("the block file %s cannot be written and linked", f.name.constData());
      std::swap(f.placed, f.records);
      f.records.clear();
      written[k] = true;
    }
    Changes();  // the notes of these writes
    for (int k = 0; k < 4; ++k)
      if (written[k]) files_[k].changed = false;
  }

 private:
  static constexpr mode_t kMode = 0644;
  struct File {
    QByteArray name, target;
    int fd = -1, watch = -1;
    bool changed = false;
    off_t size = 0;
    std::vector<Record> records;  // this input's
    std::vector<Record> placed;   // in the file (their bytes no longer read)
  };
  // Takes in the watch's notes.
  void Changes() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(notes_, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += ssize_t(sizeof(inotify_event) + event->len);
        for (File& f : files_) f.changed = f.changed || f.watch == event->wd || (event->mask & IN_Q_OVERFLOW);
      }
  }
  // Emptied: nothing placed, the mode as made.
  void Empty(File& f) {
    if (ftruncate(f.fd, 0) != 0 || fchmod(f.fd, kMode) != 0)
      qFatal("the block file %s cannot be emptied", f.name.constData());
    f.size = 0;
    f.placed.clear();
  }
  // The last records' places zeroed where a whole record of this input does not cover them,
  // the length set, the records written in their order.
  static bool Write(File& f) {
    off_t size = 0;
    for (const Record& r : f.records) size = qMax(size, r.at + off_t(r.bytes.size()));
    if (size != f.size && ftruncate(f.fd, size) != 0) return false;
    f.size = size;
    static const char zeros[archives::kDrnRec] = {};
    for (const Record& old : f.placed) {
      if (old.at >= size) continue;
      const bool covered = std::any_of(f.records.begin(), f.records.end(), [&old](const Record& r) {
        return r.at == old.at && r.bytes.size() == archives::kDrnRec;
      });
      const size_t n = size_t(qMin<off_t>(archives::kDrnRec, size - old.at));
      if (!covered && pwrite(f.fd, zeros, n, old.at) != ssize_t(n)) return false;
    }
    for (Record& r : f.records) {
      if (pwrite(f.fd, r.bytes.constData(), size_t(r.bytes.size()), r.at) != r.bytes.size()) return false;
      r.bytes = QByteArray();  // the place is what stays
    }
    return true;
  }

  QByteArray folder_;
  int notes_;
  std::array<File, 4> files_;
};

// The form as the zone load's reset leaves it, made once before the first input keeps the
// record: each input's reset then finds it in place, and only what the reading showed is put
// back. What the reset sets besides the form goes back to its first state.
bool ResetFormOnce() {
  fuzzsupport::FuzzContext& fc = fuzzsupport::FuzzContext::Next();
  fc.ctx().Part<params::CorrectRecord>().ResetCorForm();
  fc.RenewLink();
  fc.Renew<archives::ArchiveState>();
  fc.Renew<params::ModelProfile>();
  fc.Renew<params::ParamState>();
  fc.Clear();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool formReset = ResetFormOnce();
  Q_UNUSED(formReset);
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<archives::ArchiveState, params::ModelProfile, params::CorrectRecord> round(true);
  const fuzzsupport::ParamsRound params(round.ctx().Part<params::ParamState>());
  const DrnReadingReset reset{round.ctx().Part<archives::KeyState>()};
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  static const bool folders = (fc.KeepFolders({QStringLiteral("Current")}), true);
  Q_UNUSED(folders);
  static const QString statPath = ctx.Path(archives::DrnStatName());
  const int zone = in.Byte() % 16;
  fc.WriteKept(statPath, in.TakeRaw(in.Word()));
  static BlockFiles blocks(ctx, QDir(ctx.Path(QString())).filePath(QStringLiteral("../key-files")));
  while (!in.AtEnd()) {
    const int k = in.Byte() % 4;
    const off_t at = off_t(in.Word() % (16 * 512)) * archives::kDrnRec;
    blocks.Records(k).push_back({at, in.TakeRaw(archives::kDrnRec)});
  }
  blocks.Link();
  // As the key window's start-up: the parameter reader in key mode, the zone buttons reset,
  // then the zone states read.
  ctx.Part<params::ParamState>().KeyReadMode = 1;
  archives::ResetDrnZones(ctx);
  archives::LoadDrnStat(ctx);
  archives::LoadDrnZone(ctx, zone);
  return 0;
}
