/*
 * Launches a program only if it is an existing executable file, using absolute paths so its new
 * working folder cannot change what a relative name means.
 */
#include "process_start.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

bool StartDetached(const QString& program, const QStringList& args) {
  const QFileInfo info(program);
  if (!info.isFile() || !info.isExecutable()) return false;
  return QProcess::startDetached(info.absoluteFilePath(), args, info.absolutePath());
}

}  // namespace platform
