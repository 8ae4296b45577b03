#pragma once
#include <QDateTime>
#include <QList>
#include <array>

#include "group_chart_setup.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// GrRowValues: the six parameter values of the current grid row.
using GroupValues = std::array<float, kGroupPars>;

// The rows a group chart was built from, kept for its scaled view: the slot time and values.
struct GroupChartRow {
  QDateTime time;
  GroupValues values{};
};
struct GroupChartState {
  GroupValues GrRowValues{};
  QList<GroupChartRow> rows;
  bool convReported = false;  // an empty value cell was reported in this build
};

enum class GroupRowRead { NoDate, Read, BadDate };

// ReadGroupRow: GrRowValues zeroed, then from row r of sgSelArc: GrRowTime from the date cell
// (with the time cell for the hourly archive; a daily slot sits at midnight) and the ticked
// parameters from columns j + 1 ("--" and an empty cell read 0, the empty one reported once a
// build). NoDate for an empty or "--" date cell; BadDate, reported, for one that is no date.
GroupRowRead ReadGroupRow(shell::AppContext& ctx, int r);
// AddGroupPoint: the ticked parameters of GrRowValues at t, parameter j on the next series;
// stored values update their statistics, the scaled view maps them onto 0..100 and adds the
// frame lines.
void AddGroupPoint(shell::AppContext& ctx, const QDateTime& t);
// SetGroupSeriesColors: series n the group colour of the n-th ticked parameter.
void SetGroupSeriesColors(shell::AppContext& ctx);
// SetGroupTitle: "график группы "<name>" <archive word> с <from> по <to>" with the set-up
// window's dates and times; the report period from them.
void SetGroupTitle(shell::AppContext& ctx, const QString& archiveWord);

// BuildGroupGraf: the group chart from the rows of sgSelArc, each series fed once; a date that
// cannot be read stops the rows there, and what was read stays drawn. The rows are kept and
// the next build is the scaled one.
void BuildGroupGraf(shell::AppContext& ctx);
// МАСШТАБ of a group chart: the kept rows again, scaled, with the percent column.
void CaliberGroupGraf(shell::AppContext& ctx);

}  // namespace dbreports
