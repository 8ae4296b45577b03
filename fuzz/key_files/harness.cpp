// The files of the serial memory key DRN-1-16 under Current\: the zone-state file and the
// four block files, read back as the key window and the zone load read them. Input: the
// zone to load, a word with the length of the zone-state file and its bytes, then records
// of the block files: a byte (file 0..3), a word (record number) and 64 bytes; the rest
// of each block file is zero bytes.
#include <array>

#include "archives/classic/archive_state.h"
#include "archives/keys/drn_files.h"
#include "archives/keys/drn_zone_load.h"
#include "params/model_profile.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<archives::ArchiveState, params::ModelProfile> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const int zone = in.Byte() % 16;
  fc.Write(ctx.Path(archives::DrnStatName()), in.Take(in.Word()));
  std::array<QByteArray, 4> blocks;
  while (!in.AtEnd()) {
    QByteArray& file = blocks[in.Byte() % 4];
    const qsizetype at = qsizetype(in.Word() % (16 * 512)) * archives::kDrnRec;
    const QByteArray rec = in.Take(archives::kDrnRec);
    if (at + rec.size() > file.size()) file.resize(at + rec.size(), '\0');
    file.replace(at, rec.size(), rec);
  }
  for (int k = 0; k < 4; ++k)
    if (!blocks[k].isEmpty()) fc.Write(ctx.Path(archives::DrnFileName(k)), blocks[k]);
  archives::LoadDrnStat(ctx);
  archives::DrnStoredRange(ctx);
  archives::LoadDrnZone(ctx, zone);
  return 0;
}
