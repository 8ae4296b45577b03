#pragma once
#include <QString>

namespace shell {

// The program folder and the one helper that turns the program's relative names
// ("Work\FileInRS.000") into full paths below it.
class ProgPaths {
 public:
  // The folder named by TAVO_HOME when set, else the executable's folder.
  static ProgPaths FromEnvironment();
  explicit ProgPaths(const QString& dirProg);

  // DirProg: the program folder with a trailing separator.
  const QString& DirProg() const { return dirProg_; }
  // Relative name with '\' or '/' separators -> DirProg + name with '/'; spelling and case kept.
  QString Full(const QString& relative) const;

 private:
  QString dirProg_;
};

}  // namespace shell
