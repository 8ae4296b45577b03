#pragma once
#include <QStringList>

#include "database/param_file.h"
#include "database/registry.h"
#include "dbreports/group/sel_period.h"
#include "params/param_state.h"
#include "shell/codec1251.h"
#include "dbreports/group/select_flow.h"
#include "dbreports/group/select_record.h"
#include "dbreports/group/select_state.h"
#include "polling/console_hooks.h"
#include "polling/packs/group_packs.h"
#include "report_db.h"
#include "shell/form_modes.h"
#include "shell/text_lines.h"

namespace dbreportstest {

using Sel = dbreports::SelectBDRecord;

// A group "Юг" (file g1) of the group index and the report window on a group statistics
// report of it; the correctors' registry rows, parameter files and archive tables are made by
// the program itself (SQLite files through Qt SQL).
class GroupDb : public ReportDb {
 public:
  GroupDb() {
    ctx().Part<polling::ConsoleHooks>().GrFileOfName = [this](const QString& n) {
      return polling::GrFileOfName(ctx(), n);
    };
    EXPECT_TRUE(shell::WriteTextLines(Path(QStringLiteral("Group\\name_G.000")), {QStringLiteral(u"1/g1/Юг/")}));
    rec().SetRadio(R::RadioButton_StatD);
    rec().SetRadio(R::RadioButton_Group);
    rec().SetText(R::ComboBox_Group, QStringLiteral(u"Юг"));
    ctx().Part<shell::FormModes>().ModeSelectBD = 1;
  }
  Sel& sel() { return ctx().Part<Sel>(); }
  dbreports::SelectState& state() { return ctx().Part<dbreports::SelectState>(); }

  // A registered corrector ТАВО-1.01 of the serial, with its parameter file unless told not.
  void Corrector(const QString& ident, const QString& serial, const QString& branch, bool paramFile = true) {
    namespace mesk = database::mesk;
    Registry(ident, {{mesk::kSerialNum, serial}, {mesk::kTypeMesk, QStringLiteral(u"ТАВО-1.01")}});
    if (!paramFile) return;
    InHand(serial, QStringLiteral(u"ООО Газ"), branch);
    ctx().Part<params::CorrectRecord>().SetText(params::StaticText2, QStringLiteral("MESK-1.01  V47a 2264"));
    auto& table = ctx().Part<params::ParamState>().ParamTable;
    for (QByteArray& entry : table) entry.clear();
    table[99] = serial.toLatin1();  // the number, the enterprise and the branch the window shows
    table[113] = shell::ToCp1251(QStringLiteral(u"ООО Газ"));
    table[121] = shell::ToCp1251(branch);
    ASSERT_TRUE(database::WrParFile(ctx(), ident));
  }
  // The group file: the correctors ticked, in order.
  void Group(const QStringList& idents) {
    QStringList lines = {QStringLiteral(u"0*Юг"), QStringLiteral("2*001000000000")};
    for (const QString& id : idents) lines << QStringLiteral("3*1*") + QString(20, u'x') + id.rightJustified(10);
    ASSERT_TRUE(shell::WriteTextLines(Path(QStringLiteral("Group\\g1")), lines));
  }
  // The report window's period of the hourly or daily archive.
  void Period(bool hourly, const QString& begDate, const QString& begTime, const QString& endDate,
              const QString& endTime) {
    rec().SetRadio(hourly ? R::RadioButton_SumHour : R::RadioButton_SumDay);
    rec().SetText(R::DatePickerBeg, begDate);
    rec().SetText(R::TimePickerBeg, begTime);
    rec().SetText(R::DatePickerEnd, endDate);
    rec().SetText(R::TimePickerEnd, endTime);
  }
  // An hourly record at t: the four volumes, the flag text, the stored sums.
  void HourRec(const QString& ident, const QDateTime& t, const QStringList& vols,
               const QString& flags = QStringLiteral("0"), const QDate& date = {}) {
    Append(kind::nHour, ident,
           {{7, date.isValid() ? date : t.date()},
            {8, t.time()},
            {9, vols.value(0)},
            {10, vols.value(1)},
            {11, vols.value(2)},
            {12, vols.value(3)},
            {17, flags},
            {18, t},
            {19, vols.value(4)},
            {20, vols.value(5)}});
  }
  // A daily record of the date.
  void DayRec(const QString& ident, const QDate& d, const QStringList& vols,
              const QString& flags = QStringLiteral("0")) {
    Append(kind::nDay, ident,
           {{7, d},
            {8, QTime(10, 0)},
            {9, vols.value(0)},
            {10, vols.value(1)},
            {11, vols.value(2)},
            {12, vols.value(3)},
            {18, flags},
            {20, QDateTime(d, QTime(10, 0), Qt::UTC)},
            {21, vols.value(4)},
            {22, vols.value(5)}});
  }
  // The window's start and its whole collection, as its two timers run them.
  void Collect() {
    ASSERT_TRUE(dbreports::GetSelPeriod(ctx()));
    sel().Reset();
    dbreports::SelectBDShow(ctx());
    dbreports::SelectBDInit(ctx());
    dbreports::SelCollectTick(ctx());
  }
  // Column col of every data row of a grid.
  static QStringList Column(const shell::GridModel& g, int col) {
    QStringList cells;
    for (int r = 1; r < g.RowCount(); ++r) cells << g.Cell(col, r);
    return cells;
  }
};

}  // namespace dbreportstest
