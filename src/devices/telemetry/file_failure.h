#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace devices {

// Writes a text file whole (code page 1251, CR LF); when it cannot be written the person is
// told, in the interface language, which file was not saved. True when written.
bool WriteOrSay(shell::AppContext& ctx, const QString& path, const QStringList& lines);

}  // namespace devices
