// The corrector's parameter file Param\p_<id>.000, as an older program, another installation
// or a pack leaves it: read into the parameters window (headers, version, archive presence,
// parameter and coefficient tables) and shown there. The input holds the file's records as the
// reader takes them: each its length byte L and the min(L, 199) bytes of its text, the record's
// blanks after them left out. Each becomes a record of 200 bytes, blanks after the text as the
// program writes it; a record cut short by the end of the input stays short, so that the file
// ends in a part of a record. Up to kRecords records, more than a parameter file holds.
#include <cstring>

#include "database/param_file.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "support/fuzz_context.h"
#include "support/params_round.h"

namespace {

constexpr int kRecords = 256;

// The file's bytes in a buffer kept from input to input, which keeps its memory.
const QByteArray& ParFile(const uint8_t* data, size_t size) {
  static QByteArray file;
  file.resize(qsizetype(std::min<size_t>(size, kRecords)) * database::kParRecSize);
  char* out = file.data();
  size_t at = 0;
  for (int n = 0; n < kRecords && at < size; ++n) {
    const quint8 length = data[at++];
    const size_t want = std::min<size_t>(length, database::kParRecText);
    const size_t got = std::min(want, size - at);
    *out++ = char(length);
    std::memcpy(out, data + at, got);
    out += got;
    at += got;
    if (got < want) break;
    std::memset(out, ' ', database::kParRecText - got);
    out += database::kParRecText - got;
  }
  file.truncate(out - file.constData());
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Round<params::ModelProfile, params::CorrectRecord> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const fuzzsupport::ParamsRound params(ctx.Part<params::ParamState>());
  const QString stem = QStringLiteral("004711");
  static const QString path = database::ParFilePath(ctx, stem);  // the program folder stays
  fc.WriteKept(path, ParFile(data, size));
  database::RdParFile(ctx, stem);
  return 0;
}
