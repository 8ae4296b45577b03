#pragma once
#include <QString>
#include <functional>

namespace devices {

// The PLH windows the core opens; an empty slot does nothing (a file choice answers "").
struct PlhHooks {
  std::function<void()> ShowWrAutoPLH;   // the automatic write chain, modal
  std::function<void()> ShowListParPLH;  // the written-parameter list, modal
  // The open dialog in folder dir with the CSV filter; the chosen path, "" when cancelled.
  std::function<QString(const QString& dir)> ChooseCsvFile;
};

}  // namespace devices
