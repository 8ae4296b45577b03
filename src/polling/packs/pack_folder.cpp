/*
 * Packs a folder tree into one file and unpacks it again. The pack holds a magic number and a
 * member count, then for each member its name, stored size and stored bytes. Packing builds the
 * new file aside and puts it in place on commit. Unpacking checks the layout, expands the members
 * into a temporary folder beside the target and renames them into place only when all of them have
 * succeeded. The first failure ends the work and is reported through the optional fault.
 */
#include "pack_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <vector>

#include "file_tree.h"
#include "zlib_codec.h"

namespace polling {
namespace {

bool Fail(PackFault* out, PackFault f) {
  if (out) *out = f;
  return false;
}

bool WriteU32(QIODevice& dev, quint32 v) {
  char b[4];
  // The low byte comes first whatever the machine: 1 is written as 01 00 00 00.
  qToLittleEndian<quint32>(v, b);
  return dev.write(b, 4) == 4;
}

QString CleanFolder(const QString& folder) {
  QString f = folder;
  f.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir::cleanPath(f);
}

// Copies the stored member file into the pack: its size, then its bytes.
bool AppendStored(QIODevice& pack, const QString& storedPath) {
  QFile stored(storedPath);
  if (!stored.open(QIODevice::ReadOnly)) return false;
  const qint64 size = stored.size();
  // The size field has four bytes, so a stored member above 4294967295 bytes is refused.
  if (size > qint64(0xFFFFFFFFu) || !WriteU32(pack, static_cast<quint32>(size))) return false;
  qint64 left = size;
  while (left > 0) {
    const QByteArray block = stored.read(std::min<qint64>(left, 64 * 1024));
    // An empty block before the announced size is reached means a read error or a shortened file;
    // going on would leave the size field wrong.
    if (block.isEmpty() || pack.write(block) != block.size()) return false;
    left -= block.size();
  }
  return true;
}

// A member can replace what is at its place: no folder stands where its file goes, and no
// file where one of its folders goes.
bool CanPlace(const QString& target, const QString& relative) {
  QString path = target;
  const QStringList parts = relative.split(QLatin1Char('/'));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    path += QLatin1Char('/') + parts[i];
    const QFileInfo info(path);
    // Nothing exists from this name down, so the rest can be created freely.
    if (!info.exists()) return true;
    // For "a/b.txt" an existing "a" must be a folder, while an existing "b.txt" must not be one.
    if (i + 1 < parts.size() ? !info.isDir() : info.isDir()) return false;
  }
  return true;
}

}  // namespace

bool PackFolder(const QString& folder, const QString& packPath, const PackMemberCodec& compress, PackFault* fault) {
  if (fault) *fault = PackFault::None;
  const QString base = CleanFolder(folder) + QLatin1Char('/');
  const QStringList files = ListFilesTree(base);
  std::vector<QByteArray> names;
  for (const QString& f : files) {
    // Names are converted before the pack is opened, so one unusable name fails the call with
    // nothing written. The list keeps the order of files, as the loop below pairs them by index.
    const auto name = NameOfMemberPath(f.mid(base.size()));
    if (!name) return Fail(fault, PackFault::BadName);
    names.push_back(*name);
  }
  if (quint32(files.size()) > kPackMaxMembers) return Fail(fault, PackFault::TooLarge);

  // Until commit the data goes to a temporary file; an early return drops it and leaves an earlier
  // pack of that name as it was.
  QSaveFile pack(packPath);
  if (!pack.open(QIODevice::WriteOnly)) return Fail(fault, PackFault::CannotWrite);
  QTemporaryFile stored(QFileInfo(packPath).absolutePath() + QStringLiteral("/.qbd-member-XXXXXX"));
  if (!stored.open()) return Fail(fault, PackFault::CannotWrite);
  // Closing keeps the file and its name, so compress can write to it by path; the same file serves
  // every member in turn.
  stored.close();
  if (!WriteU32(pack, kPackMagic) || !WriteU32(pack, static_cast<quint32>(files.size())))
    return Fail(fault, PackFault::CannotWrite);
  for (qsizetype i = 0; i < files.size(); ++i) {
    if (!compress(files[i], stored.fileName())) return Fail(fault, PackFault::CannotRead);
    if (WritePackName(pack, names[size_t(i)]) < 0 || !AppendStored(pack, stored.fileName()))
      return Fail(fault, PackFault::CannotWrite);
  }
  if (!pack.commit()) return Fail(fault, PackFault::CannotWrite);
  return true;
}

