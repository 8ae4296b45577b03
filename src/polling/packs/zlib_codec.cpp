#include "zlib_codec.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <zlib.h>

#include "pack_format.h"

namespace polling {
namespace {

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
    flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
    zs.next_in = inBuf.data();
    zs.avail_in = static_cast<uInt>(got);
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
  deflateEnd(&zs);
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
  return static_cast<int>(std::lround(100.0 * static_cast<double>(sizes->out) / static_cast<double>(sizes->in)));
}

bool DecompressFileZ(const QString& source, const QString& target, qint64 maxBytes) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  TargetGuard guard(out);

  z_stream zs{};
  if (inflateInit2(&zs, 15) != Z_OK) return false;
  std::vector<unsigned char> inBuf(kBlock), outBuf(kBlock);
  qint64 outTotal = 0;
  bool ended = false, ok = true;
  while (ok && !ended) {
    const qint64 got = in.read(reinterpret_cast<char*>(inBuf.data()), kBlock);
    if (got <= 0) {
      ok = false;  // the source ended before the stream did
      break;
    }
    zs.next_in = inBuf.data();
    zs.avail_in = static_cast<uInt>(got);
    while (ok && !ended && zs.avail_in > 0) {
      zs.next_out = outBuf.data();
      zs.avail_out = static_cast<uInt>(kBlock);
      const int rc = inflate(&zs, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END) {
        ok = false;
        break;
      }
      const qint64 made = kBlock - zs.avail_out;
      outTotal += made;
      ok = outTotal <= maxBytes && WriteAll(out, outBuf.data(), made);
      ended = rc == Z_STREAM_END;
    }
    // The stream must flush everything it holds once its input is spent.
    while (ok && !ended && zs.avail_in == 0 && zs.avail_out == 0) {
      zs.next_out = outBuf.data();
      zs.avail_out = static_cast<uInt>(kBlock);
      const int rc = inflate(&zs, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) ok = false;
      const qint64 made = kBlock - zs.avail_out;
      outTotal += made;
      ok = ok && outTotal <= maxBytes && WriteAll(out, outBuf.data(), made);
      ended = rc == Z_STREAM_END;
    }
  }
  const bool exact = ended && zs.avail_in == 0 && in.atEnd();
  inflateEnd(&zs);
  if (!ok || !exact || !out.flush()) return false;
  out.close();
  guard.Keep();
  return true;
}

std::optional<qint64> ExpandedZSize(const char* data, qint64 size, qint64 cap) {
  z_stream zs{};
  if (inflateInit2(&zs, 15) != Z_OK) return std::nullopt;
  std::vector<unsigned char> outBuf(kBlock);
  qint64 used = 0, made = 0;
  int rc = Z_OK;
  while (rc == Z_OK && made <= cap) {
    if (zs.avail_in == 0) {
      const qint64 n = std::min<qint64>(size - used, kBlock);
      zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data + used));
      zs.avail_in = static_cast<uInt>(n);
      used += n;
    }
    zs.next_out = outBuf.data();
    zs.avail_out = static_cast<uInt>(kBlock);
    rc = inflate(&zs, Z_NO_FLUSH);
    made += kBlock - zs.avail_out;
    // No progress with the input spent: the stream ends short.
    if (rc == Z_BUF_ERROR && zs.avail_in == 0 && used == size) break;
    if (rc == Z_BUF_ERROR) rc = Z_OK;
  }
  const bool exact = rc == Z_STREAM_END && zs.avail_in == 0 && used == size;
  inflateEnd(&zs);
  if (made > cap) return cap + 1;
  if (!exact) return std::nullopt;
  return made;
}

bool PackMemberCompress(const QString& source, const QString& target) {
  return Compress(source, target, 2).has_value();
}

bool PackMemberExpand(const QString& source, const QString& target) {
  return DecompressFileZ(source, target, kPackMaxMemberBytes);
}

}  // namespace polling
