#include "paths.h"

#include <QCoreApplication>
#include <QDir>

namespace shell {

ProgPaths ProgPaths::FromEnvironment() {
  const QString home = qEnvironmentVariable("TAVO_HOME");
  if (!home.isEmpty()) return ProgPaths(home);
  return ProgPaths(QCoreApplication::applicationDirPath());
}

ProgPaths::ProgPaths(const QString& dirProg) : dirProg_(QDir::fromNativeSeparators(dirProg)) {
  if (!dirProg_.endsWith('/')) dirProg_ += '/';
}

QString ProgPaths::Full(const QString& relative) const {
  QString rel = relative;
  rel.replace('\\', '/');
  while (rel.startsWith('/')) rel.remove(0, 1);
  return dirProg_ + rel;
}

}  // namespace shell
