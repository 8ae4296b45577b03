/*
 * Adapts the parameters window to ProgEdition after a page file load. The edition tests overlap on
 * purpose of the result: edition 5 passes through all three blocks, edition 6 only the first, and
 * edition 8 the second and then the valve part.
 */
#include "prb_file_view.h"

#include "paged_state.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "shell/app_context.h"

namespace archives {
namespace {

constexpr int kMonthPage = 2, kOperPage = 5;
const QString kNotebook = QStringLiteral("TabbedNotebook2");

void DittoPage(params::CorrectRecord& rec, int page) {
  // The list is padded up to the wanted index before writing: three captions and page 5 give six
  // entries.
  QStringList pages = rec.Items(kNotebook);
  while (pages.size() <= page) pages << QString();
  pages[page] = QStringLiteral("-\"\"-");
  rec.SetItems(kNotebook, pages);
}

}  // namespace

void SetPrbFileView(shell::AppContext& ctx) {
  auto& rec = ctx.Part<params::CorrectRecord>();
  const int e = ctx.shell.ProgEdition;
  const QString month = QStringLiteral("StringGrid3"), oper = QStringLiteral("StringGrid5");
  if (e == 5 || e == 6) {
    rec.SetGridVisible(month, false);
    rec.SetGridVisible(oper, false);
  }
  if (e == 5 || e == 8 || e == 9) {
    DittoPage(rec, kMonthPage);
    rec.SetGridVisible(month, false);
  }
  if (e == 5 || e == 9) {
    rec.SetGridVisible(oper, false);
    DittoPage(rec, kOperPage);
  }
  if (e != 8) return;
  const bool tmac = ctx.Part<PagedState>().TmacVariant != 0;
  // The identification names the ТАВО-ТСД in the interface language.
  const QString& model = ctx.Part<params::ModelProfile>().ModelName;
  const bool valve = tmac || model == QStringLiteral("ТАВО-ТСД") || model == QStringLiteral("TAVO-TSD");
  rec.SetVisible(QStringLiteral("pNo_Klapan"), valve);
  // Set both ways, so loading another device brings these controls back; the two hides below have
  // no such counterpart here.
  for (const char* c : {"bEraseAllV", "lTimeVent"}) rec.SetVisible(QString::fromLatin1(c), !valve);
  if (valve) rec.SetVisible(QStringLiteral("lBanTap"), false);
  if (tmac) rec.SetVisible(QStringLiteral("bZeroErP"), false);
}

}  // namespace archives
