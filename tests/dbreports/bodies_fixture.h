#pragma once
#include <QStringList>

#include "params/correct_record.h"
#include "params/param_state.h"
#include "reports/cor_report_state.h"
#include "reports/page_geom.h"
#include "reports/report_run.h"
#include "reports/report_state.h"
#include "report_db.h"
#include "shell/codec1251.h"
#include "shell/report_file.h"
#include "shell/report_pieces.h"

namespace dbreportstest {

// "|" + the text padded to the width.
inline QString C(const QString& text, int width) { return shell::CellLeft(text, width); }
// The line and its rule line, as the bodies write every table row.
inline QStringList Framed(const QString& line) { return {line, shell::TableRuleLine(int(line.size()))}; }

// The report window's corrector t000815 with tables the program made (SQLite files through Qt
// SQL), the contract hour read from MaskEdit3 (10:00 unless a test sets it), МПа in use, and
// the report file of a run read back as lines.
class BodiesDb : public ReportDb {
 public:
  static constexpr const char* kId = "t000815";
  BodiesDb() {
    ReportOn(kId);
    ctx().Part<shell::Hooks>().ContractHourText = [this] { return cor().Text(params::MaskEdit3); };
    cor().SetText(params::MaskEdit3, QStringLiteral("10:00"));
    ctx().Part<params::ParamState>().PressUnitText = QStringLiteral(u"МПа");
  }
  params::CorrectRecord& cor() { return ctx().Part<params::CorrectRecord>(); }
  reports::CorReportState& st() { return ctx().Part<reports::CorReportState>(); }

  // The period button and dates of the report window; totals from the hours or the archives.
  void Report(R::Id period, const QString& from, const QString& to, bool byHours) {
    rec().SetRadio(period);
    rec().SetText(R::DatePickerBeg, from);
    rec().SetText(R::DatePickerEnd, to.isEmpty() ? from : to);
    ctx().Part<reports::PageSetupState>().RepTotalsByHour = byHours ? 1 : 0;
  }
  // The lines the body writes into a fresh report file.
  template <class Body>
  QStringList Run(Body body) {
    if (reports::OpenReport(ctx()) != 1) return {QStringLiteral("report not opened")};
    body();
    shell::CloseRepFile(ctx());
    QStringList lines = shell::FromCp1251(Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }

  // An hourly row: volumes 9-12, pressure and its unit, temperature, coefficient, flags.
  void HourRow(const QDateTime& t, const QStringList& vols, const QString& p = QStringLiteral("0.5"),
               const QString& unit = QStringLiteral(u"МПа"), const QString& temp = QStringLiteral("20"),
               const QString& coef = QStringLiteral("1"), const QString& flags = QStringLiteral("0"), const char* id = kId) {
    Append(database::kind::nHour, id,
           {{7, t.date()}, {8, t.time()}, {9, vols.value(0)}, {10, vols.value(1)}, {11, vols.value(2)},
            {12, vols.value(3)}, {13, p}, {14, temp}, {16, coef}, {17, flags}, {18, t}, {22, unit}});
  }
  // A daily row of the date: the given fields besides the date and its stamp.
  void DayRow(const QDate& d, QMap<int, QVariant> fields) {
    fields.insert(7, d);
    fields.insert(8, QTime(10, 0));
    fields.insert(20, QDateTime(d, QTime(10, 0), Qt::UTC));
    Append(database::kind::nDay, kId, fields);
  }
  // A parameter block of 32 hexadecimal digits with the contract hour at characters 25-26.
  static QString Block(const char* hourHex) {
    return QString(24, QLatin1Char('0')) + QLatin1String(hourHex) + QString(6, QLatin1Char('0'));
  }
};

}  // namespace dbreportstest
