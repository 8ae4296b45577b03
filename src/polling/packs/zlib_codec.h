#pragma once
#include <QString>
#include <QtGlobal>

namespace polling {

// File-to-file zlib codec of the data packs: zlib format (2-byte header, Adler-32 trailer),
// 15-bit window, memory level 8, default strategy.

// Level code: 0 zlib default, 1 fastest (level 1), 2 maximum (level 9), above 2 default.
// The target is created or emptied. Result: compressed size as a percentage of the source
// size, rounded; for an empty source the compressed size itself; 0 on any failure (the
// target is then removed).
int CompressFileZ(const QString& source, const QString& target, int levelCode);

// Expands one zlib stream. True only when the stream ends (Adler-32 checked) on the last
// byte of the source and expands to at most maxBytes; otherwise false and no target is left.
bool DecompressFileZ(const QString& source, const QString& target, qint64 maxBytes);

// How expanding one stream into a file ended, and the bytes it had written by then.
struct ZExpanded {
  enum class End { Done, OverCap, BadStream, CannotWrite } end = End::Done;
  qint64 bytes = 0;
};

// The member callbacks of the pack routines. Compression at the maximum level. Expansion of
// one member's stored bytes (one zlib stream held in memory) into the target, created or
// emptied: Done when the stream ends (Adler-32 checked) on its last byte having given at most
// maxBytes; it stops within a block of the first byte past maxBytes (OverCap). No target is
// left unless Done.
bool PackMemberCompress(const QString& source, const QString& target);
ZExpanded PackMemberExpand(const char* stored, qint64 size, const QString& target, qint64 maxBytes);

}  // namespace polling
