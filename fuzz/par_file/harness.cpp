// The corrector's parameter file Param\p_<id>.000, as an older program, another installation
// or a pack leaves it: read into the parameters window (headers, version, archive presence,
// parameter and coefficient tables) and shown there. The input holds the file's records as the
// reader takes them: each its length byte L and the min(L, 199) bytes of its text, the record's
// blanks after them left out. Each becomes a record of 200 bytes, blanks after the text as the
// program writes it; a record cut short by the end of the input stays short, so that the file
// ends in a part of a record. Up to kRecords records, more than a parameter file holds.
#include "database/param_file.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "support/fuzz_context.h"

namespace {

constexpr int kRecords = 256;

// The file's bytes in a buffer kept from input to input, which keeps its memory.
const QByteArray& ParFile(const uint8_t* data, size_t size) {
  static QByteArray file;
  file.resize(0);
  size_t at = 0;
  for (int n = 0; n < kRecords && at < size; ++n) {
    const quint8 length = data[at++];
    const size_t want = std::min<size_t>(length, database::kParRecText);
    const size_t got = std::min(want, size - at);
    file.append(char(length)).append(reinterpret_cast<const char*>(data + at), qsizetype(got));
    at += got;
    if (got < want) break;
    file.append(qsizetype(database::kParRecText - got), ' ');
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Round<params::ParamState, params::ModelProfile, params::CorrectRecord> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const QString stem = QStringLiteral("004711");
  static const QString path = database::ParFilePath(ctx, stem);  // the program folder stays
  static const bool kept = (fc.KeepFolders({QStringLiteral("Param")}), true);
  Q_UNUSED(kept);
  fc.Write(path, ParFile(data, size));
  database::RdParFile(ctx, stem);
  return 0;
}
