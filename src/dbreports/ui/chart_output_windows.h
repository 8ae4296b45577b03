#pragma once
#include "shell/ui/form_opener.h"

namespace dbreports {

// The outputs of the chart window while this object lives: ПЕЧАТЬ prints the shown chart
// window's chart, the snapshot window TfSaveG opens by name, and its save dialog asks for the
// JPEG file.
class ChartOutputWindows {
 public:
  ChartOutputWindows(shell::AppContext& ctx, QWidget& owner);
  ~ChartOutputWindows();

 private:
  shell::AppContext& ctx_;
  shell::FormOpenerScope scope_;
};

}  // namespace dbreports
