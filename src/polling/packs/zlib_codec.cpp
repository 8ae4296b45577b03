/*
 * Compresses files to zlib streams and expands them again, in blocks of 64 KB. Both compressing
 * functions share Compress and differ in the level and in how they report; DecompressFileZ brings
 * its source into memory and leaves the work to PackMemberExpand. In both directions a TargetGuard
 * deletes the opened target unless the run reaches Keep at its very end. Expansion counts its
 * output against the caller's limit and accepts only a stream that fills its input exactly.
 */
#include "zlib_codec.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <zlib.h>


namespace polling {
namespace {

// Size of the input and output buffers; no count handed to zlib exceeds it, so the casts to uInt
// lose nothing.
constexpr qint64 kBlock = 64 * 1024;

int LevelOf(int levelCode) {
  switch (levelCode) {
    case 1: return 1;
    case 2: return 9;
    default: return Z_DEFAULT_COMPRESSION;
  }
}

// Removes the target unless released: a failed run leaves no half file.
class TargetGuard {
 public:
  explicit TargetGuard(QFile& f) : f_(f) {}
  ~TargetGuard() {
    if (!kept_) {
      f_.close();
      f_.remove();
    }
  }
  void Keep() { kept_ = true; }

 private:
  QFile& f_;
  bool kept_ = false;
};

bool WriteAll(QFile& f, const unsigned char* data, qint64 n) {
  return f.write(reinterpret_cast<const char*>(data), n) == n;
}

struct Sizes {
  qint64 in = 0, out = 0;
};

// Compresses source into target; nullopt on failure, with no target left.
std::optional<Sizes> Compress(const QString& source, const QString& target, int levelCode) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return std::nullopt;
  // Declared after out, so it is destroyed first and its destructor still has a live QFile to
  // close and remove.
  TargetGuard guard(out);

  z_stream zs{};
  if (deflateInit2(&zs, LevelOf(levelCode), Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
  std::vector<unsigned char> inBuf(kBlock), outBuf(kBlock);
  qint64 inTotal = 0;
  bool ok = true;
  int flush = Z_NO_FLUSH;
  while (ok && flush != Z_FINISH) {
    const qint64 got = in.read(reinterpret_cast<char*>(inBuf.data()), kBlock);
    if (got < 0) {
      ok = false;
      break;
    }
    inTotal += got;
    // Only an empty read marks the end, so the last data goes in with Z_NO_FLUSH and one more
    // round with no input finishes the stream. An empty source goes straight to that round.
    flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
    zs.next_in = inBuf.data();
    zs.avail_in = static_cast<uInt>(got);
    // A full output buffer may mean that deflate holds more, so it is called again until it leaves
    // room. If nothing was left, that call returns Z_BUF_ERROR, which is harmless, and zero bytes
    // are written.
    do {
      zs.next_out = outBuf.data();
      zs.avail_out = static_cast<uInt>(kBlock);
      const int rc = deflate(&zs, flush);
      if (rc == Z_STREAM_ERROR) {
        ok = false;
        break;
      }
      ok = WriteAll(out, outBuf.data(), kBlock - zs.avail_out);
    } while (ok && zs.avail_out == 0);
  }
  // Failures leave the loops by break, not return, so zlib's memory is released here in each case.
  deflateEnd(&zs);
  // QFile buffers its writes, so a full disk may show only at this flush; the size is read after
  // it.
  if (!ok || !out.flush()) return std::nullopt;
  const qint64 outTotal = out.size();
  out.close();
  guard.Keep();
  return Sizes{inTotal, outTotal};
}

}  // namespace

int CompressFileZ(const QString& source, const QString& target, int levelCode) {
  const auto sizes = Compress(source, target, levelCode);
  if (!sizes) return 0;
  if (sizes->in == 0) return static_cast<int>(sizes->out);
  // For example, 2000 bytes packed into 675 give 33.75, returned as 34.
  return static_cast<int>(std::lround(100.0 * static_cast<double>(sizes->out) / static_cast<double>(sizes->in)));
}

bool DecompressFileZ(const QString& source, const QString& target, qint64 maxBytes) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const qint64 size = in.size();
  // An empty file is not mapped, and a failed mapping falls back to reading it all. fromRawData
  // does not copy, so bytes is valid only while in keeps the mapping.
  const uchar* mapped = size > 0 ? in.map(0, size) : nullptr;
  const QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size) : in.readAll();
  return PackMemberExpand(bytes.constData(), bytes.size(), target, maxBytes).end == ZExpanded::End::Done;
}

bool PackMemberCompress(const QString& source, const QString& target) {
  return Compress(source, target, 2).has_value();
}

ZExpanded PackMemberExpand(const char* stored, qint64 size, const QString& target, qint64 maxBytes) {
  using End = ZExpanded::End;
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {End::CannotWrite, 0};
  TargetGuard guard(out);
  z_stream zs{};
  if (inflateInit2(&zs, 15) != Z_OK) return {End::BadStream, 0};
  std::vector<unsigned char> outBuf(kBlock);
  qint64 used = 0, made = 0;
  int rc = Z_OK;
  End end = End::Done;
  while (rc == Z_OK) {
    // New input is given only when the last block is spent; a full output buffer can leave some of
    // it for the next round.
    if (zs.avail_in == 0) {
      const qint64 n = std::min<qint64>(size - used, kBlock);
      zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored + used));
      zs.avail_in = static_cast<uInt>(n);
      used += n;
    }
    zs.next_out = outBuf.data();
    zs.avail_out = static_cast<uInt>(kBlock);
    rc = inflate(&zs, Z_NO_FLUSH);
    const qint64 block = kBlock - zs.avail_out;
    made += block;
    // Checked before the write, so the target does not grow past the limit. With maxBytes 100000
    // the first full block (65536) is written, and a second brings made to 131072 and ends the
    // run.
    if (made > maxBytes) {
      end = End::OverCap;
      break;
    }
    if (!WriteAll(out, outBuf.data(), block)) {
      end = End::CannotWrite;
      break;
    }
    // No progress with the input spent: the stream ends short.
    if (rc == Z_BUF_ERROR && zs.avail_in == 0 && used == size) break;
    // Elsewhere Z_BUF_ERROR only says that this call made no progress, so the loop goes on.
    if (rc == Z_BUF_ERROR) rc = Z_OK;
  }
  // Bytes after the end of the stream count as damage: a 500-byte stream stored in 501 bytes
  // leaves avail_in at 1 and becomes BadStream. An empty input never reaches Z_STREAM_END and ends
  // the same way.
  const bool exact = rc == Z_STREAM_END && zs.avail_in == 0 && used == size;
  inflateEnd(&zs);
  if (end == End::Done && !exact) end = End::BadStream;
  if (end == End::Done && !out.flush()) end = End::CannotWrite;
  if (end != End::Done) return {end, made};
  out.close();
  guard.Keep();
  return {End::Done, made};
}

}  // namespace polling
