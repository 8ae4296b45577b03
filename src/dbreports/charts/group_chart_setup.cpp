/*
 * Holds the logic of the group chart's set-up window: its parameter names, its start state, the
 * checks before a chart is opened and the values passed on to the selection. The window's state
 * lives in the shared MakeGrafGrRecord, which InitMakeGrafGr fills and the other functions read.
 * Parameters are numbered from 1 while the ticks are stored from 0, and GroupParChecked does that
 * conversion for the chart and legend code as well.
 */
#include "group_chart_setup.h"

#include "chart_colors.h"
#include "chart_state.h"
#include "polling/charg_record.h"
#include "polling/group_index.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"

namespace dbreports {

const QStringList& GroupParItems() {
  static const QStringList items = {QStringLiteral(u"Vраб       "), QStringLiteral(u"Vстд"),
                                    QStringLiteral(u"Vвнш"),        QStringLiteral(u"Vстд.внш"),
                                    QStringLiteral(u"Vраб+Vвнш"),   QStringLiteral(u"Vстд.+ст.внш")};
  return items;
}

QString GroupParNames(int j) {
  static const QStringList names = {QStringLiteral(u"Vраб"),     QStringLiteral(u"Vстд"),
                                    QStringLiteral(u"Vавр"),     QStringLiteral(u"Vстд.авр"),
                                    QStringLiteral(u"Vсум.раб"), QStringLiteral(u"Vсум.ст.")};
  return j >= 1 && j <= kGroupPars ? names[j - 1] : QString();
}

// Testing against the vector's own size means a number outside it, or a list shorter than six,
// reads as not ticked.
bool GroupParChecked(shell::AppContext& ctx, int j) {
  const std::vector<bool>& t = ctx.Part<MakeGrafGrRecord>().ticked;
  return j >= 1 && j <= int(t.size()) && t[size_t(j - 1)];
}

bool AnyParCheckedGr(shell::AppContext& ctx) {
  for (int j = 1; j <= kGroupPars; ++j)
    if (GroupParChecked(ctx, j)) return true;
  return false;
}

void InitMakeGrafGr(shell::AppContext& ctx, int origin) {
  MakeGrafGrRecord& rec = ctx.Part<MakeGrafGrRecord>();
  rec.NameGr.clear();
  rec.groups.clear();
  rec.ticked.assign(kGroupPars, false);
  LoadChartColors(ctx);
  ChartSource(ctx) = 1;
  ChartKind(ctx) = 2;
  // The result is not needed: a bad line has already been reported by the loader, and the window
  // starts with whatever pickers were set before it.
  LoadGraphPeriod(ctx, rec.period);
  const shell::CheckListModel& list = ctx.Part<polling::ChargRecord>().CheckListBox_ChGroup;
  if (list.Count() > 0) {
    const int selected = list.ItemIndex();
    // An index outside the list, such as -1 for no selection, leaves the name empty, which
    // StartChartGr later refuses.
    if (origin == 1 && selected >= 0 && selected < list.Count()) rec.NameGr = polling::GrNameOfItem(ctx, selected);
    if (origin == 2) rec.NameGr = ctx.Part<reports::PrintKuRecord>().Text(reports::PrintKuRecord::ComboBox_Group);
    rec.groups.clear();
    for (int i = 0; i < list.Count(); ++i) rec.groups << polling::GrNameOfItem(ctx, i);
  }
  // Emitted last, so that whoever listens to Changed finds the record completely filled.
  rec.Show();
}

bool StartChartGr(shell::AppContext& ctx) {
  if (ctx.Part<MakeGrafGrRecord>().NameGr.isEmpty()) {
    ctx.ui().Message(QStringLiteral(u"Не выбрана группа!"), shell::UiPort::Icon::Warning);
    return false;
  }
  if (!AnyParCheckedGr(ctx)) {
    ctx.ui().Message(QStringLiteral(u"Не выбран график!"), shell::UiPort::Icon::Warning);
    return false;
  }
  // Colours are loaded again here, and a failure stops the start before ChartStop is touched.
  if (!LoadChartColors(ctx)) return false;
  ChartStop(ctx) = 0;
  return true;
}

GrChartSetup ReadGrChartSetup(shell::AppContext& ctx) {
  const MakeGrafGrRecord& rec = ctx.Part<MakeGrafGrRecord>();
  const auto date = [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
  const auto time = [](const QTime& t) { return t.toString(QStringLiteral("HH:mm")); };
  // Both dates come first and then both times, unlike GraphPeriod, which pairs each date with its
  // time. All are texts, so a swapped order would still compile.
  return {rec.NameGr,           date(rec.period.begDate), date(rec.period.endDate),
          time(rec.period.begTime), time(rec.period.endTime), ChartKind(ctx)};
}

bool SaveGraphPeriodGr(shell::AppContext& ctx) { return SaveGraphPeriodMK(ctx, ctx.Part<MakeGrafGrRecord>().period); }

}  // namespace dbreports
