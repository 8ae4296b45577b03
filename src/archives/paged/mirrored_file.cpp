#include "mirrored_file.h"

#include <QFileInfo>
#include <cstring>

namespace archives {

namespace {

constexpr qint64 kFirstRead = 16 * 1024;

}  // namespace

bool MirroredFile::open() {
  close();
  if (!file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
  size_ = file_.size();
  return true;
}

bool MirroredFile::exists(const QString& path) const {
  return !isOpen() && path == file_.fileName() ? file_.exists() : QFileInfo::exists(path);
}

void MirroredFile::setFileName(const QString& path) {
  close();
  if (path != file_.fileName()) file_.setFileName(path);  // the same name keeps its file engine
}

void MirroredFile::close() {
  file_.close();
  bytes_.truncate(0);
  size_ = 0;
  pos_ = 0;
}

bool MirroredFile::seek(qint64 pos) {
  if (!isOpen() || pos < 0) return false;
  pos_ = pos;
  return true;
}

void MirroredFile::Load(qint64 end) {
  end = qMin(end, size_);
  const qint64 have = bytes_.size();
  if (end <= have) return;
  const qint64 want = qMin(size_, qMax(end, qMax(kFirstRead, 2 * have)));
  if (file_.pos() != have && !file_.seek(have)) return;  // a read that goes on where the last ended needs no seek
  if (bytes_.capacity() < size_) bytes_.reserve(size_);  // one buffer for the whole file
  bytes_.resize(want);
  const qint64 got = file_.read(bytes_.data() + have, want - have);
  bytes_.resize(have + qMax<qint64>(got, 0));
  if (bytes_.size() < want) size_ = bytes_.size();  // the file ends sooner on disk
}

QByteArray MirroredFile::read(qint64 max) { return take(max).toByteArray(); }

QByteArrayView MirroredFile::take(qint64 max) {
  const QByteArrayView part = view(pos_, max);
  pos_ += part.size();
  return part;
}

QByteArrayView MirroredFile::view(qint64 at, qint64 max) {
  if (!isOpen() || at < 0 || max <= 0 || at >= size_) return {};
  Load(at + qMin(max, size_ - at));
  if (at >= bytes_.size()) return {};
  return QByteArrayView(bytes_).sliced(at, qMin(max, bytes_.size() - at));
}

qint64 MirroredFile::write(const QByteArray& bytes) {
  if (!isOpen() || !file_.seek(pos_)) return -1;
  const qint64 written = file_.write(bytes);
  if (written <= 0) return written;
  // Memory keeps the file's start: a write that reaches it is taken in, one beyond it is read
  // from disk when asked for.
  if (pos_ <= bytes_.size()) {
    if (pos_ + written > bytes_.size()) bytes_.resize(pos_ + written);
    std::memcpy(bytes_.data() + pos_, bytes.constData(), size_t(written));
  }
  pos_ += written;
  size_ = qMax(size_, pos_);
  return written;
}

bool MirroredFile::flush() { return file_.flush(); }

bool MirroredFile::resize(qint64 size) {
  if (!isOpen() || !file_.resize(size)) return false;
  size_ = size;
  if (bytes_.size() > size) bytes_.truncate(size);
  pos_ = qMin(pos_, size);
  return true;
}

}  // namespace archives
