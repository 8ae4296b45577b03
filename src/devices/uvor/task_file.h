#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include "qzm_state.h"

namespace shell {
class AppContext;
}

namespace devices {

// The size of a task record, in the device's replies and in the files.
constexpr int kTskRecordSize = 528;

// TaskEEx\<tt>_<mm>_<ssssss>.tsk below the program folder: type and modification two digits,
// the serial at least six (a longer serial is not cut).
QString MakeTskFileName(shell::AppContext& ctx, const DeviceId& id);

// A task file: 528-byte records without a header, appended in the order received.
class TskFile {
 public:
  // A new empty file in place of any old one, its folder made when missing; false when it
  // cannot be made.
  bool CreateTskFile(const QString& path);
  bool WriteTskRecord(const QByteArray& record);
  bool OpenTskFile(const QString& path);
  // The record at the index (from 0); empty past the last whole record.
  QByteArray ReadTskRecord(quint32 index);
  void CloseTskFile() { file_.close(); }
  bool IsOpen() const { return file_.isOpen(); }

 private:
  QFile file_;
};

}  // namespace devices
