// The files of the serial memory key DRN-1-16 under Current\: the zone-state file and the
// four block files, read back as the key window and the zone load read them. Input: the
// zone to load, a word with the length of the zone-state file and its bytes, then records
// of the block files: a byte (file 0..3), a word (record number) and 64 bytes; the rest
// of each block file is zero bytes.
#include <QFile>
#include <array>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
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

// The block files' paths, as the system calls take them.
const std::array<QByteArray, 4>& BlockFilePaths(shell::AppContext& ctx) {
  static const std::array<QByteArray, 4> paths = [&ctx] {
    std::array<QByteArray, 4> p;
    for (int k = 0; k < 4; ++k) p[k] = QFile::encodeName(ctx.Path(archives::DrnFileName(k)));
    return p;
  }();
  return paths;
}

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
  fc.Write(statPath, in.TakeRaw(in.Word()));
  // The block files are written sparse: only the records, the zeros between them are holes.
  // The records stay on the input's bytes until they are written.
  struct Record {
    off_t at;
    QByteArray bytes;
  };
  static std::array<std::vector<Record>, 4> records;
  for (std::vector<Record>& r : records) r.clear();
  std::array<off_t, 4> sizes{};
  while (!in.AtEnd()) {
    const int k = in.Byte() % 4;
    const off_t at = off_t(in.Word() % (16 * 512)) * archives::kDrnRec;
    QByteArray rec = in.TakeRaw(archives::kDrnRec);
    sizes[k] = qMax(sizes[k], at + off_t(rec.size()));
    records[k].push_back({at, std::move(rec)});
  }
  for (int k = 0; k < 4; ++k) {
    if (sizes[k] == 0) continue;
    const int fd = open(BlockFilePaths(ctx)[k].constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ftruncate(fd, sizes[k]) != 0) std::abort();
    for (const Record& r : records[k])
      if (pwrite(fd, r.bytes.constData(), size_t(r.bytes.size()), r.at) != r.bytes.size()) std::abort();
    close(fd);
  }
  // As the key window's start-up: the parameter reader in key mode, the zone buttons reset,
  // then the zone states read.
  ctx.Part<params::ParamState>().KeyReadMode = 1;
  archives::ResetDrnZones(ctx);
  archives::LoadDrnStat(ctx);
  archives::LoadDrnZone(ctx, zone);
  return 0;
}
