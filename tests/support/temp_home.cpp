/*
 * Sets up a temporary program folder with a recording UI port, and resolves file names through the
 * context.
 */
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

// dir_ is declared before ctx_, so the folder exists when its path is taken.
TempHome::TempHome() : ctx_(std::make_unique<shell::AppContext>(shell::ProgPaths(dir_.path()))) {
  auto ui = std::make_unique<shell::RecordingUiPort>();
  // Must precede the move, which empties ui.
  ui_ = ui.get();
  ctx_->SetUi(std::move(ui));
}

void TempHome::Write(const QString& relative, const QByteArray& bytes) const {
  const QString path = Path(relative);
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QByteArray TempHome::Read(const QString& relative) const {
  QFile f(Path(relative));
  // A missing file also reads as empty; Exists() tells the two apart.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempHome::Exists(const QString& relative) const { return QFileInfo::exists(Path(relative)); }

}  // namespace testsupport
