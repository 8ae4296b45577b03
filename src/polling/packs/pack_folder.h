#pragma once
#include <QString>
#include <functional>

#include "pack_format.h"
#include "zlib_codec.h"

namespace polling {

// A member callback: source path, target path; true when the target was made.
using PackMemberCodec = std::function<bool(const QString& source, const QString& target)>;
// An expansion callback: the member's stored bytes, the target path, the most it may give.
using PackMemberExpander =
    std::function<ZExpanded(const char* stored, qint64 size, const QString& target, qint64 maxBytes)>;

// Writes the pack of every file below the folder (ListFilesTree order). The pack is written
// beside its place and renamed over it at the end, so a failure leaves any old pack as it
// was. Refuses a folder holding a name longer than 999 bytes or not in code page 1251.
bool PackFolder(const QString& folder, const QString& packPath, const PackMemberCodec& compress,
                PackFault* fault = nullptr);

// The bytes free for this process on the folder's file system; 0 when it cannot be told.
qint64 FreeDiskBytes(const QString& folder);

// What a pack may expand to: each member, all members, and the free disk of the target's
// file system it must leave (freeBytes answers a folder's free bytes; the file system's by
// default).
struct PackLimits {
  qint64 memberBytes = kPackMaxMemberBytes;
  qint64 expandedBytes = kPackMaxExpandedBytes;
  qint64 reserveBytes = kPackDiskReserveBytes;
  std::function<qint64(const QString& folder)> freeBytes = FreeDiskBytes;
};

// Recreates the members below the folder. The whole pack is checked first (ReadPackLayout),
// then every member is expanded, once, into a staging folder beside the target; only when all
// of them came out whole are they moved into place, replacing files of the same name. The
// expansion counts what it writes and stops the moment a member, all members together or the
// staged files against the free disk (less the reserve) pass their limit. A pack refused for
// any reason writes nothing below the folder and leaves no staging folder.
bool UnpackFolder(const QString& folder, const QString& packPath, const PackMemberExpander& expand,
                  PackFault* fault = nullptr, const PackLimits& limits = {});

}  // namespace polling
