#pragma once
#include "shell/ui/form_opener.h"

namespace dbreports {

// The chart windows TfGraf, TfMakeGrafMK, TfColorG and TfSet_Gr opened by name through the
// main window's form openers while this object lives.
class ChartWindows {
 public:
  ChartWindows(shell::AppContext& ctx, QWidget& owner);

 private:
  shell::FormOpenerScope scope_;
};

}  // namespace dbreports
