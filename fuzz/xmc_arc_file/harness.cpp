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

// Puts back the texts and cells of the work window's record that the load changed, and the
// grids' current rows, as they were before the first input: the next input sees nothing of
// this one, and what the load allocated there is released within the input.
class RecordReset {
 public:
  explicit RecordReset(devices::TavoTMCRecord& rec) : rec_(rec) {
    for (int id = 0; id < devices::TavoTMCRecord::ControlCount; ++id) texts_ << rec.Text(id);
    QObject::connect(&rec, &shell::ControlRecord::Changed, [this](int id) {
      if (!restoring_) ids_ << id;
    });
    for (const QString& name : rec.GridNames()) {
      shell::GridModel* g = &rec.Grid(name);
      Grid saved{g, g->Row(), g->ColCount(), {}};
      for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c) saved.cells << g->Cell(c, r);
      grids_ << saved;
      const qsizetype i = grids_.size() - 1;
      QObject::connect(g, &QAbstractItemModel::dataChanged, [this, i](const QModelIndex& from, const QModelIndex& to) {
        if (!restoring_) cells_ << Cells{i, from.row(), from.column(), to.row(), to.column()};
      });
    }
  }

  void Restore() {
    restoring_ = true;
    for (const Cells& c : cells_) {
      const Grid& g = grids_[c.grid];
      for (int row = c.top; row <= c.bottom; ++row)
        for (int col = c.left; col <= c.right; ++col) g.grid->SetCell(col, row, g.cells[qsizetype(row) * g.cols + col]);
    }
    for (int id : ids_) rec_.SetText(id, texts_[id]);
    for (const Grid& g : grids_) g.grid->SetRow(g.row);
    cells_.clear();
    ids_.clear();
    restoring_ = false;
  }

 private:
  struct Grid {
    shell::GridModel* grid;
    int row, cols;
    QStringList cells;  // row-major
  };
  struct Cells {
    qsizetype grid;
    int top, left, bottom, right;
  };

  devices::TavoTMCRecord& rec_;
  QStringList texts_;
  QList<Grid> grids_;
  QList<Cells> cells_;
  QList<int> ids_;
  bool restoring_ = false;
};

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
  fuzzsupport::Round<devices::XmcState> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  static const bool registered = (devices::RegisterXmc(ctx), true);
  Q_UNUSED(registered);
  static RecordReset reset(ctx.Part<devices::TavoTMCRecord>());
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
  reset.Restore();
  RenewPageFileState(ctx);
  return 0;
}
