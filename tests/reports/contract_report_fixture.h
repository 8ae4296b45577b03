#pragma once
#include <QStringList>

#include "reports/report_run.h"
#include "reports_fixture.h"
#include "shell/hooks.h"
#include "shell/report_file.h"

namespace reportstest {

// A Russian report of a known corrector with contract day 1 and contract hour 10:00; a
// builder run into RepDay over the chosen period kind and dates gives the lines it wrote.
class ContractReportTest : public ReportsTest {
 protected:
  ContractReportTest() {
    ctx().shell.LangUI = 2;
    ctx().shell.VolDecimals = 2;
    auto& sh = ctx().Part<shell::Hooks>();
    sh.ContractHourText = [this] { return cor().Text(params::MaskEdit3); };
    sh.ContractDayText = [] { return QStringLiteral("1"); };
    sh.CorNumKnown = [] { return true; };
    cor().SetText(params::MaskEdit3, QStringLiteral("10:00"));
  }
  QStringList Build(void (*builder)(shell::AppContext&), reports::PrintKuRecord::Id kind, const QString& from,
                    const QString& to = {}) {
    rec().SetRadio(kind);
    rec().SetText(reports::PrintKuRecord::DatePickerBeg, from);
    rec().SetText(reports::PrintKuRecord::DatePickerEnd, to.isEmpty() ? from : to);
    if (reports::OpenReport(ctx()) != 1) return {QStringLiteral("not opened")};
    builder(ctx());
    shell::CloseRepFile(ctx());
    QStringList lines = shell::FromCp1251(home.Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }
};

}  // namespace reportstest
