/*
 * Makes, copies and checks the small binary marker file that tells which program edition wrote it.
 * Writing goes to Rebuild under the application's path; copying takes the file of the same
 * relative name from the synchronisation folder into Current and then checks that copy. The check
 * reads its bytes from the Current copy and uses the synchronisation folder to see which programs
 * lie there.
 */
#include "rebuild_marker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include "app_context.h"
#include "file_routines.h"

namespace shell {

namespace {

const QString kWritten = QStringLiteral("Rebuild\\c_VD.000");
const QString kCopied = QStringLiteral("Current\\c_VD.000");

// A file of the synchronisation folder; the stored folder may carry '\' separators.
QString InSynchFolder(const QString& dirSynch, const QString& relative) {
  // Backslashes are turned first, since outside Windows '\' is an ordinary file name character.
  QString path = dirSynch + PathDelimIfMissing(dirSynch) + relative;
  return QDir::cleanPath(path.replace('\\', '/'));
}

// A sibling program in the folder, with or without the Windows suffix.
bool HasProgram(const QString& dirSynch, const QString& exeName) {
  // Dropping four characters takes off ".exe": "Tavo_V.exe" gives "Tavo_V".
  QString bare = exeName;
  bare.chop(4);
  return QFileInfo::exists(InSynchFolder(dirSynch, exeName)) || QFileInfo::exists(InSynchFolder(dirSynch, bare));
}

}  // namespace

QByteArray MakeRebuildMarker(quint8 edition) {
  QByteArray bytes(marker::kSize, '\0');
  auto* random = QRandomGenerator::global();
  for (char& b : bytes) b = char(random->bounded(255));
  // The fixed bytes go in after the random fill, which would otherwise overwrite them.
  for (int i = 0; i < 3; ++i) bytes[marker::kFamilyPos[i]] = marker::kFamilyValue[i];
  bytes[marker::kEditionPos] = edition == 2 ? marker::kViewer : marker::kNotViewer;
  return bytes;
}

bool WriteRebuildMarker(AppContext& ctx) {
  const QString path = ctx.Path(kWritten);
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(MakeRebuildMarker(ctx.shell.ProgEdition));
  // commit() also answers false after a failed write() and then leaves an earlier marker as it
  // was.
  return file.commit();
}

bool CopyRebuildMarker(AppContext& ctx, const QString& dirSynch) {
  const QString source = InSynchFolder(dirSynch, kWritten);
  if (!QFileInfo::exists(source)) return false;
  const QString target = ctx.Path(kCopied);
  // QFile::copy does not overwrite, so the old copy goes first; a missing source has already
  // returned and leaves it in place.
  if (QFileInfo::exists(target) && !QFile::remove(target)) return false;
  QDir().mkpath(QFileInfo(target).path());
  QFile file(source);
  if (!file.copy(target)) {
    ctx.ui().Message(QStringLiteral("Ошибка! при копировании файла ") + QDir::toNativeSeparators(source) +
                         QStringLiteral(" - код ошибки: ") + QString::number(int(file.error())),
                     UiPort::Icon::Error);
    return false;
  }
  return CheckRebuildMarker(ctx, dirSynch);
}

bool CheckRebuildMarker(AppContext& ctx, const QString& dirSynch) {
  QFile file(ctx.Path(kCopied));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.read(marker::kSize);
  if (bytes.size() < marker::kSize) return false;
  for (int i = 0; i < 3; ++i)
    if (bytes[marker::kFamilyPos[i]] != marker::kFamilyValue[i]) return false;
  const char edition = bytes[marker::kEditionPos];
  if (edition != marker::kViewer && edition != marker::kNotViewer) return false;
  const bool viewer = edition == marker::kViewer;
  // An absent program sets no condition: with only Tavo_V there the edition byte must be 0xB2,
  // with neither program both values pass.
  return (!HasProgram(dirSynch, QStringLiteral("Tavo_V.exe")) || viewer) &&
         (!HasProgram(dirSynch, QStringLiteral("Tavo_D.exe")) || !viewer);
}

}  // namespace shell
