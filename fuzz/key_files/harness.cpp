// The files of the serial memory key DRN-1-16 under Current\: the zone-state file and the
// four block files, read back as the key window and the zone load read them. Input: the
// zone to load, a word with the length of the zone-state file and its bytes, then records
// of the block files: a byte (file 0..3), a word (record number) and 64 bytes; the rest
// of each block file is zero bytes.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>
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
#include "support/watch_notes.h"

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
// and linked into the Current folder while the inputs give it records: the link stays from one
// such input to the next (the context's Clear leaves it to the harness) and goes with the first
// input that gives the file none. A file is written only where it differs from the last input's:
// the length set, then each record place of either input whose bytes changed; the files stay
// sparse, as the zeros between the records are holes. A watch tells of a change made to a file
// or its link by another hand (written, cut, its mode changed, the link removed or replaced):
// such a file is emptied, written whole and linked again.
class BlockFiles {
 public:
  BlockFiles(shell::AppContext& ctx, const QString& folder)
      : folder_(QFile::encodeName(folder)), notes_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (notes_ < 0 || (mkdir(folder_.constData(), 0777) != 0 && errno != EEXIST))
      qFatal("no folder for the block files");
    for (int k = 0; k < 4; ++k) {
      File& f = files_[k];
      f.name = folder_ + "/DRN_" + QByteArray::number(k);
      f.path = ctx.Path(archives::DrnFileName(k));
      f.target = QFile::encodeName(f.path);
      f.fd = open(f.name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, kMode);
      const uint32_t changes = IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
      f.watch = f.fd >= 0 ? inotify_add_watch(notes_, f.name.constData(), changes) : -1;
      if (f.watch < 0 || fchmod(f.fd, kMode) != 0) qFatal("the block file %s cannot be made", f.name.constData());
    }
  }
  BlockFiles(const BlockFiles&) = delete;
  BlockFiles& operator=(const BlockFiles&) = delete;

  // A record of this input for file k, at a record place: a later one at the same place
  // writes over it (the last may be short).
  void Put(int k, off_t at, QByteArrayView bytes) {
    File& f = files_[k];
    auto place = std::find_if(f.next.begin(), f.next.end(), [at](const Place& p) { return p.at == at; });
    if (place == f.next.end()) place = f.next.insert(f.next.end(), Place{at, {}});
    if (!bytes.isEmpty()) std::memcpy(place->bytes.data(), bytes.data(), size_t(bytes.size()));
    f.nextSize = std::max(f.nextSize, at + off_t(bytes.size()));
  }
  // Writes each file that the records give a length, links it into the program folder and
  // leaves the link to the harness; the others are left out of it.
  void Link(fuzzsupport::FuzzContext& fc) {
    Changes();
    for (File& f : files_) {
      if (f.changed) {
        Unlink(f);
        Empty(f);
      }
      if (f.nextSize == 0) {
        Unlink(f);
        f.next.clear();
        continue;
      }
      if (!Write(f) || (!f.linked && link(f.name.constData(), f.target.constData()) != 0))
        qFatal("the block file %s cannot be written and linked", f.name.constData());
      f.linked = true;
      fc.LeaveFile(f.path);
    }
    Changes();  // the notes of these writes and links
    for (File& f : files_) f.changed = false;
  }

 private:
  static constexpr mode_t kMode = 0644;
  // A record place and its bytes, zeros past those written.
  struct Place {
    off_t at;
    std::array<char, archives::kDrnRec> bytes;
  };
  struct File {
    QByteArray name;  // beside the program folder
    QString path;     // the link's
    QByteArray target;
    int fd = -1, watch = -1;
    bool changed = false;
    bool linked = false;
    off_t size = 0;
    std::vector<Place> placed;  // in the file
    off_t nextSize = 0;
    std::vector<Place> next;
  };
  // Takes in the watch's notes.
  void Changes() {
    fuzzsupport::ReadWatchNotes(notes_, [this](int wd, bool lost) {
      for (File& f : files_) f.changed = f.changed || f.watch == wd || lost;
    });
  }
  // The link removed, or whatever the program put at its path; gone already is as good.
  static void Unlink(File& f) {
    if (!f.linked) return;
    if (unlink(f.target.constData()) != 0 && errno != ENOENT)
      qFatal("the block file %s cannot be removed", f.target.constData());
    f.linked = false;
  }
  // Emptied: nothing placed, the mode as made.
  static void Empty(File& f) {
    if (ftruncate(f.fd, 0) != 0 || fchmod(f.fd, kMode) != 0)
      qFatal("the block file %s cannot be emptied", f.name.constData());
    f.size = 0;
    f.placed.clear();
  }
  // The length set, then the places of this input written where their bytes differ from the
  // file's, and the last input's places that this one leaves out zeroed.
  static bool Write(File& f) {
    if (f.nextSize != f.size && ftruncate(f.fd, f.nextSize) != 0) return false;
    f.size = f.nextSize;
    using Bytes = std::array<char, archives::kDrnRec>;
    static const Bytes zeros{};
    const auto was = [&f](off_t at) -> const Bytes& {
      const auto p = std::find_if(f.placed.begin(), f.placed.end(), [at](const Place& q) { return q.at == at; });
      return p == f.placed.end() ? zeros : p->bytes;
    };
    const auto put = [&f](off_t at, const Bytes& bytes, const Bytes& old) {
      if (at >= f.size) return true;
      const size_t n = size_t(std::min<off_t>(archives::kDrnRec, f.size - at));
      return std::memcmp(bytes.data(), old.data(), n) == 0 || pwrite(f.fd, bytes.data(), n, at) == ssize_t(n);
    };
    for (const Place& p : f.next)
      if (!put(p.at, p.bytes, was(p.at))) return false;
    for (const Place& p : f.placed) {
      const bool kept = std::any_of(f.next.begin(), f.next.end(), [&p](const Place& q) { return q.at == p.at; });
      if (!kept && !put(p.at, zeros, p.bytes)) return false;
    }
    std::swap(f.placed, f.next);
    f.next.clear();
    f.nextSize = 0;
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
    blocks.Put(k, at, in.TakeRaw(archives::kDrnRec));
  }
  blocks.Link(fc);
  // As the key window's start-up: the parameter reader in key mode, the zone buttons reset,
  // then the zone states read.
  ctx.Part<params::ParamState>().KeyReadMode = 1;
  archives::ResetDrnZones(ctx);
  archives::LoadDrnStat(ctx);
  archives::LoadDrnZone(ctx, zone);
  return 0;
}
