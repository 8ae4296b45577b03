/*
 * Fills the meter type list from the meter file and, once a type is chosen, copies its flow limits
 * into the window. The file is not kept in memory: both steps read it again, and the list index
 * doubles as the line index. That is why the load must add one item for each line, without
 * skipping or sorting.
 */
#include "plh_meter_models.h"

#include <QDir>
#include <QFileInfo>

#include "devices/telemetry/meter_list.h"
#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/text_lines.h"
#include "wr_pp_record.h"

namespace devices {

namespace {

using R = WrPpRecord;

// With ";" as separator the line "1;x;AB;G4;6" gives the key "AB G4".
QString ModelKey(const QString& line, QChar sep) {
  return MeterListField(line, sep, 3) + u' ' + MeterListField(line, sep, 4);
}

// An empty answer stands both for no file name and for a failed read; the load tells them apart by
// testing the name again.
std::optional<QStringList> ModelLines(shell::AppContext& ctx, WrPpRecord& rec) {
  const QString name = rec.Text(R::leFlMeter);
  if (name.isEmpty()) return std::nullopt;
  return shell::ReadTextLines(MeterListPath(ctx, name));
}

// The meter file named in leFlMeter gave no models: the person is told which file and why.
void SayNoModels(shell::AppContext& ctx, const WrPpRecord& rec, const QString& path, bool read) {
  // A file that was read can only have lacked lines here; for the other case the existence test
  // separates an unreadable file from a missing one.
  const QString why = read ? params::LangText(ctx, "не містить жодного рядка", "не содержит ни одной строки", "holds no line")
                      : QFileInfo::exists(path)
                          ? params::LangText(ctx, "не читається", "не читается", "cannot be read")
                          : params::LangText(ctx, "не знайдено", "не найден", "was not found");
  ctx.ui().Message(rec.Caption(R::leFlMeter) + u' ' + u'"' + QDir::toNativeSeparators(path) + u'"' + u' ' + why +
                       params::LangText(ctx, ": список \"", ": список \"", ": the list \"") + rec.Caption(R::cbTypeMeter) +
                       params::LangText(ctx, "\" порожній.", "\" пуст.", "\" is empty."),
                   shell::UiPort::Icon::Warning);
}

}  // namespace

void LoadMeterModelsPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  QStringList models;
  const QChar sep = MeterListSeparator(rec.Text(R::leDel_CSV));
  const auto lines = ModelLines(ctx, rec);
  if (lines)
    for (const QString& line : *lines) models << ModelKey(line, sep);
  rec.SetItems(R::cbTypeMeter, models);
  // No model counts as chosen after a load, and MeterModelChosenPLH ignores the index -1.
  rec.SetItemIndex(R::cbTypeMeter, -1);
  const QString name = rec.Text(R::leFlMeter);
  if (models.isEmpty() && !name.isEmpty()) SayNoModels(ctx, rec, MeterListPath(ctx, name), lines.has_value());
}

void MeterModelChosenPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  const int index = rec.ItemIndex(R::cbTypeMeter);
  const auto lines = ModelLines(ctx, rec);
  // The file may have become shorter or vanished since the list was filled, so the index is
  // checked against the fresh lines.
  if (index < 0 || !lines || index >= lines->size()) return;
  const QChar sep = MeterListSeparator(rec.Text(R::leDel_CSV));
  const QString& line = lines->at(index);
  // A file or separator changed since the load gives another key, and then the limits stay as they
  // are. As the index picks the line, two lines with the same key still give their own limits.
  if (ModelKey(line, sep) != rec.Text(R::cbTypeMeter)) return;
  const R::Id targets[] = {R::leQmax, R::leQmin, R::leQtrn, R::leQtrs};
  // The order of targets is that of the columns: field 5 goes to leQmax, 6 to leQmin, 7 to leQtrn
  // and 8 to leQtrs.
  for (int k = 0; k < 4; ++k) rec.SetText(targets[k], MeterListField(line, sep, 5 + k));
}

}  // namespace devices
