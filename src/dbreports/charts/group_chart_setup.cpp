#include "group_chart_setup.h"

#include "shell/app_context.h"

namespace dbreports {

const QStringList& GroupParItems() {
  static const QStringList items = {QStringLiteral(u"Vраб       "), QStringLiteral(u"Vстд"),
                                    QStringLiteral(u"Vвнш"),        QStringLiteral(u"Vстд.внш"),
                                    QStringLiteral(u"Vраб+Vвнш"),   QStringLiteral(u"Vстд.+ст.внш")};
  return items;
}

QString GroupParNames(int j) {
  static const QStringList names = {QStringLiteral(u"Vраб"),     QStringLiteral(u"Vстд"),
                                    QStringLiteral(u"Vавр"),     QStringLiteral(u"Vстд.авр"),
                                    QStringLiteral(u"Vсум.раб"), QStringLiteral(u"Vсум.ст.")};
  return j >= 1 && j <= kGroupPars ? names[j - 1] : QString();
}

bool GroupParChecked(shell::AppContext& ctx, int j) {
  const std::vector<bool>& t = ctx.Part<MakeGrafGrRecord>().ticked;
  return j >= 1 && j <= int(t.size()) && t[size_t(j - 1)];
}

bool AnyParCheckedGr(shell::AppContext& ctx) {
  for (int j = 1; j <= kGroupPars; ++j)
    if (GroupParChecked(ctx, j)) return true;
  return false;
}

}  // namespace dbreports
