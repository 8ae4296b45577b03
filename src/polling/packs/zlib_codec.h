#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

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

// The size one zlib stream held in memory expands to, without writing it: nullopt when the
// bytes are not exactly one stream (Adler-32 checked); cap + 1 as soon as it passes cap.
std::optional<qint64> ExpandedZSize(const char* data, qint64 size, qint64 cap);

// The most a zlib stream of that many stored bytes can expand to (deflate gives at most 258
// bytes for two bits).
inline constexpr qint64 MostZExpanded(qint64 storedBytes) { return storedBytes * 1032 + 258; }

// The member callbacks of the pack routines: maximum level, and expansion capped at the
// largest member a pack may hold.
bool PackMemberCompress(const QString& source, const QString& target);
bool PackMemberExpand(const QString& source, const QString& target);

}  // namespace polling
