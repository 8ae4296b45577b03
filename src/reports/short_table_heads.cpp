/*
 * Writes the headers of the short report tables line by line through WrRepLine. The hourly, daily
 * and pressure heads pick a caption by language and edition and pass it to Header, which frames it
 * with rules. The alarm head has two caption lines and writes its own frame, also leaving its
 * width in DiagState for the code that prints the rows. Captions are fixed-width text, so a
 * changed column must keep the same width in all three languages and in the rows below.
 */
#include "short_table_heads.h"

#include <QStringList>

#include "diag_table.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"

namespace reports {
namespace {

// The least width of an alarm caption line. Padding does not cut, so the captions here, 90
// characters long, pass unchanged.
constexpr int kAlarmCaptionWidth = 75;

// Edition 5 is the one whose hourly and daily tables go without the flag columns.
bool EditionW(shell::AppContext& ctx) { return ctx.shell.ProgEdition == 5; }

// Has no leading bar because it is appended to a caption that already ends in one; it widens the
// table by four characters.
QString FlagCols() { return QStringLiteral("И|В|"); }

QString DailyTitle(shell::AppContext& ctx) {
  return RepText(ctx, "                           Добові  дані", "                        Суточные данные",
                 "                        Daily data");
}

void Rule(shell::AppContext& ctx, int width) { WrRepLine(ctx, QString(width, QLatin1Char('-'))); }

// The rules are measured from the finished caption, so flag columns must be appended before the
// call. The hourly caption gives rules of 52 characters without them and 56 with them.
void Header(shell::AppContext& ctx, const QString& title, const QString& caption) {
  WrRepLine(ctx, title);
  WrRepLine(ctx, QString());
  Rule(ctx, int(caption.size()));
  WrRepLine(ctx, caption);
  Rule(ctx, int(caption.size()));
}

}  // namespace

void PrHourHeadShort(shell::AppContext& ctx) {
  const QString caption = RepText(ctx, "| Дата     |Час   |Vроб.     |Vавр.     |Vроб.+Vавр|",
                                  "| Дата     |Время |Vраб.     |Vавр.     |Vраб.+Vавр|",
                                  "| Date     |Time  |Vwork     |Valarm    |Vwr.+Val. |");
  Header(ctx,
         RepText(ctx, "                             Погодинні  дані", "                             Почасовые данные",
                 "                             Hourly data"),
         EditionW(ctx) ? caption : caption + FlagCols());
}

void PrDayPresHeadTime(shell::AppContext& ctx) {
  Header(ctx, DailyTitle(ctx),
         RepText(ctx, "| Дата     |Время |P cереднє значення|", "| Дата     |Время |P cреднее значение|",
                 "| Date     |Time  |P mean value      |"));
}

void PrDayPresHead(shell::AppContext& ctx) {
  Header(ctx, DailyTitle(ctx),
         RepText(ctx, "| Дата     |P cереднє значення|", "| Дата     |P cреднее значение|",
                 "| Date     |P mean value      |"));
}

void PrDayVolHeadShort(shell::AppContext& ctx) {
  // The plus binds tighter than the conditional, so the flag columns go to the second caption
  // alone. The edition 5 caption also differs in the name of its Russian third column.
  const QString caption =
      EditionW(ctx) ? RepText(ctx, "| Дата     |Vроб.     |Vавр.     |Vроб.+Vавр|Vнарост.   |",
                              "| Дата     |Vраб.     |Vвнш.     |Vраб.+Vавр|Vнараст.   |",
                              "| Date     |Vwork     |Valarm    |Vwr.+Val. |Vincreasing|")
                    : RepText(ctx, "| Дата     |Vроб.     |Vавр.     |Vроб.+Vавр|Vнарост.   |",
                              "| Дата     |Vраб.     |Vавр.     |Vраб.+Vавр|Vнараст.   |",
                              "| Date     |Vwork     |Valarm    |Vwr.+Val. |Vincreasing|") +
                          FlagCols();
  Header(ctx, DailyTitle(ctx), caption);
}

void PrAlarmDiagHead(shell::AppContext& ctx) {
  const QStringList captions = {
      RepText(ctx, "| Дата     | Ситуації | Початок  |Закінчення|Тривалість  |Кіл-ть|V газу      |Пікове     |",
              "| Дата     | Ситуации | Начало   | Окончание|Продолжит.  |Кол-во|V газа      |Пиковое    |",
              "| Дата     |Situations| Start    | Ending   |Lasting     |Quant.|V gas       |Peak       |"),
      RepText(ctx, "|          |          |          |          |            |повтор|при авр.    |значення   |",
              "|          |          |          |          |            |повтор|при авр.    |значение   |",
              "|          |          |          |          |            |repeat|alarm.      |value      |")};
  WrRepLine(ctx, QString());
  WrRepLine(ctx, RepText(ctx, "         Діагностичні повідомлення про аварійні ситуації",
                         "         Диагностические сообщения о аварийных ситуациях",
                         "         Diagnostic alarm messages"));
  WrRepLine(ctx, QString());
  // The first line sets the width for both rules and for the rows, so the second caption line must
  // be equally long.
  const int width = int(captions[0].size());
  // Kept in one byte, which limits the table to 255 characters.
  ctx.Part<DiagState>().AlarmTabWidth = quint8(width);
  Rule(ctx, width);
  for (const QString& line : captions) WrRepLine(ctx, line.rightJustified(kAlarmCaptionWidth));
  Rule(ctx, width);
}

}  // namespace reports
