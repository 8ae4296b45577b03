#pragma once
#include <QStringList>

namespace shell {

struct StartFlags {
  quint8 StartFlagD = 0;  // "$d": straight into scheduled group polling, hidden in the tray
  quint8 StartFlagV = 0;  // "$v": main and parameters windows hidden, polling console in front
};

// Reads the command-line flags from the arguments after the program name: only the first
// argument counts, compared without regard to case.
StartFlags ParseStartFlags(const QStringList& args);

}  // namespace shell
