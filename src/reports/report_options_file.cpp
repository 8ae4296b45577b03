/*
 * Saves the choices of the report window to a text file and restores them, going through the
 * control values in PrintKuRecord. A line's position is its only key, so reader and writer must
 * keep the same order: five fixed lines, five radio group codes, four check boxes. Both sides
 * share LineGroups and kLineBoxes for the last nine lines.
 */
#include "report_options_file.h"

#include "print_ku_record.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"

namespace reports {
namespace {

using R = PrintKuRecord;

const QString kReport000 = QStringLiteral("Current\\report.000");

// The radio groups of lines 6 to 10.
const QList<QList<R::Id>>& LineGroups() {
  // The order of the groups, and of the buttons inside each, is part of the file format; moving
  // one changes the meaning of saved files.
  static const QList<QList<R::Id>> groups = {kPeriodKinds, kDbReportKinds, kSubjects, kListForms, kStatArchives};
  return groups;
}
const QList<R::Id> kLineBoxes = {R::CheckBox_PrVstd, R::CheckBox_ShortAl, R::cbSpecTab, R::chItogVmVstd};

QString Code(const R& rec, const QList<R::Id>& group) {
  // Codes count from 1: the third button of a group gives "3". A group with nothing checked is
  // written as 1, which checks its first button on the next reading.
  int code = 1;
  for (int i = 0; i < group.size(); ++i)
    if (rec.Checked(group[i])) code = i + 1;
  return QString::number(code);
}

QString Box(const R& rec, R::Id box) { return rec.Checked(box) ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

void ReadReportOptions(shell::AppContext& ctx) {
  const auto lines = shell::ReadTextLines(ctx.Path(kReport000));
  if (!lines) return;
  R& rec = ctx.Part<R>();
  // The limit of 14 keeps the index into kLineBoxes within 0 to 3 when the file is longer. A
  // shorter file leaves the remaining controls untouched.
  for (int i = 0; i < lines->size() && i < 14; ++i) {
    const QString line = shell::RemoveSpaces(lines->at(i));
    const int n = i + 1;
    if (n == 1 || n == 3) {
      const QDate date = shell::TextToDate(ctx.shell, line);
      if (date.isValid()) rec.SetText(n == 1 ? R::DatePickerBeg : R::DatePickerEnd, shell::DateToText(ctx.shell, date));
    } else if (n == 2 || n == 4) {
      const QTime time = shell::TextToTime(ctx.shell, line);
      if (time.isValid())
        rec.SetText(n == 2 ? R::TimePickerBeg : R::TimePickerEnd,
                    shell::TwoDigits(time.hour()) + ctx.shell.TimeSep + shell::TwoDigits(time.minute()));
    } else if (n == 5) {
      // Unlike dates and codes, a check box is always set: a text other than "1" clears it.
      rec.SetChecked(R::CheckBox_PrintBD, line == QLatin1String("1"));
    } else if (n <= 10) {
      const auto& group = LineGroups()[n - 6];
      bool ok = false;
      const int code = line.toInt(&ok);
      if (ok && code >= 1 && code <= group.size()) rec.SetRadio(group[code - 1]);
    } else {
      rec.SetChecked(kLineBoxes[n - 11], line == QLatin1String("1"));
    }
  }
}

void WriteReportOptions(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  QStringList lines = {rec.Text(R::DatePickerBeg), rec.Text(R::TimePickerBeg), rec.Text(R::DatePickerEnd),
                       rec.Text(R::TimePickerEnd), Box(rec, R::CheckBox_PrintBD)};
  for (const auto& group : LineGroups()) lines << Code(rec, group);
  for (R::Id box : kLineBoxes) lines << Box(rec, box);
  shell::WriteTextLines(ctx.Path(kReport000), lines);
}

}  // namespace reports
