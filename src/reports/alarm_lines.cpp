#include "alarm_lines.h"

#include "page_geom.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/report_pieces.h"
#include "shell/time_texts.h"

namespace reports {
namespace {

int RepLang(shell::AppContext& ctx) { return ctx.Part<PageSetupState>().LangRep; }

bool ShortForm(shell::AppContext& ctx) { return ctx.Part<PrintKuRecord>().Checked(PrintKuRecord::CheckBox_ShortAl); }

void WrRule(shell::AppContext& ctx) { WrRepLine(ctx, shell::TableRuleLine(kAlarmTabWidth)); }

void WrWithRule(shell::AppContext& ctx, const QString& line) {
  WrRepLine(ctx, line);
  WrRule(ctx);
}

void MarkLines(AlarmState& s) { s.AlarmRowLine = s.AlarmAnyLine = s.AlarmDayLines = 1; }

bool FlowItem(shell::AppContext& ctx, int k) { return k == 12 && FlowSensorNaming(ctx); }

}  // namespace

QString CellPad(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }

QString BoxedText(int lead, const QString& text, int trail) {
  return QStringLiteral("|") + QString(lead, QLatin1Char(' ')) + text + QString(trail, QLatin1Char(' ')) +
         QStringLiteral("|");
}

QString AlarmValues(const QString& vol, const QString& volStd, const QString& duration) {
  return CellPad(vol, 11) + QStringLiteral("|") + CellPad(volStd, 11) + QStringLiteral("|") + CellPad(duration, 11) +
         QStringLiteral("|");
}

QString AlarmPrefix(const QString& date, const QString& time) {
  return shell::CellLeft(date, 10) + shell::CellLeft(time, 5);
}

QString AlarmStartEndText(shell::AppContext& ctx, int k, quint16 cur, quint16 prev) {
  const quint16 bit = AlarmItemBit(k);
  const QString name = AlarmItemName(ctx, k, RepLang(ctx));
  if (k == kDaySummaryItem) return (cur & bit) ? name : QString();
  if ((cur & bit) && !(prev & bit)) {
    if (FlowItem(ctx, k) && RepLang(ctx) == 3) return QStringLiteral("BEGIN : ") + name;
    return RepText(ctx, "ПОЧАТОК: ", "НАЧАЛО : ", "BEGIN: ") + name;
  }
  if ((prev & bit) && !(cur & bit)) return RepText(ctx, "КІНЕЦЬ : ", "КОНЕЦ  : ", "END    : ") + name;
  return {};
}

void WrAlarmTabHead(shell::AppContext& ctx) {
  WrRepLine(ctx, shell::Dashes(kAlarmTabWidth));
  WrRepLine(ctx, RepText(ctx,
                         "| Дата     |Час  |                     Аварійні ситуації           |Об’єм газу |Об’єм газу "
                         "|Тривалість |",
                         "| Дата     |Время|                     Аварийные ситуации          |Объем газа |Объем газа "
                         "|Продолжит. |",
                         "| Date     |Time |                     Alarm situations            |Gas volume |Gas volume "
                         "|Length     |"));
  WrRepLine(ctx, RepLang(ctx) == 3
                     ? QStringLiteral("|          |     |                                                 |by alarm   "
                                      "|st.c.      |           |")
                     : QStringLiteral("|          |     |                                                 |при авр.   "
                                      "|ст.у.      |           |"));
  WrRepLine(ctx, shell::Dashes(kAlarmTabWidth));
}

void PrAlarmTitle(shell::AppContext& ctx) {
  WrRepLine(ctx, QString());
  WrRepLine(ctx, RepText(ctx, "            Діагностичні повідомлення про аварійні ситуації",
                         "                          Диагностические сообщения о аварийных ситуациях",
                         "                          Diagnostic alarm messages"));
  WrRepLine(ctx, QString());
  WrAlarmTabHead(ctx);
}

void WrAlarmEmptyRow(shell::AppContext& ctx, const QString& prefix, const QString& text, const QString& values) {
  if (text.isEmpty()) return;
  AlarmState& s = ctx.Part<AlarmState>();
  const QString situation = QStringLiteral("| ") + CellPad(text, 48) + QStringLiteral("|");
  const QString line = s.AlarmRowLine == 0 ? prefix + situation + values
                                           : shell::CellLeft(QStringLiteral("   ---").rightJustified(10), 10) +
                                                 shell::CellLeft(QStringLiteral(" --"), 5) + situation +
                                                 QStringLiteral("   ----    |   ----    |   ----    |");
  if (!ShortForm(ctx)) WrWithRule(ctx, line);
  MarkLines(s);
}

void WrAlarmContLine(shell::AppContext& ctx, const QString& prefix, int k, quint16 word) {
  if (k == kDaySummaryItem || !(word & AlarmItemBit(k))) return;
  const QString name = AlarmItemName(ctx, k, RepLang(ctx));
  const QString head = FlowItem(ctx, k) && RepLang(ctx) == 3 ? QStringLiteral("|CONTINUE: ")
                                                            : RepText(ctx, "| ПРОДОВЖ: ", "| ПРОДОЛЖ: ", " |CONTINUE: ");
  if (!ShortForm(ctx))
    WrWithRule(ctx, prefix + CellPad(head + name, 50) + QStringLiteral("|0          |0          |0          |"));
  MarkLines(ctx.Part<AlarmState>());
}

void WrAlarmItemTotal(shell::AppContext& ctx, const QString& duration, int k) {
  WrWithRule(ctx, RepText(ctx, "|Сум. тривалiсть |", "|Сум. время      |", "|Sum. time      |") +
                      CellPad(AlarmItemName(ctx, k, RepLang(ctx)), 49) + QStringLiteral("|") +
                      CellPad(QStringLiteral("    -- "), 11) + QStringLiteral("|") + CellPad(QStringLiteral(" --"), 11) +
                      QStringLiteral("|") + CellPad(duration, 11) + QStringLiteral("|"));
}

void WrAlarmTotals(shell::AppContext& ctx) {
  const AlarmState& s = ctx.Part<AlarmState>();
  for (int k = 1; k <= kAlarmItems; ++k)
    if (s.Occurred[k - 1]) WrAlarmItemTotal(ctx, shell::IntervalToText(ctx, s.ClosedSecs[k - 1] + s.DaySecs[k - 1]), k);
}

void WrAlarmDayTotal(shell::AppContext& ctx, const QString& date, const QString& values) {
  if (ShortForm(ctx) && ChosenPeriod(ctx) != PeriodKind::Day) return;
  WrWithRule(ctx, shell::CellLeft(date, 8) + shell::CellLeft(QStringLiteral(" --"), 5) +
                      CellPad(RepText(ctx, "| Того за добу :", "| Итого за сутки :", "| Total per day  :"), 50) +
                      QStringLiteral("|") + values);
}

void WrAlarmMonthTotal(shell::AppContext& ctx, const QString& values) {
  const QString label = ChosenPeriod(ctx) == PeriodKind::Month
                            ? RepText(ctx, "| Того за місяц:", "| Итого за месяц :", "| Total per month:")
                            : RepText(ctx, "| Того за період :", "| Итого за период :", "| Total period   :");
  WrWithRule(ctx, shell::CellLeft(QStringLiteral("    -- "), 10) + shell::CellLeft(QStringLiteral(" --"), 5) +
                      CellPad(label, 50) + QStringLiteral("|") + values);
}

}  // namespace reports
