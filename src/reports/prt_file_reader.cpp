/*
 * Loads a report file by resetting the window, reading fixed-size records one after another and
 * handing each to a Reader, which picks the target by the marker in the first character. Records
 * carry no numbers of their own, so the Reader's counters decide which header field, grid row or
 * parameter a value belongs to, and the order in the file matters. The version header has to come
 * before the parameters, because the model flags it sets choose the coefficient table. The first
 * record that is refused ends the load.
 */
#include "prt_file_reader.h"

#include <QDir>
#include <QFile>
#include <cmath>

#include "archives/keys/key_params.h"
#include "link/classic_link.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/version_profile.h"
#include "polling/console_actions.h"
#include "prt_layout.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/dates.h"
#include "shell/time_texts.h"
#include "zagr_file.h"

namespace reports {
namespace {

using Icon = shell::UiPort::Icon;

constexpr int kVersionField = 6;
constexpr int kFlagsField = 10;
constexpr int kHeadersBeforeData = 8;
constexpr int kHourlyCheckCol = 6;
constexpr int kDashCol = 15;
constexpr int kParamTextLimit = 32, kParamLimit = 64, kCoefLimit = 4;

QString ProgramHint(const char* program) {
  return QStringLiteral("Ошибка формата !!! Попробуйте прочитать файл прогр. \"") + QString::fromLatin1(program) +
         QStringLiteral("\"");
}

class Reader {
 public:
  Reader(shell::AppContext& ctx, const QString& path)
      : ctx_(ctx), path_(QDir::toNativeSeparators(path)), cor_(ctx.Part<params::CorrectRecord>()),
        ps_(ctx.Part<params::ParamState>()), prof_(ctx.Part<params::ModelProfile>()) {
    // Row 0 of a grid is its heading, so the data of each section starts at row 1.
    rowNo_.fill(1);
  }

  // False when the load stops here (after its message, if it has one).
  bool Record(const QString& text);

 private:
  bool Fail(const QString& message) {
    if (!message.isEmpty()) ctx_.ui().Message(message, Icon::Error);
    return false;
  }
  bool HourlyFormat(const QString& text);
  bool Header(const QString& value);
  void GridRow(const PrtSection& s, int index, const QString& text);
  void EnergyCell(const PrtSection& s, int index, const QString& text);
  void Param(const QString& value);
  bool HeadersDone() const { return headerNo_ - 1 >= kHeadersBeforeData; }

