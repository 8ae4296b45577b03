/*
 * Prints the coefficient tables of two meter types as fixed-width text boxes. The values come as
 * ready texts from CoefTextHooks, and nothing is calculated here. Both print functions share
 * PairTable, which sets fourteen pairs in two blocks of seven; they differ in caption, hook and
 * the coefficient numbers at which the blocks start.
 */
#include "coef_tables.h"

#include "coef_text_hooks.h"
#include "page_geom.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"

namespace reports {
namespace {

constexpr int kK300Constants = 8;
constexpr int kPairRows = 7;
constexpr int kCellWidth = 12;

// The descriptions and captions of these tables are Russian for a Russian report and
// Ukrainian for the other two languages.
bool Russian(shell::AppContext& ctx) { return ctx.Part<PageSetupState>().LangRep == 2; }

QString Text(const std::function<QString(int)>& hook, int i) { return hook ? hook(i) : QString(); }

// leftJustified pads but does not cut, so a text longer than 12 characters would push the rest of
// its row out of line.
QString Cell(const QString& text) { return text.leftJustified(kCellWidth) + QStringLiteral("|"); }

// One half is 31 characters wide, matching the halves of the caption and rule in PairTable.
QString PairHalf(const std::function<QString(int)>& coef, int number, int first) {
  return QStringLiteral("|") + QString::number(number).leftJustified(3) + QStringLiteral("|") +
         Cell(Text(coef, first)) + Cell(Text(coef, first + 1));
}

// Rows n = 1..7: pair n from coefficients left + 2(n - 1), pair n + 7 from right + 2(n - 1).
void PairTable(shell::AppContext& ctx, const QString& caption, const std::function<QString(int)>& coef,
               int left, int right) {
  const QString rule = QStringLiteral("|-----------------------------|   |-----------------------------|");
  WrRepLine(ctx, rule);
  WrRepLine(ctx, caption);
  WrRepLine(ctx, rule);
  // With left 13 and right 27, row 3 shows pair 3 from coefficients 17 and 18 beside pair 10 from
  // 31 and 32.
  for (int n = 1; n <= kPairRows; ++n)
    WrRepLine(ctx, PairHalf(coef, n, left + 2 * (n - 1)) + QStringLiteral("   ") +
                       PairHalf(coef, n + kPairRows, right + 2 * (n - 1)));
  WrRepLine(ctx, rule);
}

}  // namespace

void PrintCoefK300(shell::AppContext& ctx) {
  const auto& hooks = ctx.Part<CoefTextHooks>();
  const bool ru = Russian(ctx);
  WrRepLine(ctx, QString());
  WrRepLine(ctx, RepText(ctx, "                    КОЕФІЦІЄНТИ ЛІЧИЛЬНИКА ИРВИС-К-300 ",
                         "                    КОЭФФИЦИЕНТЫ СЧЕТЧИКА ИРВИС-К-300 ",
                         "                    METER COEFFICIENTS IRVIS-Z-300 "));
  const QString rule = QStringLiteral("|") + QString(71, QLatin1Char('-')) + QStringLiteral("|");
  WrRepLine(ctx, rule);
  // Coefficients count from 1 but description rows from 0, hence i - 1. The box closes only if the
  // description arrives padded to 58: with the 12-character value and three bars that makes the 73
  // characters of the rule.
  for (int i = 1; i <= kK300Constants; ++i) {
    const QString name = hooks.K300ConstName ? hooks.K300ConstName(i - 1, ru ? 2 : 1) : QString();
    WrRepLine(ctx, QStringLiteral("|") + name + QStringLiteral("|") + Cell(Text(hooks.CoefTextK300, i)));
  }
  WrRepLine(ctx, rule);
  WrRepLine(ctx, QString());
  WrRepLine(ctx, ru ? QStringLiteral("        Поправочные коэффициенты, учитывающие вязкость газа")
                    : QStringLiteral("        Поправочні коефіцієнти, що враховують в\"язкість газу"));
  PairTable(ctx, QStringLiteral("|п.н|   Ref      |   Kq       |   |п.н|   Ref      |   Kq       |"),
            hooks.CoefTextK300, 13, 27);
}

void PrintCoefJLR(shell::AppContext& ctx) {
  WrRepLine(ctx, QString());
  WrRepLine(ctx, Russian(ctx) ? QStringLiteral("               Поправочные коэффициенты ЖЛР")
                              : QStringLiteral("                Поправочні коефіцієнти ЖЛР"));
  PairTable(ctx, QStringLiteral("|п.н|    Qw      |    Kq      |   |п.н|    Qw      |   Kq       |"),
            ctx.Part<CoefTextHooks>().CoefTextJLR, 1, 15);
}

}  // namespace reports
