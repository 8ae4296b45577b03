/*
 * Keeps the record of one database write: flag texts for the archive kinds, the first and last
 * records per kind, and the parameter file time. The flag setters share one table that maps flag
 * positions to presence entries and change ArcFlagsRd in place. ResetFirstLastRec leaves the flag
 * texts alone.
 */
#include "write_bookkeeping.h"

#include <QStringList>

#include "link/classic_link.h"
#include "shell/app_context.h"
#include "shell/time_texts.h"

namespace database {
namespace {

// Flag position and the ArcPresentCor entry of each archive kind.
struct ArcFlagSource {
  int position;
  int present;
};
// Positions count from 1, entries index ArcPresentCor directly: {6, 8} copies presence entry 8
// into the sixth character.
constexpr ArcFlagSource kArcFlagSources[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 8}, {9, 6}, {11, 9}};

}  // namespace

const QString& DataSourceName(quint8 code) {
  static const QStringList names = {
      QStringLiteral(u"Справка"), QStringLiteral(u"модем БД"), QStringLiteral(u"кабель БД"),
      QStringLiteral(u"ДРН"),     QStringLiteral(u"файл *.prt"), QStringLiteral(u"кабель"),
      QStringLiteral(u"файл БД"), QStringLiteral(u"файл *.prb"), QStringLiteral(u"неизвестно")};
  // A code past the list falls back to entry 8, so 9 also reads "неизвестно".
  return names[code < names.size() ? code : src::Unknown];
}

FirstLastRecords::FirstLastRecords() { Reset(); }

void FirstLastRecords::Reset() {
  for (auto& row : dt_) row.fill(shell::EpochDateTime());
  for (auto& row : num_) row.fill(-1);
}

void FirstLastRecords::Set(int row, int kind, const QDateTime& dt, qint32 num) {
  // A row or kind outside the tables is ignored; kind 2 is stored at index 0 and kind 9 at index
  // 7.
  if (row < 0 || row > 1 || kind < kFirstBookKind || kind > kLastBookKind) return;
  dt_[row][kind - kFirstBookKind] = dt;
  num_[row][kind - kFirstBookKind] = num;
}

WrBookkeeping::WrBookkeeping() : ParFileTime(shell::EpochDateTime()) {}

QString NoArcFlags() { return QString(kArcFlagCount, u'0'); }

void SetArcFlag(QString& flags, int n, char c) {
  if (n < 1) return;
  // Padding goes on the right, so an empty text with n = 2 and c = '1' becomes "01000000000".
  if (flags.size() < n) flags = flags.leftJustified(qMax(n, kArcFlagCount), u'0');
  flags[n - 1] = QLatin1Char(c);
}

char BoolToCh01(quint8 b) { return b ? '1' : '0'; }

void SetArcFlagsFromCor(shell::AppContext& ctx) {
  const auto& present = ctx.Part<devlink::ClassicLink>().ArcPresentCor;
  QString& flags = ctx.Part<WrBookkeeping>().ArcFlagsRd;
  for (const ArcFlagSource& s : kArcFlagSources) SetArcFlag(flags, s.position, BoolToCh01(present[s.present]));
}

void SetArcFlagsAll(shell::AppContext& ctx) {
  QString& flags = ctx.Part<WrBookkeeping>().ArcFlagsRd;
  for (const ArcFlagSource& s : kArcFlagSources) SetArcFlag(flags, s.position, '1');
}

void ResetFirstLastRec(shell::AppContext& ctx) {
  WrBookkeeping& b = ctx.Part<WrBookkeeping>();
  b.ParFileTime = shell::EpochDateTime();
  b.FirstLastRec.Reset();
}

}  // namespace database
