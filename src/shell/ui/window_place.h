#pragma once

class QWidget;

namespace shell {

// Places the window in the middle of its screen.
void CenterOnScreen(QWidget* window);

}  // namespace shell
