#pragma once
#include <QDateTime>

#include "database/bdmesk_hooks.h"
#include "database/queries.h"
#include "dbreports/charts/chart_plot.h"
#include "dbreports/charts/chart_setup.h"
#include "dbreports/charts/chart_state.h"
#include "report_db.h"

namespace charttest {

namespace kind = database::kind;

inline QDateTime HourAt(int i) { return QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC).addSecs(3600LL * i); }
inline double Ms(const QDateTime& t) { return double(t.toMSecsSinceEpoch()); }

// A corrector registered in the program's own tables (SQLite files made through the table
// layer) and selected in the registry, the charts registered, and the set-up window's period
// and ticks set by the test.
class ChartDb : public dbreportstest::ReportDb {
 public:
  static constexpr const char* kIdent = "t123456";
  ChartDb() {
    EXPECT_TRUE(Register("123456"));
    Select();
  }
  void Select() { database::FindCorMesk(ctx(), QString::fromLatin1(kIdent)); }
  dbreports::MakeGrafMKRecord& setup() { return ctx().Part<dbreports::MakeGrafMKRecord>(); }
  dbreports::ChartPlot& plot() { return ctx().Part<dbreports::ChartPlot>(); }
  dbreports::ChartState& state() { return ctx().Part<dbreports::ChartState>(); }

  // The chart kind, its list filled, the items given ticked (1-based) and the period.
  void Chart(int chartKind, std::initializer_list<int> ticked, const QDateTime& from = HourAt(0),
             const QDateTime& to = HourAt(24 * 400)) {
    dbreports::ChartKind(ctx()) = chartKind;
    dbreports::ChartSource(ctx()) = 0;
    dbreports::FillParListMK(ctx());
    for (int k : ticked) setup().ticked[size_t(k - 1)] = true;
    setup().period = {from.date(), from.time(), to.date(), to.time()};
  }
  // An hourly row at t with the item fields given (position, text).
  void HourRow(const QDateTime& t, const QMap<int, QVariant>& fields) {
    QMap<int, QVariant> all = fields;
    all.insert(7, t.date());
    all.insert(8, t.time());
    all.insert(18, t);
    Append(kind::nHour, QString::fromLatin1(kIdent), all);
  }
  // The window start's part of a build: statistics reset, stored values.
  void FreshChart() {
    dbreports::ResetMinMax(ctx());
    state().RealValues = 1;
    plot().Reset();
  }
  QList<double> Ys(int series) {
    QList<double> ys;
    for (const QPointF& p : plot().Points[size_t(series - 1)]) ys << p.y();
    return ys;
  }
  QStringList LegendTexts() {
    QStringList texts;
    for (const polling::ColouredLine& l : plot().Legend.Lines()) texts << l.text;
    return texts;
  }
};

}  // namespace charttest
