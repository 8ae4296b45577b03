/*
 * Finds the program folder and builds full paths below it. The constructor makes the folder end in
 * a slash, so Full can join names by plain appending.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>

namespace shell {

ProgPaths ProgPaths::FromEnvironment() {
  const QString home = qEnvironmentVariable("TAVO_HOME");
  if (!home.isEmpty()) return ProgPaths(home);
  // Qt needs the QCoreApplication object to exist before this call.
  return ProgPaths(QCoreApplication::applicationDirPath());
}

ProgPaths::ProgPaths(const QString& dirProg) : dirProg_(QDir::fromNativeSeparators(dirProg)) {
  if (!dirProg_.endsWith('/')) dirProg_ += '/';
}

QString ProgPaths::Full(const QString& relative) const {
  qsizetype from = 0;  // leading separators of either kind are dropped
  while (from < relative.size() && (relative[from] == u'/' || relative[from] == u'\\')) ++from;
  QString full;
  full.reserve(dirProg_.size() + relative.size() - from);
  full.append(dirProg_).append(QStringView(relative).sliced(from));
  // Conversion starts after the folder part, so "\Work\a.txt" becomes the folder plus
  // "Work/a.txt".
  QChar* const end = full.data() + full.size();
  for (QChar* c = full.data() + dirProg_.size(); c != end; ++c)
    if (*c == u'\\') *c = u'/';
  return full;
}

}  // namespace shell
