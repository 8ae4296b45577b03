/*
 * Loads and stores the two panel heights in SelectState as a two-line text file; reader and writer
 * must keep the same line order, pSelGr first.
 */
#include "tr_gr_file.h"

#include "select_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/text_lines.h"

namespace dbreports {
namespace {

const char* const kTrGrFile = "Current\\tr_gr.000";
constexpr int kDefaultHeight = 150;

QString TrGrPath(shell::AppContext& ctx) { return ctx.Path(QString::fromLatin1(kTrGrFile)); }

// value() gives an empty string past the end of the list, so a file holding just "200" yields
// heights 200 and 0, not the default 150.
int HeightOf(const QStringList& lines, int i) { return int(shell::TextToInt64Safe(lines.value(i))); }

}  // namespace

void RdTrGr(shell::AppContext& ctx) {
  SelectState& s = ctx.Part<SelectState>();
  const std::optional<QStringList> lines = shell::ReadTextLines(TrGrPath(ctx));
  s.TrGrHeightGr = lines ? HeightOf(*lines, 0) : kDefaultHeight;
  s.TrGrHeightSlim = lines ? HeightOf(*lines, 1) : kDefaultHeight;
}

void WrTrGr(shell::AppContext& ctx) {
  const SelectState& s = ctx.Part<SelectState>();
  shell::WriteTextLines(TrGrPath(ctx), {QString::number(s.TrGrHeightGr), QString::number(s.TrGrHeightSlim)});
}

}  // namespace dbreports
