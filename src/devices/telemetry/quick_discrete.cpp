/*
 * Lets one discrete sensor be changed inside the encoded text lDis_Sens through a short list.
 * FindQuickDiChoice must run first: it fills the list and keeps in TmState the position that
 * ApplyQuickDiChoice later overwrites. One index serves as list entry, as place in kQuickLetters
 * and as code for DiName.
 */
#include "quick_discrete.h"

#include <QStringList>

#include "params/lang_text.h"
#include "sensor_tables.h"
#include "shell/app_context.h"
#include "tm_record.h"
#include "tm_state.h"

namespace devices {

namespace {

// The order must match both the list and the codes of DiName; moving a letter would store a sensor
// other than the one named.
constexpr char16_t kQuickLetters[] = u"0ABCDEF";

int QuickIndexOf(QChar c) {
  for (int i = 0; i < kQuickDiChoices; ++i)
    if (c.unicode() == kQuickLetters[i]) return i;
  return -1;
}

QStringList QuickNames(int lang) {
  QStringList names;
  for (int i = 0; i < kQuickDiChoices; ++i) names << QuickDiName(i, lang);
  return names;
}

}  // namespace

QString QuickDiName(int index, int lang) {
  if (index < 0 || index >= kQuickDiChoices) return {};
  return DiName(index, lang, true);
}

void FindQuickDiChoice(shell::AppContext& ctx, TmRecord& tm) {
  TmState& st = ctx.Part<TmState>();
  const int lang = ctx.shell.LangUI;
  tm.SetItems(TmRecord::cbDis_Sens, QuickNames(lang));
  // 0 means that no position was found, and ApplyQuickDiChoice then changes nothing.
  st.QuickDiPos = 0;
  const QString text = tm.Text(TmRecord::lDis_Sens);
  for (int pos = 1; pos <= 6 && pos <= text.size(); ++pos) {
    // "0" counts as a match, so a free position ahead of a lettered one wins: in "S0A" the "S" is
    // skipped and position 2 is taken with index 0.
    const int index = QuickIndexOf(text[pos - 1]);
    if (index < 0) continue;
    st.QuickDiIdx = index;
    st.QuickDiPos = pos;
    tm.SetItemIndex(TmRecord::cbDis_Sens, index);
    tm.SetText(TmRecord::cbDis_Sens, QuickDiName(index, lang));
    return;
  }
}

void ApplyQuickDiChoice(shell::AppContext& ctx, TmRecord& tm) {
  TmState& st = ctx.Part<TmState>();
  const int index = int(QuickNames(ctx.shell.LangUI).indexOf(tm.Text(TmRecord::cbDis_Sens)));
  if (index < 0) {
    ctx.ui().Message(params::LangText(ctx, "Помилка завдання типу датчика!", "Ошибка задания типа датчика!",
                                      "Encoder type setting error!"),
                     shell::UiPort::Icon::Error);
    return;
  }
  QString text = tm.Text(TmRecord::lDis_Sens);
  const int pos = st.QuickDiPos;
  // Positions count from 1. For position 2 the text needs at least 18 characters, and the
  // characters at indices 1, 9 and 17 are replaced.
  if (pos < 1 || text.size() < pos + 16) return;
  st.QuickDiIdx = index;
  text[pos - 1] = QChar(kQuickLetters[index]);
  text[pos + 7] = index == 0 ? u'0' : u'7';
  text[pos + 15] = index == 0 ? u'0' : u'2';
  tm.SetText(TmRecord::lDis_Sens, text);
}

}  // namespace devices
