// The page-file loaders of the paged-memory line (identification and parameters, the list
// summary, every archive). The file starts with the pages before the archives of a sample
// simulated corrector (support/sample_paged.h); the input lays pages over it and after it,
// and a page that the file then lacks between them is the no-information page of a created
// file: a flag byte (bit 0: cut the file to the length of the next word times 64 bytes), then
// per page a flag byte (bit 0: sealed with the device's CRC, as the program stores a page it
// read), a page number word and up to 526 data bytes. The file ends after the last page laid,
// so that an input is as long as the pages it reaches.
#include <cstring>
#include <vector>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/arc_grid_setup.h"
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

// The pages before the archives.
const int kBasePages = archives::ArcAreaCell(1, archives::kAreaFirstPage);

const QByteArray& BaseImage() {
  static const QByteArray image = sim::PageFileImage(fuzzsupport::SamplePagedCorrector())
                                      .left(archives::PageOffset(kBasePages));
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

// The file of an input, built in a buffer of a whole page file kept from input to input. Past
// its size the buffer holds the base image and then the no-information pages (what the file
// reads as when it is extended), but for the pages the last input changed, which the next
// input puts back: a big file costs no fresh memory and no copy of the pages it left alone.
class FileBuilder {
 public:
  FileBuilder() : clean_(BaseImage() + NoInfoImage().sliced(BaseImage().size())), all_(clean_) {
    all_.detach();
  }

  // The file of the input, valid until the next Build.
  QByteArray Build(fuzzsupport::FuzzInput& in) {
    for (const int n : changed_) std::memcpy(Page(n), clean_.constData() + archives::PageOffset(n), kPage);
    changed_.clear();
    size_ = BaseImage().size();
    const quint8 flags = in.Byte();
    if (flags & 1) size_ = qMin(size_, qint64(in.Word()) * 64);
    while (!in.AtEnd()) {
      const bool sealed = in.Byte() & 1;
      Lay(in.Word() % archives::kPageCount, in.TakeRaw(archives::kPageDataSize), sealed);
    }
    return QByteArray::fromRawData(all_.constData(), size_);
  }

 private:
  static constexpr size_t kPage = size_t(archives::kPageSize);

  char* Page(int n) { return all_.data() + archives::PageOffset(n); }

  // Extends the file to the start of page n: the page it ends in takes zero bytes to its end,
  // the pages after it are no-information pages (those of the base image too).
  void FillTo(int n) {
    const qint64 at = archives::PageOffset(n);
    if (size_ >= at) return;
    const int cut = int(size_ / archives::kPageSize);
    if (size_ > archives::PageOffset(cut)) {
      std::memset(all_.data() + size_, 0, size_t(archives::PageOffset(cut + 1) - size_));
      changed_.push_back(cut);
    }
    for (int p = int((size_ + archives::kPageSize - 1) / archives::kPageSize); p < n && p < kBasePages; ++p) {
      std::memcpy(Page(p), NoInfoImage().constData() + archives::PageOffset(p), kPage);
      changed_.push_back(p);
    }
    size_ = at;
  }

  // Lays the bytes over page n; sealed, as SealDevicePage makes the page: padded with zero
  // bytes to the data size and closed with the device's CRC.
  void Lay(int n, const QByteArray& bytes, bool sealed) {
    FillTo(n);
    char* page = Page(n);
    std::memcpy(page, bytes.constData(), size_t(bytes.size()));
    changed_.push_back(n);
    size_ = qMax(size_, archives::PageOffset(n) + (sealed ? archives::kPageSize : bytes.size()));
    if (!sealed) return;
    std::memset(page + bytes.size(), 0, size_t(archives::kPageDataSize - bytes.size()));
    const quint16 crc = quint16(~devlink::CalcCrc16(QByteArray::fromRawData(page, archives::kPageDataSize)));
    page[archives::kPageDataSize] = char(crc & 0xFF);
    page[archives::kPageDataSize + 1] = char(crc >> 8);
  }

  const QByteArray clean_;  // the base image, then the no-information pages
  QByteArray all_;
  qint64 size_ = 0;
  std::vector<int> changed_;  // the pages that differ from clean_
};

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
// input's values. The reply's field texts stay, each with the bytes it was read from, as the
// program keeps them from one reading to the next: a field of the same bytes takes its text.
struct Filled {
  explicit Filled(shell::AppContext& ctx)
      : table(ctx.Part<params::ParamState>().ParamTable),
        fieldSlots(ctx.Part<archives::ReplyState>().FieldSlots),
        params(ctx),
        profile(ctx),
        reply(ctx) {}
  void Restore() {
    auto kept = std::move(table);
    params.Restore();
    for (QByteArray& slot : kept) slot.truncate(0);
    table = std::move(kept);
    profile.Restore();
    const auto texts = fieldSlots;
    reply.Restore();
    fieldSlots = texts;
  }
  std::array<QByteArray, params::kParamSlots>& table;
  decltype(archives::ReplyState::FieldSlots)& fieldSlots;
  fuzzsupport::StartPart<params::ParamState> params;
  fuzzsupport::StartPart<params::ModelProfile> profile;
  fuzzsupport::StartPart<archives::ReplyState> reply;
};

// The archive grids as their set-up leaves them, made once before the first input keeps the
// window record: each input's set-up then finds their shapes and heads in place, and only what
// the reading changed is put back.
bool SetUpGridsOnce() {
  fuzzsupport::FuzzContext& fc = fuzzsupport::FuzzContext::Next();
  archives::SetNewCArcGrids(fc.ctx());
  fc.Clear();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool gridsSetUp = SetUpGridsOnce();
  Q_UNUSED(gridsSetUp);
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<archives::PagedState, archives::ArcRecState, params::CorrectRecord, archives::RsNewCRecord,
                     shell::SettingsRecord, shell::MenuCorrRecord>
      round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  static Filled& filled = *new Filled(ctx);  // lives as long as the process
  static FileBuilder& builder = *new FileBuilder();  // lives as long as the process
  const QByteArray file = builder.Build(in);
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