  shell::AppContext& ctx_;
  QString path_;
  params::CorrectRecord& cor_;
  params::ParamState& ps_;
  params::ModelProfile& prof_;
  int headerNo_ = 1;
  int paramNo_ = 0;
  int batteryNo_ = 0;
  std::array<int, kPrtSections.size()> rowNo_{};
  bool hourlySeen_ = false, hourlyChecked_ = false;
};

// Works over successive calls: records pass until one holds the hourly title, and the one right
// after it, the heading row, is checked once. Its seventh cell must contain "Vст"; "Vсч" stops the
// load with a hint, anything else stops it without a message.
bool Reader::HourlyFormat(const QString& text) {
  if (!hourlySeen_) {
    hourlySeen_ = text.contains(QString::fromUtf16(kPrtSections[0].title));
    return true;
  }
  if (hourlyChecked_) return true;
  hourlyChecked_ = true;
  QString rest = text, cell;
  for (int col = 0; col <= kHourlyCheckCol; ++col) cell = NextPrtCell(rest);
  if (cell.contains(QStringLiteral("Vст"))) return true;
  return Fail(cell.contains(QStringLiteral("Vсч")) ? ProgramHint("MeskR") : QString());
}

bool Reader::Header(const QString& value) {
  // Numbered from 1, so field 6 goes to kPrtHeaderCtls[5]. Fields after the tenth are counted but
  // otherwise ignored.
  const int n = headerNo_++;
  if (n < kFlagsField) {
    cor_.SetText(kPrtHeaderCtls[n - 1], value);
    if (n != kVersionField) return true;
    const QString code = archives::VersFromIdent(value);
    prof_.Set(8, value.startsWith(QLatin1Char('R')) || value.startsWith(QLatin1Char('r')));
    // Later records depend on the decoded version, so an empty or undecodable one ends the load.
    if (!code.isEmpty() && params::DecodeVersionString(ctx_, code)) return true;
    return Fail(QStringLiteral("Ошибка! Версия не определена!!!"));
  }
  if (n == kFlagsField) {
    auto& present = ctx_.Part<devlink::ClassicLink>().ArcPresentCor;
    // Archives beyond the end of the text count as absent, and any character but "0" means
    // present: "101" gives 1, 0, 1 and zeros for the rest.
    present.fill(0);
    for (int i = 0; i < int(present.size()) && i < value.size(); ++i) present[size_t(i)] = value[i] == QLatin1Char('0') ? 0 : 1;
  }
  return true;
}

// Fills the section's next row. A date that fails to parse blanks column 1 and all after it;
// column 0 is already written by then and stays.
void Reader::GridRow(const PrtSection& s, int index, const QString& text) {
  shell::GridModel& grid = cor_.Grid(QString::fromLatin1(s.grid));
  const int row = rowNo_[size_t(index)]++;
  if (grid.RowCount() < row + 1) grid.SetRowCount(row + 1);
  QString rest = text;
  bool dateOk = true;
  for (int col = 0; col < grid.ColCount(); ++col) {
    QString cell = NextPrtCell(rest);
    if (col == 1) {
      const QString date = shell::ParseDateText(ctx_.shell, cell);
      dateOk = ctx_.shell.DateValid != 0;
      cell = date;
    } else if (col == 2 && dateOk) {
      cell = shell::NormTimeTextHHMM(ctx_, cell);
    } else if (col == kDashCol && dateOk && cell.isEmpty() && (s.marker == kPrtDaily || s.marker == kPrtMonthly)) {
      cell = QStringLiteral("--");
    }
    grid.SetCell(col, row, dateOk ? cell : col == 0 ? cell : QString());
  }
  // Drops rows left from earlier contents: after the first data row the grid has exactly two rows,
  // the heading and this one.
  grid.SetRowCount(row + 1);
}

// The cell is the whole text after the marker without blanks: a value that fills its ten
// characters keeps its last one.
void Reader::EnergyCell(const PrtSection& s, int index, const QString& text) {
  shell::GridModel& grid = cor_.Grid(QString::fromLatin1(s.grid));
  // The energy section counts its rows apart from the archive section that filled the same grid,
  // so its third record meets grid row 3. The counter moves even when the cell is skipped, which
  // keeps later rows aligned. Rows blanked for a bad date have an empty column 2 and get no
  // energy.
  const int row = rowNo_[size_t(index)]++;
  if (row < grid.RowCount() && !grid.Cell(2, row).isEmpty())
    grid.SetCell(kPrtEnergyCol, row, QString(text.mid(1)).remove(QLatin1Char(' ')));
}

// Takes values by position: the first kParamSlots go to the parameter table, the following ones to
// the coefficient table of the model. A value over 32 characters raises a message but is still
// stored, cut to 64.
void Reader::Param(const QString& value) {
  const int k = paramNo_++;
  if (value.size() > kParamTextLimit)
    ctx_.ui().Message(QStringLiteral("ОШИБКА!!! длины строки :") + QString::number(k) + QStringLiteral(": ") + value,
                      Icon::Error);
  if (k < params::kParamSlots) {
    ps_.ParamTable[size_t(k)] = shell::ToCp1251(value.left(kParamLimit));
    return;
  }
  const size_t j = size_t(k - params::kParamSlots);
  const QByteArray coef = shell::ToCp1251(value.left(kCoefLimit));
  if (prof_.Flag(7)) {
    // Coefficients beyond the end of the table are dropped.
    if (j < ps_.CoefTabK300.size()) ps_.CoefTabK300[j] = coef;
  } else if (prof_.IsJlr()) {
    if (j < ps_.CoefTabJLR.size()) ps_.CoefTabJLR[j] = coef;
  }
}

bool Reader::Record(const QString& text) {
  if (!HourlyFormat(text)) return false;
  // GridRow reads 0 here as a failed date, so a 0 left by an earlier record is cleared first.
  ctx_.shell.DateValid = 1;
  ++ctx_.Part<ZagrFileState>().GaugePos;
  if (text.isEmpty()) return true;
  // Only control characters count as markers. Without the test the narrowing to char would turn
  // "Ё" (U+0401) into 0x01, the hourly marker. Rules, titles and heading rows get 0, match no
  // section and change nothing.
  const char marker = char(text[0].unicode() < 0x20 ? text[0].unicode() : 0);
  const QString value = text.mid(1);
  switch (marker) {
    case kPrtHeader: return Header(value);
    case kPrtBattery:
      if (!HeadersDone()) return Fail(ProgramHint("Mesk"));
      // Only the first battery record is shown; the writer follows it with three "0" records.
      if (batteryNo_++ == 0 && !value.isEmpty()) cor_.SetText(params::StaticText13, value);
      return true;
    case kPrtParam: Param(value); return true;
    default: break;
  }
  for (int i = 0; i < int(kPrtSections.size()); ++i) {
    const PrtSection& s = kPrtSections[size_t(i)];
    if (s.marker != marker) continue;
    if (marker == kPrtHourly && !HeadersDone()) return Fail(ProgramHint("Mesk"));
    if (s.energy)
      EnergyCell(s, i, text);
    else
      GridRow(s, i, text);
  }
  return true;
}

void PrepareWindow(shell::AppContext& ctx) {
  params::ClearVersionFlags(ctx);
  auto& cor = ctx.Part<params::CorrectRecord>();
  cor.SetVisible(params::Edit_ImpRot, false);
  params::SetProf102(ctx);
  params::SetProf101Old(ctx, 0);
  // All archives count as present until header field 10 says otherwise, so a file without that
  // field keeps them all.
  ctx.Part<devlink::ClassicLink>().ArcPresentCor.fill(1);
}

}  // namespace

bool ReadPrtFile(shell::AppContext& ctx, const QString& path) {
  PrepareWindow(ctx);
  auto& cor = ctx.Part<params::CorrectRecord>();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ctx.ui().Message(QStringLiteral("ОШИБКА!!! ОТКРЫТИЯ ФАЙЛА :") + QDir::toNativeSeparators(path), Icon::Error);
    return false;
  }
  auto& gauge = ctx.Part<ZagrFileState>();
  gauge.GaugePos = 0;
  gauge.GaugeMax = int(std::lround(double(file.size()) / 150.0));
  Reader reader(ctx, path);
  while (!file.atEnd()) {
    const QByteArray record = file.read(kPrtRecordSize);
    // The length must be a multiple of 200: 1000 bytes give five records, while 1050 end in a
    // piece of 50 and fail here. An empty file has no records and loads as a success.
    if (record.size() < kPrtRecordSize) {
      file.close();
      if (ctx.shell.AccessLevel != 5) cor.ResetCorForm();
      ctx.ui().Message(QStringLiteral("ОШИБКА!!! ФОРМАТА ФАЙЛА :") + QDir::toNativeSeparators(path), Icon::Error);
      return false;
    }
    // The Reader has already shown its message, if it has one, so only the reset is left. Unlike
    // the cut file above, this happens at every access level.
    if (!reader.Record(PrtRecordText(record))) {
      file.close();
      cor.ResetCorForm();
      return false;
    }
  }
  file.close();
  polling::MarkFilledArcGrids(ctx);
  cor.ShowParams();
  return true;
}

}  // namespace reports
