#pragma once
#include <QStringList>

#include "archives/common/arc_grids.h"
#include "archives/paged/device_lists.h"
#include "database/check_and_write.h"
#include "database/kinds.h"
#include "database/write_state.h"
#include "db_fixture.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "shell/poll_flags.h"

namespace dbtest {

// Keeps the poll-log lines.
struct LogRecorder : polling::PollLogSink {
  void LogPollLine(quint8 colour, const QString& text) override { lines << QString::number(colour) + ":" + text; }
  QStringList lines;
};

// An hourly grid row of 05.03.2024 at the hour: record number, date, time, then values.
inline QStringList HourRow(int num, int hour) {
  QStringList r{QString::number(num), "05.03.2024", QStringLiteral("%1:00").arg(hour)};
  for (int c = 3; c <= 11; ++c) r << QString::number(num * 10 + c);
  return r;
}

// A program folder with a read corrector in the parameters window: serial number 123456,
// pressure unit, the archive grids as the window is designed and empty.
class WriteHome : public DbHome {
 public:
  WriteHome() {
    archives::SetArcGridDesign(rec());
    rec().SetText(params::StaticText1, QStringLiteral("123456"));
    ctx().Part<params::ParamState>().PressUnitText = QStringLiteral(u"МПа");
    ctx().Part<params::ModelProfile>().ModelName = QStringLiteral(u"ТАВО-1.01");
    ctx().Part<polling::PollFlags>().log = &log;
    for (const char* g : {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid2", "StringGrid4",
                             "StringGrid5", "StringGrid_Rez", "strGr_AlHour"})
      rec().Grid(QLatin1String(g)).SetRowCount(1);
  }
  params::CorrectRecord& rec() { return ctx().Part<params::CorrectRecord>(); }
  database::WriteState& ws() { return ctx().Part<database::WriteState>(); }
  QString Id() { return archives::GetCorIdent(ctx()); }

  // The grid's data rows, each its cells from column 0.
  void SetGrid(const QString& grid, const QList<QStringList>& rows) {
    shell::GridModel& g = rec().Grid(grid);
    int cols = g.ColCount();
    for (const QStringList& r : rows) cols = std::max(cols, int(r.size()));
    g.SetColCount(cols);
    g.SetRowCount(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) g.SetRowTexts(i + 1, rows[i]);
  }

  // The corrector's records of a kind, placeholder row left out, in stored order.
  QList<QVariantMap> Stored(quint32 bit) {
    const database::KindInfo& k = *database::FindKind(bit);
    const QString path = Path(database::TableRelPath(k, Id()));
    if (!QFile::exists(path)) return {};
    QList<QVariantMap> rows;
    for (const QVariantMap& r : RawRows(path, QLatin1String(k.name)))
      if (r.value(QLatin1String(k.letter) + "Identif").toString() != "0") rows << r;
    return rows;
  }
  // The name of field n of a kind.
  QString Field(quint32 bit, int n) { return ts().Defs(bit).FieldName(n); }

  LogRecorder log;
};

}  // namespace dbtest
