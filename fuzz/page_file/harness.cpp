// The page-file loaders of the paged-memory line (identification and parameters, the list
// summary, every archive). The file starts with the pages before the archives of a sample
// simulated corrector (support/sample_paged.h); the input lays pages over it and after it,
// and a page that the file then lacks between them is the no-information page of a created
// file: a flag byte (bit 0: cut the file to the length of the next word times 64 bytes), then
// per page a flag byte (bit 0: sealed with the device's CRC, as the program stores a page it
// read), a page number word and up to 526 data bytes. The file ends after the last page laid,
// so that an input is as long as the pages it reaches.
#include <cstring>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/arc_page_decode.h"
#include "archives/paged/page528.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_loaders.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/reply_decode.h"
#include "archives/paged/rs_newc_record.h"
#include "link/crc16.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "shell/menu_corr_record.h"
#include "shell/settings_record.h"
#include "sim/archive_images.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"
#include "support/sample_paged.h"
#include "support/start_state.h"

namespace {

const QString kStem = QString::number(fuzzsupport::kSampleSerial).rightJustified(6, '0');

const QByteArray& BaseImage() {
  static const QByteArray image = sim::PageFileImage(fuzzsupport::SamplePagedCorrector())
                                      .left(archives::PageOffset(archives::ArcAreaCell(1, archives::kAreaFirstPage)));
  return image;
}

// Every page of a created file: no information.
const QByteArray& NoInfoImage() {
  static const QByteArray image = [] {
    QByteArray all;
    for (int n = 0; n < archives::kPageCount; ++n) all += archives::MakeNoInfoPage(quint16(n));
    return all;
  }();
  return image;
}

// The buffer the file of an input is built in, kept from input to input so that a big file
// costs no fresh memory.
QByteArray& FileBuffer() {
  static QByteArray file = [] {
    QByteArray buffer;
    buffer.reserve(archives::kPageFileSize);
    return buffer;
  }();
  return file;
}

// Extends the file to the byte position at (a page start): a cut page with zero bytes, then
// no-information pages.
void FillTo(QByteArray& file, qint64 at) {
  if (file.size() >= at) return;
  const qint64 whole = archives::PageOffset(int((file.size() + archives::kPageSize - 1) / archives::kPageSize));
  file.resize(whole, '\0');
  file += QByteArrayView(NoInfoImage()).sliced(whole, at - whole);
}

// Lays the bytes over the file at the page start at; sealed, as SealDevicePage makes the page:
// padded with zero bytes to the data size and closed with the device's CRC.
void LayPage(QByteArray& file, qint64 at, const QByteArray& bytes, bool sealed) {
  FillTo(file, at);
  const qint64 size = sealed ? archives::kPageSize : bytes.size();
  if (at + size > file.size()) file.resize(at + size, '\0');
  char* page = file.data() + at;
  std::memcpy(page, bytes.constData(), size_t(bytes.size()));
  if (!sealed) return;
  std::memset(page + bytes.size(), 0, size_t(archives::kPageDataSize - bytes.size()));
  const quint16 crc = quint16(~devlink::CalcCrc16(QByteArray::fromRawData(page, archives::kPageDataSize)));
  page[archives::kPageDataSize] = char(crc & 0xFF);
  page[archives::kPageDataSize + 1] = char(crc >> 8);
}

// The page-file state made anew but for its file object, which keeps its memory for the
// next input's file.
void RenewPageFileState(shell::AppContext& ctx) {
  auto& st = ctx.Part<archives::PageFileState>();
  std::unique_ptr<archives::MirroredFile> file = std::move(st.PageFile);
  st = archives::PageFileState();
  st.PageFile = std::move(file);
}

// The plain state objects the loaders fill, put back after every input as they were before
// the first (the Round puts back the window records). The parameter table, which the loaders
// empty before they read, is emptied in place instead: its slots keep their memory for the next
// input's values.
struct Filled {
  explicit Filled(shell::AppContext& ctx)
      : table(ctx.Part<params::ParamState>().ParamTable), params(ctx), profile(ctx), reply(ctx) {}
  void Restore() {
    auto kept = std::move(table);
    params.Restore();
    for (QByteArray& slot : kept) slot.truncate(0);
    table = std::move(kept);
    profile.Restore();
    reply.Restore();
  }
  std::array<QByteArray, params::kParamSlots>& table;
  fuzzsupport::StartPart<params::ParamState> params;
  fuzzsupport::StartPart<params::ModelProfile> profile;
  fuzzsupport::StartPart<archives::ReplyState> reply;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<archives::PagedState, archives::ArcRecState, params::CorrectRecord, archives::RsNewCRecord,
                     shell::SettingsRecord, shell::MenuCorrRecord>
      round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  static Filled& filled = *new Filled(ctx);  // lives as long as the process
  QByteArray& file = FileBuffer();
  file.resize(BaseImage().size());
  std::memcpy(file.data(), BaseImage().constData(), size_t(file.size()));
  const quint8 flags = in.Byte();
  if (flags & 1) file.truncate(qsizetype(in.Word()) * 64);
  while (!in.AtEnd()) {
    const bool sealed = in.Byte() & 1;
    const qint64 at = archives::PageOffset(in.Word() % archives::kPageCount);
    LayPage(file, at, in.TakeRaw(archives::kPageDataSize), sealed);
  }
  const QString path = archives::PageFilePath(ctx, kStem);
  fc.WriteKept(path, file);

  archives::LoadPrbIdentLoop(ctx, kStem);
  auto& st = ctx.Part<archives::PageFileState>();
  st.FileStep = 0;
  st.FileStepDone = 0;
  for (int step = 0; step < 16 && !st.FileStepDone; ++step) archives::LoadListStep(ctx, path);
  archives::ClosePageFile(ctx);
  if (archives::OpenPageFile(ctx, path)) archives::LoadArchivesLoop(ctx);
  archives::ClosePageFile(ctx);
  RenewPageFileState(ctx);
  filled.Restore();
  return 0;
}
