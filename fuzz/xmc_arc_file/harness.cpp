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

// Opens the archive file for writing, emptied (created with its folders the first time).
int OpenEmptied(const QString& path) {
  static const QByteArray name = QFile::encodeName(path);
  const auto create = [] { return open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); };
  int fd = create();
  if (fd < 0) {
    fuzzsupport::FuzzContext::Write(path, {});  // the folders and an empty file
    fd = create();
  }
  return fd;
}

void WriteAt(int fd, const QByteArray& bytes, qint64 n, qint64 at) {
  for (qint64 done = 0; done < n;) {
    const ssize_t w = pwrite(fd, bytes.constData() + done, size_t(n - done), at + done);
    if (w <= 0) break;
    done += w;
  }
}

// The file the input gives, written into the file the last input left: the bytes alone, or
// the file of full size with the bytes at the position, written sparse (the system makes only
// the pages the bytes fall in, and reads the others as zero bytes). -1: the bytes alone.
void WriteArcFile(const QString& path, qint64 at, const QByteArray& bytes) {
  const int fd = OpenEmptied(path);
  if (fd < 0) return;
  if (at < 0)
    WriteAt(fd, bytes, bytes.size(), 0);
  else if (ftruncate(fd, devices::kXmcArcFileSize) == 0)
    WriteAt(fd, bytes, qMin<qint64>(bytes.size(), devices::kXmcArcFileSize - at), at);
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
  static const QString path = ctx.Path(QStringLiteral("XMC\\004711.xmc"));  // the program folder is the process's
  const qint64 at = (layout & 0x43) == 0x43 ? devices::XmcTrailerPos(0) : devices::ArcFilePos(layout & 3, 0);
  WriteArcFile(path, layout & 0x80 ? at : -1, rest);
  fc.LeaveFile(path);  // the next input empties it in place
  if (devices::OpenOrCreateArcFileXMC(ctx, path)) {
    for (int phase = 0; phase < 8 && devices::LoadArcFileStep(ctx); ++phase) fc.Flush();
    devices::CloseArcFileXMC(ctx);
  }
  RenewPageFileState(ctx);
  return 0;
}
