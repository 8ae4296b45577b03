/*
 * Writes the window's contents as a run of fixed-size records, in the order the reader counts on:
 * ten header fields, the battery records, then the archive sections with the parameters before the
 * last one. Everything goes through Put, which holds the error state and moves the progress gauge.
 * The target file is replaced only at the final commit.
 */
#include "prt_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "link/classic_link.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "prt_layout.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "zagr_file.h"

namespace reports {
namespace {

class Writer {
 public:
  Writer(shell::AppContext& ctx, QSaveFile& file)
      : ctx_(ctx), file_(file), cor_(ctx.Part<params::CorrectRecord>()), gauge_(ctx.Part<ZagrFileState>()) {}

  bool Run() {
    for (params::Ctl id : kPrtHeaderCtls) Put(QChar(kPrtHeader) + cor_.Text(id));
    QString flags;
    for (quint8 f : ctx_.Part<devlink::ClassicLink>().ArcPresentCor) flags += f ? QLatin1Char('1') : QLatin1Char('0');
    // Goes out as the tenth header field, one character per archive; the reader knows it by that
    // position alone.
    Put(QChar(kPrtHeader) + flags);
    Put(QChar(kPrtBattery) + cor_.Text(params::StaticText13));
    for (int i = 0; i < 3; ++i) Put(QChar(kPrtBattery) + QStringLiteral("0"));
    for (int s = 0; s < int(kPrtSections.size()); ++s) {
      if (s == kPrtServiceSection) Params();
      Section(kPrtSections[size_t(s)]);
    }
    return ok_;
  }

 private:
  // After the first failed write the remaining calls do nothing, so callers need no checks and Run
  // returns the outcome.
  void Put(const QString& text) {
    if (!ok_) return;
    ok_ = WritePrtRecord(file_, text);
    ++gauge_.GaugePos;
  }

  void Section(const PrtSection& s) {
    Put(kPrtSectionRule);
    Put(QString::fromUtf16(s.title));
    const shell::GridModel& grid = cor_.Grid(QString::fromLatin1(s.grid));
    for (int row = 0; row < grid.RowCount(); ++row) {
      // The heading row carries no marker, so the reader does not take it for data.
      QString text = row == 0 ? QString() : QString(QChar(s.marker));
      if (s.energy) {
        text += grid.Cell(kPrtEnergyCol, row).leftJustified(kPrtCellWidth);
      } else {
        // Each cell takes 11 characters with its bar, longer if its text exceeds ten. With the
        // marker, 18 columns make 1 + 18 * 11 = 199, just what a record holds; anything beyond is
        // cut.
        for (int col = 0; col < grid.ColCount(); ++col)
          text += grid.Cell(col, row).leftJustified(kPrtCellWidth) + QLatin1Char('|');
      }
      Put(text);
    }
  }

  void Params() {
    Put(kPrtSectionRule);
    Put(kPrtParamsTitle);
    const auto& ps = ctx_.Part<params::ParamState>();
    const auto& prof = ctx_.Part<params::ModelProfile>();
    const auto param = [this](const QByteArray& bytes) { Put(QChar(kPrtParam) + shell::FromCp1251(bytes)); };
    // The reader tells parameters from coefficients by counting, so the whole table goes first,
    // empty entries included.
    for (const QByteArray& entry : ps.ParamTable) param(entry);
    if (prof.Flag(7))
      for (const QByteArray& entry : ps.CoefTabK300) param(entry);
    if (prof.IsJlr())
      for (const QByteArray& entry : ps.CoefTabJLR) param(entry);
  }

  shell::AppContext& ctx_;
  QSaveFile& file_;
  const params::CorrectRecord& cor_;
  ZagrFileState& gauge_;
  bool ok_ = true;
};

}  // namespace

bool WritePrtFile(shell::AppContext& ctx, const QString& path) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  auto& gauge = ctx.Part<ZagrFileState>();
  gauge.GaugePos = 0;
  gauge.GaugeMax = 144;
  for (const char* grid : {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4", "StringGrid5", "StringGrid6"})
    gauge.GaugeMax += cor.Grid(QString::fromLatin1(grid)).RowCount();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!Writer(ctx, file).Run()) {
    file.cancelWriting();
    return false;
  }
  // QSaveFile has written to a temporary file so far; commit moves it over the old one.
  return file.commit();
}

}  // namespace reports
