/*
 * Checks a data pack held in memory and turns it into a list of members, each with its path and
 * the place of its stored bytes, without expanding anything. ReadPackLayout walks the header and
 * then the members in file order, passing each name through ReadPackName and MemberPathOfName, and
 * gives up at the first fault with an empty list. NameOfMemberPath and WritePackName are the
 * writing side of the same name format, and PackFaultText words a fault for the user. Nothing is
 * kept between calls.
 */
#include "pack_format.h"

#include <QBuffer>
#include <QSet>
#include <QtEndian>

#include "shell/codec1251.h"

namespace polling {
namespace {

// Neither slash is listed, because MemberPathOfName has already turned each backslash into "/" and
// splits on it. Refusing ":" also keeps out drive letters such as "C:/x".
bool IsForbiddenChar(QChar c) {
  return c.unicode() < 0x20 || QStringLiteral(":*?\"<>|").contains(c);
}

// A short read gives nullopt and the caller picks the fault: an empty pack becomes BadMagic, a
// pack that ends right after its magic becomes Truncated.
std::optional<quint32> ReadU32(QIODevice& dev) {
  char b[4];
  if (dev.read(b, 4) != 4) return std::nullopt;
  return qFromLittleEndian<quint32>(b);
}

}  // namespace

QString PackFaultText(PackFault fault, int lang) {
  struct Texts {
    const char16_t* ua;
    const char16_t* ru;
    const char16_t* en;
  };
  Texts t{};
  // The shift by 20 turns bytes into whole megabytes, so a cap of 1 << 30 reads as 1024 and one of
  // 1 << 31 as 2048.
  const auto mb = [lang](qint64 bytes) {
    return QString::number(bytes >> 20) + (lang == 3 ? QStringLiteral(" MB") : QStringLiteral(u" МБ"));
  };
  switch (fault) {
    case PackFault::None: return {};
    case PackFault::CannotRead: t = {u"файл не читається", u"файл не читается", u"the file cannot be read"}; break;
    case PackFault::CannotWrite: t = {u"файл не записується", u"файл не записывается", u"the file cannot be written"}; break;
    case PackFault::BadMagic: t = {u"це не файл даних *.qbd", u"это не файл данных *.qbd", u"not a *.qbd data file"}; break;
    case PackFault::Truncated: t = {u"файл обрізаний", u"файл обрезан", u"the file is truncated"}; break;
    case PackFault::TrailingBytes: t = {u"зайві байти в кінці файлу", u"лишние байты в конце файла", u"extra bytes after the last member"}; break;
    case PackFault::TooLarge: t = {u"завеликий розмір", u"слишком большой размер", u"size above the limit"}; break;
    case PackFault::BadName: t = {u"недопустиме ім'я файлу", u"недопустимое имя файла", u"a file name that is not allowed"}; break;
    case PackFault::DuplicateName: t = {u"ім'я файлу повторюється", u"имя файла повторяется", u"a file name given twice"}; break;
    case PackFault::BadStream: t = {u"пошкоджені стиснуті дані", u"повреждены сжатые данные", u"damaged compressed data"}; break;
    // The two expansion faults return from inside the switch because a figure has to follow their
    // words.
    case PackFault::MemberTooLarge:
      t = {u"файл пакета після розпакування більший за ", u"файл пакета после распаковки больше ", u"a member expands to more than "};
      return QString::fromUtf16(lang == 1 ? t.ua : lang == 3 ? t.en : t.ru) + mb(kPackMaxMemberBytes);
    case PackFault::ExpandedTooLarge:
      t = {u"пакет після розпакування більший за ", u"пакет после распаковки больше ", u"the pack expands to more than "};
      return QString::fromUtf16(lang == 1 ? t.ua : lang == 3 ? t.en : t.ru) + mb(kPackMaxExpandedBytes);
    case PackFault::DiskFull: t = {u"недостатньо місця на диску", u"недостаточно места на диске", u"not enough free disk space"}; break;
  }
  // A language other than 1 or 3 falls back to Russian.
  const char16_t* s = lang == 1 ? t.ua : lang == 3 ? t.en : t.ru;
  return QString::fromUtf16(s);
}

std::optional<QString> MemberPathOfName(const QByteArray& name) {
  if (name.isEmpty() || name.size() > kPackMaxNameBytes) return std::nullopt;
  QString text = shell::FromCp1251(name);
  text.replace(QLatin1Char('\\'), QLatin1Char('/'));
  for (const QChar c : text)
    if (IsForbiddenChar(c)) return std::nullopt;
  // Each pass tests one part between slashes: "a/b.txt" gives "a", then "b.txt", and returns when
  // no slash is left. A leading, doubled or trailing slash makes an empty part, so absolute paths
  // and bare folder names are refused along with "." and "..".
  for (qsizetype start = 0;;) {
    const qsizetype slash = text.indexOf(QLatin1Char('/'), start);
    const QStringView part = QStringView(text).sliced(start, (slash < 0 ? text.size() : slash) - start);
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return std::nullopt;
    if (slash < 0) return text;
    start = slash + 1;
  }
}

std::optional<QByteArray> NameOfMemberPath(const QString& relative) {
  QString text = relative;
  text.replace(QLatin1Char('/'), QLatin1Char('\\'));
  const QByteArray name = shell::ToCp1251(text);
  // Converting back and comparing finds characters the code page cannot hold, since those do not
  // return as they were.
  if (name.size() > kPackMaxNameBytes || shell::FromCp1251(name) != text) return std::nullopt;
  return name;
}

PackLayout ReadPackLayout(const QByteArray& pack) {
  PackLayout out;
  QBuffer dev;
  dev.setData(pack);
  dev.open(QIODevice::ReadOnly);
  // Members gathered before the fault are dropped, so a caller cannot act on half a layout.
  const auto fail = [&out](PackFault f) {
    out.members.clear();
    out.fault = f;
    return out;
  };
  const auto magic = ReadU32(dev);
  if (!magic || *magic != kPackMagic) return fail(PackFault::BadMagic);
  const auto count = ReadU32(dev);
  if (!count) return fail(PackFault::Truncated);
  if (*count > kPackMaxMembers) return fail(PackFault::TooLarge);
  // A member takes at least 6 bytes, a u16 name length and a u32 size, so a count of 100 needs 600
  // bytes to follow. An impossible count is refused before the loop starts.
  if (qint64(*count) * 6 > dev.bytesAvailable()) return fail(PackFault::Truncated);

  QSet<QString> files, folders;
  for (quint32 i = 0; i < *count; ++i) {
    const auto name = ReadPackName(dev);
    if (!name) return fail(PackFault::Truncated);
    const auto size = ReadU32(dev);
    // Tested before the seek below, so offset plus size of each listed member stays inside the
    // pack.
    if (!size || qint64(*size) > dev.bytesAvailable()) return fail(PackFault::Truncated);
    const auto path = MemberPathOfName(*name);
    if (!path) return fail(PackFault::BadName);
    // Names compare without regard to case, as on the file systems the packs come from.
    const QString key = path->toLower();
    if (files.contains(key) || folders.contains(key)) return fail(PackFault::DuplicateName);
    files.insert(key);
    // Records each parent folder of the file: "a/b/c.txt" adds "a" and "a/b". Together with the
    // test above this catches a name used as both file and folder, whichever of the two comes
    // first in the pack.
    for (qsizetype cut = key.indexOf(QLatin1Char('/')); cut >= 0; cut = key.indexOf(QLatin1Char('/'), cut + 1)) {
      const QString folder = key.left(cut);
      if (files.contains(folder)) return fail(PackFault::DuplicateName);
      folders.insert(folder);
    }
    out.members.push_back(PackMember{*name, *path, dev.pos(), *size});
    dev.seek(dev.pos() + *size);
  }
  if (!dev.atEnd()) return fail(PackFault::TrailingBytes);
  return out;
}

// The length field is 16 bits, so the name must not exceed 65535 bytes; names from
// NameOfMemberPath stay within 999. A 5-byte name returns 7.
int WritePackName(QIODevice& pack, const QByteArray& name) {
  char len[2];
  qToLittleEndian<quint16>(static_cast<quint16>(name.size()), len);
  if (pack.write(len, 2) != 2 || pack.write(name) != name.size()) return -1;
  return static_cast<int>(name.size()) + 2;
}

// A stored length of 0 gives an empty name, not nullopt, which ReadPackLayout then refuses as
// BadName instead of Truncated.
std::optional<QByteArray> ReadPackName(QIODevice& pack) {
  char len[2];
  if (pack.read(len, 2) != 2) return std::nullopt;
  const quint16 n = qFromLittleEndian<quint16>(len);
  QByteArray name = pack.read(n);
  if (name.size() != n) return std::nullopt;
  return name;
}

}  // namespace polling
