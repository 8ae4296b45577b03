/*
 * Offers a colour list for each chart quantity and saves the choice when the dialog closes. The
 * constructor fills the boxes, and a clock call soon after selects the stored colours in them. Esc
 * and the close button both end in done, which does the saving, so there is no way to leave
 * without keeping the selection.
 */
#include "color_g_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "dbreports/charts/chart_colors.h"
#include "released_key.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kInitMs = 50;

// One row of the window. entry counts from 1 and may differ from the row: the tenth row has entry
// 11 and its box goes into Boxes[10].
struct Row {
  int entry;
  const char16_t* label;
  const char* box;
};
// In the order of the rows on the window.
constexpr Row kRows[kColorEntries] = {
    {1, u"Vраб", "ColorBoxV_wrkGr"},        {2, u"Vстанд", "ColorBoxV_stdGr"},
    {3, u"Vвнш", "ColorBoxV_vnhGr"},        {4, u"Vст.внш", "ColorBoxV_stvnhGr"},
    {5, u"P", "ColorBoxPGr"},               {6, u"T(град.С)", "ColorBoxTGr"},
    {7, u"Ксжим", "ColorBoxKsgGr"},         {8, u"Ккорр", "ColorBoxKkorGr"},
    {9, u"Vобщ", "ColorBoxV_totalGr"},      {11, u"Vсум.раб", "ColorBoxVsum_wrkGr"},
    {12, u"Vсум.ст.", "ColorBoxVsum_stGr"}, {10, u"Qраб.", "ColorBoxDebitGr"},
    {13, u"Qстд.", "ColorBoxDebitGrSt"},    {14, u"Батарея", "ColorBox_Bat"},
};

QIcon Swatch(quint32 rgb) {
  QPixmap p(16, 12);
  p.fill(QColor(QRgb(rgb)));
  return QIcon(p);
}

}  // namespace

TfColorG::TfColorG(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("TfColorG"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* grid = new QGridLayout(this);
  for (int r = 0; r < kColorEntries; ++r) {
    const Row& row = kRows[r];
    auto* label = new QLabel(QString::fromUtf16(row.label), this);
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(row.box));
    box->setAccessibleName(label->text());
    label->setBuddy(box);
    // Items are added in ColorList order, so done can use the current index of a box directly as
    // an index into ColorList.
    for (int i = 0; i < kColorListSize; ++i) box->addItem(Swatch(ChartColorRgb(ColorList()[i])), ColorListName(i));
    // The boxes of entries 13 and 14 keep Qt's own key handling.
    if (row.entry <= 12) box->installEventFilter(this);
    grid->addWidget(label, r, 0);
    grid->addWidget(box, r, 1);
    Boxes[row.entry - 1] = box;
  }
  ctx.clock().CallAfter(kInitMs, this, [this] { Timer_InitTimer(); });
}

void TfColorG::Timer_InitTimer() {
  const std::array<int, kColorEntries> idx = ShowColorChoices(ctx_);
  // An index past the end of the list selects nothing, and done then treats the box as having no
  // choice.
  for (int e = 0; e < kColorEntries; ++e) Boxes[e]->setCurrentIndex(idx[e] < kColorListSize ? idx[e] : -1);
}

bool TfColorG::eventFilter(QObject* watched, QEvent* event) {
  if (ReleasedKey(event) == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfColorG::done(int result) {
  // Only the first call saves, even if done is entered again.
  if (!saved_) {
    saved_ = true;
    std::array<ChartColor, kColorEntries> chosen{};
    for (int e = 0; e < kColorEntries; ++e) {
      const int i = Boxes[e]->currentIndex();
      // A box without a selection still fills its slot, with all 32 bits set, so the other entries
      // keep their places.
      chosen[e] = i >= 0 ? ColorList()[i] : ChartColor(~0u);
    }
    SaveChartColors(ctx_, chosen);
  }
  QDialog::done(result);
}

}  // namespace dbreports
