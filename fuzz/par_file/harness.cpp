// The corrector's parameter file Param\p_<id>.000, as an older program, another installation
// or a pack leaves it: read into the parameters window (headers, version, archive presence,
// parameter and coefficient tables) and shown there. The input holds the file's records as the
// reader takes them: each its length byte L and the min(L, 199) bytes of its text, the record's
// blanks after them left out. Each becomes a record of 200 bytes, blanks after the text as the
// program writes it; a record cut short by the end of the input stays short, so that the file
// ends in a part of a record. Up to kRecords records, more than a parameter file holds.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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

// The parameter file of every input: one file beside the program folder, open for the whole
// run and rewritten in place, linked into the folder under the file's name. Emptying the
// folder after the input removes the link only, so that the file keeps its memory from input
// to input instead of being made and released again.
class LinkedFile {
 public:
  explicit LinkedFile(const QString& path)
      : path_(QFile::encodeName(path)), fd_(open(path_.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
    if (fd_ < 0) {
      std::perror(path_.constData());
      std::abort();
    }
  }
  // The file holds bytes and shows at `name`, a path in the program folder.
  void Put(const QString& name, const QByteArray& bytes) const {
    for (qsizetype at = 0; at < bytes.size();) {
      const ssize_t n = pwrite(fd_, bytes.constData() + at, size_t(bytes.size() - at), at);
      if (n <= 0) Fail("write");
      at += n;
    }
    if (ftruncate(fd_, bytes.size()) != 0) Fail("truncate");
    if (link(path_.constData(), QFile::encodeName(name).constData()) != 0) Fail("link");
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    std::fprintf(stderr, "the parameter file cannot be put: %s ", what);
    std::perror(path_.constData());
    std::abort();
  }
  QByteArray path_;
  int fd_;
};

// The parameter state made anew at the end of the input, its table slots and coefficient
// entries emptied in place instead: they keep their memory for the next input's values.
class ParamsRound {
 public:
  explicit ParamsRound(params::ParamState& ps) : ps_(ps) {}
  ~ParamsRound() {
    fuzzsupport::FuzzContext::Flush();
    auto table = std::move(ps_.ParamTable);
    auto k300 = std::move(ps_.CoefTabK300);
    auto jlr = std::move(ps_.CoefTabJLR);
    ps_ = params::ParamState();
    Empty(table);
    Empty(k300);
    Empty(jlr);
    ps_.ParamTable = std::move(table);
    ps_.CoefTabK300 = std::move(k300);
    ps_.CoefTabJLR = std::move(jlr);
  }
  ParamsRound(const ParamsRound&) = delete;
  ParamsRound& operator=(const ParamsRound&) = delete;

 private:
  template <size_t N>
  static void Empty(std::array<QByteArray, N>& entries) {
    for (QByteArray& e : entries) e.truncate(0);
  }
  params::ParamState& ps_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Round<params::ModelProfile, params::CorrectRecord> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const ParamsRound params(ctx.Part<params::ParamState>());
  const QString stem = QStringLiteral("004711");
  static const QString path = database::ParFilePath(ctx, stem);  // the program folder stays
  static const bool kept = (fc.KeepFolders({QStringLiteral("Param")}), true);
  Q_UNUSED(kept);
  static const LinkedFile file(QDir(ctx.Path(QString())).filePath(QStringLiteral("../par-file")));
  file.Put(path, ParFile(data, size));
  database::RdParFile(ctx, stem);
  return 0;
}
