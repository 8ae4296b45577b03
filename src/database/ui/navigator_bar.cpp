/*
 * Builds a row of tool buttons from a constant table, in table order, each click passing its own
 * Btn to one callback. Each connection holds a copy of the callback, so the caller's function
 * object may go away, but whatever it captures by reference or pointer must outlive the bar.
 */
#include "navigator_bar.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace database {
namespace {

using Btn = NavigatorBD::Btn;

struct NavButton {
  Btn button;
  const char* name;
  const char* glyph;
  const char16_t* caption;
};
constexpr NavButton kNavButtons[] = {
    {Btn::First, "First", "|<", u"Первая запись"},
    {Btn::Prior, "Prior", "<", u"Предыдущая запись"},
    {Btn::Next, "Next", ">", u"Следующая запись"},
    {Btn::Last, "Last", ">|", u"Последняя запись"},
    {Btn::Refresh, "Refresh", "~", u"Обновить"},
};

}  // namespace

QWidget* MakeNavigatorBar(const QString& name, bool withRefresh, QWidget* parent,
                          const std::function<void(NavigatorBD::Btn)>& clicked) {
  auto* nav = new QWidget(parent);
  nav->setObjectName(name);
  auto* lay = new QHBoxLayout(nav);
  lay->setContentsMargins(0, 0, 0, 0);
  for (const NavButton& b : kNavButtons) {
    if (b.button == Btn::Refresh && !withRefresh) continue;
    auto* tb = new QToolButton(nav);
    // The name DBNavigator_Mesk, for example, gives DBNavigator_Mesk_First for the first button.
    tb->setObjectName(name + "_" + QLatin1String(b.name));
    tb->setText(QLatin1String(b.glyph));
    const QString caption = QString::fromUtf16(b.caption);
    tb->setToolTip(caption);
    tb->setAccessibleName(caption);
    QObject::connect(tb, &QToolButton::clicked, nav, [clicked, which = b.button] { clicked(which); });
    lay->addWidget(tb);
  }
  return nav;
}

}  // namespace database
