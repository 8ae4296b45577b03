/*
 * Keeps task records in a file named after the device, as fixed-size blocks found by index. One
 * file object serves both writing and reading, so opening for either purpose first closes what was
 * open.
 */
#include "task_file.h"

#include <QDir>
#include <QFileInfo>

#include "shell/app_context.h"

namespace devices {

QString MakeTskFileName(shell::AppContext& ctx, const DeviceId& id) {
  // Type 5, modification 1 and serial 1234 give 05_01_001234.tsk.
  const QString name = QStringLiteral("%1_%2_%3.tsk")
                           .arg(id.Type, 2, 10, QLatin1Char('0'))
                           .arg(id.Modification, 2, 10, QLatin1Char('0'))
                           .arg(id.Serial, 6, 10, QLatin1Char('0'));
  return ctx.Path(QStringLiteral("TaskEEx\\") + name);
}

bool TskFile::CreateTskFile(const QString& path) {
  file_.close();
  QDir().mkpath(QFileInfo(path).path());
  file_.setFileName(path);
  return file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool TskFile::WriteTskRecord(const QByteArray& record) {
  // Flushing after each record hands it to the system at once, so a read that breaks off later
  // keeps the earlier records.
  return file_.isOpen() && file_.write(record) == record.size() && file_.flush();
}

bool TskFile::OpenTskFile(const QString& path) {
  file_.close();
  file_.setFileName(path);
  return file_.open(QIODevice::ReadOnly);
}

QByteArray TskFile::ReadTskRecord(quint32 index) {
  // The index is widened before the multiplication so that the offset is computed in 64 bits.
  if (!file_.isOpen() || !file_.seek(qint64(index) * kTskRecordSize)) return {};
  QByteArray record = file_.read(kTskRecordSize);
  // A partial block at the end counts as no record, which callers take as the end of the file.
  return record.size() == kTskRecordSize ? record : QByteArray();
}

}  // namespace devices
