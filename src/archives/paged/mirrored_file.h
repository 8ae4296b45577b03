#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace archives {

// A file opened for reading and writing whose bytes are read from disk once, as far as they
// are asked for (the part read so far grows by doubling), and then served from memory. Every
// write goes to the file on disk as well as to memory, so that the file on disk holds what the
// program wrote at once (the file is opened unbuffered). What another writer changes
// in a part already read is not seen. Closing keeps the memory for the next file opened.
class MirroredFile {
 public:
  explicit MirroredFile(const QString& path) : file_(path) {}
  bool open();
  // Closes and names another file for the next open; the memory kept for the bytes serves it.
  void setFileName(const QString& path);
  void close();
  bool isOpen() const { return file_.isOpen(); }
  // Whether a file is at the path now (asked through this file's own engine when it is closed
  // and has that name).
  bool exists(const QString& path) const;
  qint64 size() const { return size_; }
  qint64 pos() const { return pos_; }
  // A position beyond the end is allowed: a write there fills the gap with zero bytes.
  bool seek(qint64 pos);
  // Up to max bytes from the position, which moves past them.
  QByteArray read(qint64 max);
  // The same in place, valid until the next call.
  QByteArrayView take(qint64 max);
  // Up to max bytes at a position, without moving it; valid until the next call.
  QByteArrayView view(qint64 at, qint64 max);
  // Writes at the position and moves past what was written; the count written, -1 on error.
  qint64 write(const QByteArray& bytes);
  bool flush();
  bool resize(qint64 size);

 private:
  // Reads from disk until memory holds the file up to the byte position end (or its end).
  void Load(qint64 end);

  QFile file_;
  QByteArray bytes_;  // the file from its start, as far as it was read
  qint64 size_ = 0;
  qint64 pos_ = 0;
};

}  // namespace archives
