#pragma once
#include "shell/ui/form_opener.h"

namespace dbreports {

// While this object lives: the group chart set-up window TfMakeGrafGr and the snapshot window
// TfSaveG open by name, ПЕЧАТЬ prints the shown chart window's chart, and the snapshot's save
// dialog asks for the JPEG file.
class ChartOutputWindows {
 public:
  ChartOutputWindows(shell::AppContext& ctx, QWidget& owner);
  ~ChartOutputWindows();

 private:
  shell::AppContext& ctx_;
  shell::FormOpenerScope scope_;
};

}  // namespace dbreports
