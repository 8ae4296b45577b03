#pragma once
#include <QString>
#include <functional>

namespace shell {

// What lower subsystems read of the report window TPrint_ku; the reports fill the slots.
struct ReportWindowHooks {
  // The group named in the report window's group box `ComboBox_Group`; empty slot: empty text.
  std::function<QString()> ComboBox_GroupText;
};

}  // namespace shell
