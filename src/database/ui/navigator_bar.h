#pragma once
#include <QWidget>
#include <functional>

#include "database/data_source.h"

namespace database {

// The buttons of a navigator in a row: First, Prior, Next, Last (and Refresh when asked),
// each named <name>_<button>, showing its glyph, its caption as tool tip and accessible name.
QWidget* MakeNavigatorBar(const QString& name, bool withRefresh, QWidget* parent,
                          const std::function<void(NavigatorBD::Btn)>& clicked);

}  // namespace database
