/*
 * Builds fixed-width report pieces, the bordered ones from the plain ones, and hands finished
 * character lines to the report writer slot when it is set.
 */
#include "report_pieces.h"

#include "app_context.h"
#include "hooks.h"
#include "str_routines.h"

namespace shell {

QString Dashes(int n) { return RepeatChar('-', n); }

QString DashesMin1(int n) { return Dashes(qMax(n, 1)); }

// Both borders count toward n: 10 gives eight dashes. CellBoxed adds its borders on top of n.
QString TableRuleLine(int n) { return "|" + Dashes(n - 2) + "|"; }

QString CellLeft(const QString& text, int n) { return "|" + PadRight(' ', text, n); }

QString CellBoxed(const QString& text, int n) { return CellLeft(text, n) + "|"; }

void PrintCharLine(AppContext& ctx, QChar c, int n) {
  const auto& write = ctx.Part<Hooks>().WrRepLine;
  if (write) write(RepeatChar(c, n));
}

}  // namespace shell
