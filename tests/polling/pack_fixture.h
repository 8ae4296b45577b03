#pragma once
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QtEndian>

namespace pollingtest {

// Every file below the folder: relative path ("/") -> content.
inline QMap<QString, QByteArray> FolderFiles(const QString& folder) {
  QMap<QString, QByteArray> out;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  const QDir base(folder);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    out.insert(base.relativeFilePath(path), f.readAll());
  }
  return out;
}

// Every entry name below the folder, files and folders, relative.
inline QStringList FolderEntries(const QString& folder) {
  QStringList out;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  const QDir base(folder);
  while (it.hasNext()) out << base.relativeFilePath(it.next());
  out.sort();
  return out;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(bytes);
}

inline QByteArray ReadFile(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

inline QByteArray U32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian<quint32>(v, b.data());
  return b;
}

inline QByteArray U16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian<quint16>(v, b.data());
  return b;
}

// A zlib stream of the data (Qt's compressor, with its size prefix taken off).
inline QByteArray ZStream(const QByteArray& data) { return qCompress(data, 9).mid(4); }

// One member as a pack holds it.
inline QByteArray Member(const QByteArray& name, const QByteArray& stored) {
  return U16(quint16(name.size())) + name + U32(quint32(stored.size())) + stored;
}

// Runs the independent Python pack script (Python's zlib); true when it exited with 0.
inline bool RunQbdScript(const QString& command, const QString& from, const QString& to) {
  QProcess p;
  p.start(QStringLiteral("python3"), {QStringLiteral(TAVO_QBD_SCRIPT), command, from, to});
  return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace pollingtest
