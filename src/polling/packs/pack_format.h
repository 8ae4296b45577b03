#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>
#include <vector>

namespace polling {

// Data pack (.qbd), little-endian: magic 88 19 06 18, member count N (u32), then N members of
// name length L (u16), L name bytes (code page 1251, "\" between folders), stored size S
// (u32) and S bytes of one zlib stream. Nothing follows the last member.
inline constexpr quint32 kPackMagic = 0x18061988u;
inline constexpr int kPackMaxNameBytes = 999;
inline constexpr quint32 kPackMaxMembers = 10000;
inline constexpr qint64 kPackMaxMemberBytes = qint64(1) << 30;  // expanded size of one member
inline constexpr qint64 kPackMaxFileBytes = qint64(1) << 31;
inline constexpr qint64 kPackMaxExpandedBytes = qint64(1) << 31;  // all members expanded
inline constexpr qint64 kPackDiskReserveBytes = qint64(64) << 20;  // free disk a pack leaves

// Why a pack was refused or not written.
enum class PackFault {
  None,
  CannotRead,     // the pack or a folder file cannot be opened or read
  CannotWrite,    // a file or folder cannot be created or written
  BadMagic,
  Truncated,      // a count, length or stored size reaches past the end of the pack
  TrailingBytes,  // bytes after the last member
  TooLarge,       // member count or pack size above the caps
  BadName,        // empty, too long, absolute, with "..", ":" or a character no file name has
  DuplicateName,  // a name given twice, or a file name that is also a folder of another member
  BadStream,      // stored bytes that are not exactly one zlib stream
  MemberTooLarge,    // a member expands to more than kPackMaxMemberBytes
  ExpandedTooLarge,  // the members together expand to more than kPackMaxExpandedBytes
  DiskFull,          // the expanded members would leave less than kPackDiskReserveBytes free
};

// The reason in the interface language (1 Ukrainian, 2 Russian, 3 English).
QString PackFaultText(PackFault fault, int lang);

// One member as the pack lays it out; offset and size locate the stored bytes.
struct PackMember {
  QByteArray name;    // as stored
  QString relative;   // the same path with "/" between folders
  qint64 offset = 0;
  quint32 size = 0;
};

// The member path below the packed folder, or nullopt when the stored name is not a safe
// relative file path.
std::optional<QString> MemberPathOfName(const QByteArray& name);
// The stored name of a relative path ("/" or "\" separators); nullopt when it is longer than
// kPackMaxNameBytes or has a character code page 1251 cannot hold.
std::optional<QByteArray> NameOfMemberPath(const QString& relative);

// Reads and checks the whole layout of a pack held in memory: magic, caps, every length
// inside the data, nothing after the last member, every name safe and given once.
struct PackLayout {
  PackFault fault = PackFault::None;
  std::vector<PackMember> members;
};
PackLayout ReadPackLayout(const QByteArray& pack);

// u16 length and the name bytes; the bytes written (length + 2), or -1.
int WritePackName(QIODevice& pack, const QByteArray& name);
// u16 length and that many bytes; nullopt when the pack ends first.
std::optional<QByteArray> ReadPackName(QIODevice& pack);

}  // namespace polling
