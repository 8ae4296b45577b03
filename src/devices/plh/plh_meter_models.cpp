#include "plh_meter_models.h"

#include "devices/telemetry/meter_list.h"
#include "shell/app_context.h"
#include "shell/text_lines.h"
#include "wr_pp_record.h"

namespace devices {

namespace {

using R = WrPpRecord;

QString ModelKey(const QString& line, QChar sep) {
  return MeterListField(line, sep, 3) + u' ' + MeterListField(line, sep, 4);
}

std::optional<QStringList> ModelLines(shell::AppContext& ctx, WrPpRecord& rec) {
  const QString name = rec.Text(R::leFlMeter);
  if (name.isEmpty()) return std::nullopt;
  return shell::ReadTextLines(MeterListPath(ctx, name));
}

}  // namespace

void LoadMeterModelsPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  QStringList models;
  const QChar sep = MeterListSeparator(rec.Text(R::leDel_CSV));
  if (const auto lines = ModelLines(ctx, rec))
    for (const QString& line : *lines) models << ModelKey(line, sep);
  rec.SetItems(R::cbTypeMeter, models);
  rec.SetItemIndex(R::cbTypeMeter, -1);
}

void MeterModelChosenPLH(shell::AppContext& ctx, WrPpRecord& rec) {
  const int index = rec.ItemIndex(R::cbTypeMeter);
  const auto lines = ModelLines(ctx, rec);
  if (index < 0 || !lines || index >= lines->size()) return;
  const QChar sep = MeterListSeparator(rec.Text(R::leDel_CSV));
  const QString& line = lines->at(index);
  if (ModelKey(line, sep) != rec.Text(R::cbTypeMeter)) return;
  const R::Id targets[] = {R::leQmax, R::leQmin, R::leQtrn, R::leQtrs};
  for (int k = 0; k < 4; ++k) rec.SetText(targets[k], MeterListField(line, sep, 5 + k));
}

}  // namespace devices