qint64 FreeDiskBytes(const QString& folder) {
  QStorageInfo storage(folder);
  // A volume that cannot be determined counts as having no free space.
  return storage.isValid() ? storage.bytesAvailable() : 0;
}

bool UnpackFolder(const QString& folder, const QString& packPath, const PackMemberExpander& expand, PackFault* fault,
                  const PackLimits& limits) {
  if (fault) *fault = PackFault::None;
  QFile file(packPath);
  if (!file.open(QIODevice::ReadOnly)) return Fail(fault, PackFault::CannotRead);
  if (file.size() > kPackMaxFileBytes) return Fail(fault, PackFault::TooLarge);
  const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
  // fromRawData does not copy the mapped bytes, so file must stay open until the last member has
  // been expanded. If mapping fails, the content is read into memory instead.
  const QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size())
                                  : file.readAll();
  const PackLayout layout = ReadPackLayout(bytes);
  if (layout.fault != PackFault::None) return Fail(fault, layout.fault);

  const QString target = CleanFolder(folder);
  const QString parent = QFileInfo(target).absolutePath();
  if (!ForceFolderPath(parent)) return Fail(fault, PackFault::CannotWrite);
  const auto diskFull = [&] { return limits.freeBytes(parent) < limits.reserveBytes; };
  // What the staged files may take of the disk, leaving the reserve free.
  const qint64 diskRoom = limits.freeBytes(parent) - limits.reserveBytes;
  if (diskRoom < 0) return Fail(fault, PackFault::DiskFull);
  // The folder lies beside the target so that the renames normally stay on one volume. It is
  // removed with whatever is left in it on every return.
  QTemporaryDir stage(parent + QStringLiteral("/.qbd-unpack-XXXXXX"));
  if (!stage.isValid()) return Fail(fault, PackFault::CannotWrite);
  const QString stagedBase = stage.filePath(QStringLiteral("files")) + QLatin1Char('/');
  qint64 staged = 0;
  for (const PackMember& m : layout.members) {
    const QString to = stagedBase + m.relative;
    if (!ForceFolderPath(QFileInfo(to).absolutePath())) return Fail(fault, PackFault::CannotWrite);
    // The member may give what none of the three limits forbids; the limit passed names the refusal.
    const qint64 packLeft = limits.expandedBytes - staged, diskLeft = diskRoom - staged;
    // With a member limit of 100, 60 left for the pack and 80 left on the disk, the cap is 60 and
    // going over it reports ExpandedTooLarge. When limits are equal, the member limit is named
    // first, then the pack's.
    const qint64 cap = std::min({limits.memberBytes, packLeft, diskLeft});
    const ZExpanded out = expand(bytes.constData() + m.offset, m.size, to, cap);
    switch (out.end) {
      case ZExpanded::End::Done: staged += out.bytes; break;
      case ZExpanded::End::OverCap:
        return Fail(fault, cap == limits.memberBytes ? PackFault::MemberTooLarge
                           : cap == packLeft         ? PackFault::ExpandedTooLarge
                                                     : PackFault::DiskFull);
      case ZExpanded::End::BadStream: return Fail(fault, PackFault::BadStream);
      // The free space is measured again here to tell a full disk from another write error.
      case ZExpanded::End::CannotWrite: return Fail(fault, diskFull() ? PackFault::DiskFull : PackFault::CannotWrite);
    }
  }
  // Every place is checked before the first rename, so a clash between a file and a folder is
  // found while the target's files are still unchanged.
  for (const PackMember& m : layout.members)
    if (!CanPlace(target, m.relative)) return Fail(fault, PackFault::CannotWrite);
  // Files of the target that the pack does not name stay where they are.
  for (const PackMember& m : layout.members) {
    const QString to = target + QLatin1Char('/') + m.relative;
    if (!ForceFolderPath(QFileInfo(to).absolutePath()) || !RenameOver(stagedBase + m.relative, to))
      return Fail(fault, PackFault::CannotWrite);
  }
  return true;
}

}  // namespace polling
