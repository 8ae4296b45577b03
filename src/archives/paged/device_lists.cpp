/*
 * Builds the exchange window's two parallel lists, page-file paths and device lines, and finds and
 * loads devices through them. Both lists are filled in the same order, so one index serves both
 * and they must change together. The lines are also the data that is searched: DeviceListLine lays
 * out the columns and the small cutting functions take them apart by position, so a change of the
 * layout has to be made on both sides.
 */
#include "device_lists.h"

#include <QDir>

#include "last_poll_file.h"
#include "link/handlers.h"
#include "page_file.h"
#include "page_loaders.h"
#include "paged_state.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/version_profile.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"

namespace archives {
namespace {

constexpr int kIdentChars = 10;

QString NoBlanks(QString s) { return s.remove(u' '); }

}  // namespace

QString GetCorIdent(shell::AppContext& ctx) {
  const QString num = ctx.Part<params::CorrectRecord>().Text(params::StaticText1);
  // A number of "1234567" gives "123456", while "12345" is too short and gives "000000", not a
  // padded number.
  const QString six = num.size() < 6 ? QStringLiteral("000000") : num.left(6);
  return params::DeviceTypeCode(ctx) + six.rightJustified(6, u'0');
}

QString DeviceListLine(shell::AppContext& ctx) {
  const auto& rec = ctx.Part<params::CorrectRecord>();
  // Eleven characters of model and two of " №" put the number at index 13, where ListSerialNo
  // looks for it. leftJustified pads but does not cut, so the positions hold only for names of up
  // to 11 characters.
  return ctx.Part<params::ModelProfile>().ModelName.leftJustified(11) + QStringLiteral(" №") +
         rec.Text(params::StaticText1) + QStringLiteral("  ") + rec.Text(params::LabeledEdit29).leftJustified(32) +
         GetCorIdent(ctx).rightJustified(15);
}

QString ListModelName(const QString& line) { return line.left(11); }
// From character 14 (1-based) to the two blanks that follow the number, so that numbers of
// six characters are taken whole.
QString ListSerialNo(const QString& line) {
  // For the number "12345" the blanks are found at index 18, so 18 - 13 = 5 characters are taken.
  // Without two blanks the rest of the line is taken.
  const qsizetype end = line.indexOf(QStringLiteral("  "), 13);
  return line.mid(13, end < 0 ? -1 : end - 13);
}
QString LineIdent(const QString& line) { return NoBlanks(line.right(kIdentChars)); }
// The lower limit 0 matters for lines shorter than 10 characters, because left() with a negative
// count returns the whole string.
QString LineName(const QString& line) { return line.left(qMax<qsizetype>(0, line.size() - kIdentChars)); }

bool SameSerialNum(const QString& serial, const QString& text) {
  if (serial.size() == 6) return serial == text;
  // This is a test of the beginning only: "1234" matches "1234", "001234" and also "12345". An
  // empty serial would match every text, so FindDeviceInList leaves the test out when no number is
  // entered.
  for (int zeros = 0; zeros <= 4; ++zeros)
    if (text.startsWith(QString(zeros, u'0') + serial)) return true;
  return false;
}

bool FillDeviceLists(shell::AppContext& ctx) {
  auto& rec = ctx.Part<RsNewCRecord>();
  auto& st = ctx.Part<PageFileState>();
  QStringList lines, paths;
  const QDir dir(ctx.Path(QStringLiteral("EEx_NewC")));
  auto& delay = ctx.Part<devlink::Handlers>().DelayMs;
  for (const QString& name : dir.entryList({QStringLiteral("pb_*.prb")}, QDir::Files, QDir::Name)) {
    const QString path = dir.filePath(name);
    // Both step fields are reset for each file; a FileStepDone left from the file before would end
    // the loop before its first step.
    st.FileStep = 0;
    st.FileStepDone = 0;
    while (!st.FileStepDone) LoadListStep(ctx, path);
    ClosePageFile(ctx);
    paths << path;
    // The line is made from what the load has just put into the window's record, so it must be
    // taken before the next file is loaded.
    lines << DeviceListLine(ctx);
    if (delay) delay(1);
  }
  rec.SetItems(RsNewCRecord::lbFileDRN, paths);
  rec.SetItems(RsNewCRecord::lbCorrDRN, lines);
  rec.SetItemIndex(RsNewCRecord::lbFileDRN, -1);
  rec.SetItemIndex(RsNewCRecord::lbCorrDRN, -1);
  return !paths.isEmpty();
}

void SelectDeviceByLine(RsNewCRecord& rec, const QString& line) {
  const QString ident = LineIdent(line);
  const QStringList items = rec.Items(RsNewCRecord::lbCorrDRN);
  // Without a match the first item is selected, and with several equal identifiers the first of
  // them.
  int found = 0;
  for (int i = 0; i < items.size(); ++i)
    if (LineIdent(items[i]) == ident) {
      found = i;
      break;
    }
  rec.SetItemIndex(RsNewCRecord::lbCorrDRN, found);
  rec.SetItemIndex(RsNewCRecord::lbFileDRN, found);
}

int FindDeviceInList(RsNewCRecord& rec) {
  const QString type = NoBlanks(rec.ItemText(RsNewCRecord::ComboBox_TypeMesk));
  const QString number = NoBlanks(rec.Text(RsNewCRecord::Edit_SerNum));
  if (type.isEmpty() && number.isEmpty()) return -1;
  const QStringList items = rec.Items(RsNewCRecord::lbCorrDRN);
  const int selected = rec.ItemIndex(RsNewCRecord::lbCorrDRN);
  // The search goes on after the last hit only while that hit is still selected: a hit at 3
  // continues at 4, but another selection starts again at 0. It does not wrap round, and a miss
  // leaves LastFoundIdx unchanged.
  const int from = rec.LastFoundIdx >= 0 && rec.LastFoundIdx == selected ? rec.LastFoundIdx + 1 : 0;
  for (int i = from; i < items.size(); ++i) {
    const bool typeOk = type.isEmpty() || NoBlanks(ListModelName(items[i])) == type;
    const bool numberOk = number.isEmpty() || SameSerialNum(number, NoBlanks(ListSerialNo(items[i])));
    if (typeOk && numberOk) {
      rec.LastFoundIdx = i;
      return i;
    }
  }
  return -1;
}

void LoadSelDevice(shell::AppContext& ctx, bool clearFamily) {
  auto& rec = ctx.Part<RsNewCRecord>();
  const int idx = rec.ItemIndex(RsNewCRecord::lbCorrDRN);
  // The path list follows the selection of the line list before the index is checked, so the two
  // agree even when nothing is loaded.
  rec.SetItemIndex(RsNewCRecord::lbFileDRN, idx);
  if (idx < 0 || idx >= rec.Items(RsNewCRecord::lbFileDRN).size()) return;
  if (clearFamily) ctx.Part<PagedState>().ClearFamilyFlags();
  LoadLastQuizSel(ctx);
  auto& st = ctx.Part<PageFileState>();
  st.FileStepDone = 0;
  st.FileStep = 0;
  const QString path = rec.Items(RsNewCRecord::lbFileDRN)[idx];
  while (!st.FileStepDone) LoadIdentStep(ctx, path);
  rec.SetText(RsNewCRecord::lNameCorr, LineName(rec.Items(RsNewCRecord::lbCorrDRN)[idx]));
  rec.SetText(RsNewCRecord::lTelemetry, QString());
  ClosePageFile(ctx);
}

}  // namespace archives
