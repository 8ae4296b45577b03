// The sensor-bus controller's archive file, loaded into the work window's grids phase by
// phase as engine mode 5 loads it. Input: a byte whose bit 7 makes a file of full size, zero
// bytes but for the rest of the input at the start of the area its bits 0-1 choose
// (operative, interventions, service, alarm pages; the trailer when the area is 3 and bit 6
// is set), else the rest of the input is the whole, likely short, file.
#include <QFile>
#include <QList>

#include "archives/paged/page_file.h"
#include "devices/xmc/tavo_tmc_record.h"
#include "devices/xmc/xmc_arc_file.h"
#include "devices/xmc/xmc_register.h"
#include "devices/xmc/xmc_state.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// The file of full size with the bytes at the position, written sparse: the system makes
// only the pages the bytes fall in, and reads the others as zero bytes.
void WriteFull(const QString& path, qint64 at, const QByteArray& bytes) {
  fuzzsupport::FuzzContext::Write(path, {});  // the folders and an empty file
  const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  const qint64 n = qMin<qint64>(bytes.size(), devices::kXmcArcFileSize - at);
  if (ftruncate(fd, devices::kXmcArcFileSize) == 0)
    for (qint64 done = 0; done < n;) {
      const ssize_t w = pwrite(fd, bytes.constData() + done, size_t(n - done), at + done);
      if (w <= 0) break;
      done += w;
    }
  close(fd);
}

// The page-file state made anew but for its file object, closed, which keeps the memory that
// held the file's bytes for the next input.
void RenewPageFileState(shell::AppContext& ctx) {
  auto& pf = ctx.Part<archives::PageFileState>();
  std::unique_ptr<archives::MirroredFile> file = std::move(pf.PageFile);
  if (file) file->close();
  pf = archives::PageFileState();
  pf.PageFile = std::move(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  // Registered before the first Round keeps the work window's record as registration leaves it.
  static const bool registered = (devices::RegisterXmc(fuzzsupport::FuzzContext::Next().ctx()), true);
  Q_UNUSED(registered);
  fuzzsupport::Round<devices::XmcState, devices::TavoTMCRecord> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const quint8 layout = in.Byte();
  const QByteArray rest = in.Rest();
  const QString path = ctx.Path(QStringLiteral("XMC\\004711.xmc"));
  if (layout & 0x80)
    WriteFull(path, (layout & 0x43) == 0x43 ? devices::XmcTrailerPos(0) : devices::ArcFilePos(layout & 3, 0), rest);
  else
    fc.Write(path, rest);
  if (devices::OpenOrCreateArcFileXMC(ctx, path)) {
    for (int phase = 0; phase < 8 && devices::LoadArcFileStep(ctx); ++phase) fc.Flush();
    devices::CloseArcFileXMC(ctx);
  }
  RenewPageFileState(ctx);
  return 0;
}
