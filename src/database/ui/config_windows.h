#pragma once
#include "shell/ui/form_opener.h"

namespace database {

// The corrector configurator TfEdCorBD and the gas editor TfEd_Gas, opened by class name
// with their mode through the main window's form openers, modally above the window in front
// of the owner; registered for as long as this object lives.
class ConfigWindows {
 public:
  ConfigWindows(shell::AppContext& ctx, QWidget& owner);

 private:
  shell::FormOpenerScope scope_;
};

}  // namespace database
