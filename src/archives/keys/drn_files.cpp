/*
 * Keeps the blocks and the zone list of the serial memory key on disk. Block files are written
 * through handles held in DrnState, at the current file position, so the order of writes gives
 * each record its place and no index is stored. The zone list is written record by record through
 * its own handle, but is read back whole through a separate short-lived one into DrnStatRecs.
 * LoadDrnStat turns that list into the display, and DrnStoredRange checks it against the size of
 * the last block file.
 */
#include "drn_files.h"

#include <QDir>
#include <QFileInfo>
#include <array>

#include "drn_frames.h"
#include "key_state.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"

namespace archives {

namespace {

DrnState& Drn(shell::AppContext& ctx) { return ctx.Part<KeyState>().drn; }

// The files are read and written in records at given offsets: without Qt's read buffer, which
// would fill a chunk of the file for each record read after a seek.
std::unique_ptr<QFile> Make(shell::AppContext& ctx, const QString& name, QIODevice::OpenMode mode) {
  auto f = std::make_unique<QFile>(ctx.Path(name));
  // The directory is made first, since opening a file does not create it.
  QDir().mkpath(QFileInfo(*f).absolutePath());
  if (!f->open(mode | QIODevice::Unbuffered)) return nullptr;
  return f;
}

// "N " and the number in five digits, made in one piece.
QString ZoneCaption(quint16 number) {
  // A quint16 has at most five digits, so the loop cannot run past the zeros: 123 gives "N 00123",
  // and 0 leaves "N 00000".
  QString caption = QStringLiteral("N 00000");
  QChar* digit = caption.data() + caption.size();
  for (; number != 0; number /= 10) *--digit = QChar(u'0' + number % 10);
  return caption;
}

void ShowZone(DrnView& v, int z, quint8 state, quint16 number, const QString& text) {
  DrnZoneView& zv = v.zones[z];
  switch (state & 7) {
    case 3:
      zv.caption = ZoneCaption(number);
      zv.text = text;
      zv.enabled = true;
      break;
    case 0: case 1: case 5: case 6: case 7:
      zv.caption = QStringLiteral("N ...");
      zv.text = DrnZoneStateText(state);
      break;
    // States 2 and 4 leave the zone's caption and text as they were.
    default:
      break;
  }
}

}  // namespace

QString DrnFileName(int k) {
  static const std::array<QString, 4> names = {QStringLiteral("Current\\DRN_0.000"), QStringLiteral("Current\\DRN_1.000"),
                                               QStringLiteral("Current\\DRN_2.000"), QStringLiteral("Current\\DRN_3.000")};
  return k >= 0 && k < 4 ? names[k] : QStringLiteral("Current\\DRN_%1.000").arg(k);
}
QString DrnStatName() { return QStringLiteral("Current\\StatDrn.000"); }

bool CreateDrnFile(shell::AppContext& ctx, int k) {
  auto& f = Drn(ctx).blockFiles[k];
  // A failed open leaves the slot null, which the read and write functions take as no file.
  f = Make(ctx, DrnFileName(k), QIODevice::ReadWrite | QIODevice::Truncate);
  return f != nullptr;
}

bool OpenDrnFile(shell::AppContext& ctx, int k) {
  auto& f = Drn(ctx).blockFiles[k];
  f = std::make_unique<QFile>(ctx.Path(DrnFileName(k)));
  // ExistingOnly keeps a missing file missing, so a failed open is reported instead of leaving a
  // new empty file.
  if (!f->open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) f.reset();
  return f != nullptr;
}

bool CreateDrnFiles(shell::AppContext& ctx) {
  if (!CreateDrnStat(ctx)) return false;
  bool ok = true;
  // The call stands before ok, so the remaining files are still tried after one has failed.
  for (int k = 0; k < 4; ++k) ok = CreateDrnFile(ctx, k) && ok;
  return ok;
}

bool OpenDrnFiles(shell::AppContext& ctx) {
  bool ok = true;
  for (int k = 0; k < 4; ++k) ok = (Drn(ctx).blockFiles[k] || OpenDrnFile(ctx, k)) && ok;
  return ok;
}

QByteArray ReadDrnRec(shell::AppContext& ctx, int k, qint64 offset) { return ReadDrnRecs(ctx, k, offset, 1); }

QByteArray ReadDrnRecs(shell::AppContext& ctx, int k, qint64 offset, int count) {
  QByteArray r;
  ReadDrnRecsInto(ctx, k, offset, count, r);
  return r;
}

void ReadDrnRecsInto(shell::AppContext& ctx, int k, qint64 offset, int count, QByteArray& out) {
  auto& f = Drn(ctx).blockFiles[k];
  // A seek asks the system whether the file is a plain one: none where the file is there already.
  if (!f || count <= 0 || (f->pos() != offset && !f->seek(offset))) {
    out.truncate(0);
    return;
  }
  out.resize(qsizetype(count) * kDrnRec);
  // A failed read gives -1 and counts as nothing read; a broken last record is cut off, so 150
  // bytes read leave 128.
  const qint64 got = qMax<qint64>(f->read(out.data(), out.size()), 0);
  out.truncate(qsizetype(got - got % kDrnRec));
}

// Writes at the handle's current position, which a read through the same handle moves. A record of
// another size is refused, since it would shift the offsets of those after it.
bool WriteDrnRec(shell::AppContext& ctx, int k, const QByteArray& rec) {
  auto& f = Drn(ctx).blockFiles[k];
  return f && rec.size() == kDrnRec && f->write(rec) == kDrnRec;
}

void CloseDrnFile(shell::AppContext& ctx, int k) { Drn(ctx).blockFiles[k].reset(); }

void CloseDrnFiles(shell::AppContext& ctx) {
  for (int k = 0; k < 4; ++k) CloseDrnFile(ctx, k);
}

bool CreateDrnStat(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  d.statFile = Make(ctx, DrnStatName(), QIODevice::ReadWrite | QIODevice::Truncate);
  // Record 0 is "0" for an eight-zone key and "1" for a sixteen-zone one, the reverse of the flag.
  return d.statFile && WriteDrnStatRec(ctx, d.Drn8Zones ? "0" : "1");
}

bool WriteDrnStatRec(shell::AppContext& ctx, const QString& text) {
  auto& f = Drn(ctx).statFile;
  QByteArray rec = shell::ToCp1251(text.left(kDrnRec));
  rec = rec.leftJustified(kDrnRec, '\0', true);
  return f && f->write(rec) == kDrnRec;
}

void CloseDrnStat(shell::AppContext& ctx) { Drn(ctx).statFile.reset(); }

qsizetype DrnStatRecs::Chars(qsizetype i, QChar* out) const {
  const QChar* const start = out;
  // The index must be below size(), as sliced takes no range outside the bytes.
  for (const char b : QByteArrayView(bytes_).sliced(i * kDrnRec, kDrnRec))
    if (b != '\0') *out++ = shell::FromCp1251Char(b);
  return out - start;
}

QString DrnStatRecs::Text(qsizetype i) const {
  QString text(kDrnRec, Qt::Uninitialized);
  text.truncate(Chars(i, text.data()));
  return text;
}

int DrnStatRecs::Number(qsizetype i, bool* ok) const {
  std::array<QChar, kDrnRec> chars;
  return QStringView(chars.data(), Chars(i, chars.data())).toInt(ok);
}

std::optional<int> DrnStatRecs::FirstZone() const {
  bool ok = false;
  // Record 1 must exist, so callers test size() first.
  const int number = Number(1, &ok);
  return DrnZoneIndex(number, ok);
}

DrnStatRecs ReadDrnStat(shell::AppContext& ctx) {
  QFile f(ctx.Path(DrnStatName()));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return DrnStatRecs({});
  // Read at the size the file has, in one read: readAll would ask the system for the size again.
  QByteArray bytes(f.size(), Qt::Uninitialized);
  bytes.truncate(qMax<qint64>(f.read(bytes.data(), bytes.size()), 0));
  return DrnStatRecs(std::move(bytes));
}

QStringList ReadDrnStatRecs(shell::AppContext& ctx) {
  const DrnStatRecs recs = ReadDrnStat(ctx);
  QStringList texts;
  texts.reserve(recs.size());
  for (qsizetype i = 0; i < recs.size(); ++i) texts << recs.Text(i);
  return texts;
}

bool LoadDrnStat(shell::AppContext& ctx) {
  const DrnStatRecs recs = ReadDrnStat(ctx);
  const qsizetype count = recs.size();
  if (count < 4) return false;
  DrnState& d = Drn(ctx);
  // Text that is no number reads as 0 and so means eight zones.
  d.Drn8Zones = recs.Number(0) == 0 ? 1 : 0;
  // Without a first zone 1..16 no zone is restored.
  const int first = recs.FirstZone().value_or(16);
  // Zone groups start at record 2 and take three records each: with "3" in record 1, records 2 to
  // 4 go to zone index 2 and records 5 to 7 to index 3.
  for (int i = 2, zone = first; i < count && zone < 16; i += 3, ++zone) {
    const quint8 state = quint8(recs.Number(i));
    d.DrnZoneState[zone] = state;
    d.DrnZoneNumber = i + 1 < count ? quint16(recs.Number(i + 1)) : 0;
    // The text is made for a zone that shows it, and for the last zone, whose values stay.
    const bool last = i + 3 >= count || zone == 15;
    if ((state & 7) == 3 || last) d.DrnZoneText = i + 2 < count ? recs.Text(i + 2) : QString();
    ShowZone(d.view, zone, state, d.DrnZoneNumber, d.DrnZoneText);
  }
  d.view.zones9to16 = d.Drn8Zones == 0;
  d.view.SpinEdit1 = FirstEnabledZone(ctx);
  if (d.viewChanged) d.viewChanged();
  return true;
}

int FirstEnabledZone(shell::AppContext& ctx) {
  const auto& zones = Drn(ctx).view.zones;
  for (int z = 0; z < 16; ++z)
    if (zones[z].enabled) return z + 1;
  return 1;
}

std::optional<DrnStoredZones> DrnStoredRange(shell::AppContext& ctx) {
  const DrnStatRecs recs = ReadDrnStat(ctx);
  if (recs.size() < 2) return std::nullopt;
  const std::optional<int> first = recs.FirstZone();
  if (!first) return std::nullopt;
  // File 3 gets its quarter last for each block, so its size tells how many zones were stored
  // whole.
  const int inFile = int(QFileInfo(ctx.Path(DrnFileName(3))).size() / kDrnZoneBytes);
  const int listed = (int(recs.size()) - 2) / 3;
  // The list can name more zones than were read: when zones 1 to 8 were asked for and zone 4 was
  // empty, 26 records list 8 zones, the files hold 3, and the count is 3.
  return DrnStoredZones{*first, qMin(inFile, listed)};
}

}  // namespace archives
