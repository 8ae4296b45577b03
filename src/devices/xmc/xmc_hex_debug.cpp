/*
 * Converts the hex text of one debug edit to a value and appends the result to the memo mDeb.
 * HexDebugConvert resolves the edit's name to an id, which fixes both the byte count and the
 * conversion. HexBytes checks the digits, and StampLines builds the output for time stamps.
 */
#include "xmc_hex_debug.h"

#include <QStringList>

#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"
#include "shell/ui_port.h"
#include "tavo_tmc_record.h"
#include "tavo_tmc_texts.h"

namespace devices {
namespace {

using R = TavoTMCRecord;

QString HexOf(const QByteArray& b) { return QString::fromLatin1(b.toHex(' ').toUpper()); }

QString MinuteText(shell::AppContext& ctx, quint32 minutes) {
  return shell::MinBytesToDateTimeText(ctx.shell, shell::DWordToStr4(minutes));
}

QStringList StampLines(shell::AppContext& ctx, quint32 value, bool seconds) {
  const QString now = shell::NowHHMMSS(ctx) + u' ';
  if (!seconds) return {now + MinuteText(ctx, value)};
  // The integer division drops the rest of the hour: 7265 s gives 7200. The lines then show minute
  // 121 with 5 seconds, minute 120, and the four bytes of 7200.
  const quint32 hour = value / 3600 * 3600;
  return {now + MinuteText(ctx, value / 60) + u' ' + QString::number(value % 60),
          now + MinuteText(ctx, hour / 60), HexOf(shell::DWordToStr4(hour))};
}

}  // namespace

std::optional<QByteArray> HexBytes(const QString& text, int bytes) {
  QString digits = text;
  digits.remove(u' ');
  // Blanks may stand anywhere: "1 23 4" passes for two bytes as 12 34.
  if (digits.size() != 2 * bytes) return std::nullopt;
  for (QChar c : digits)
    if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c)) return std::nullopt;
  return QByteArray::fromHex(digits.toLatin1());
}

bool HexDebugConvert(shell::AppContext& ctx, const QString& edit) {
  auto& rec = ctx.Part<R>();
  const int id = rec.shell::ControlRecord::Id(edit);
  const int size = id == R::eHexInt ? 2 : 4;
  // For an edit not listed here the size taken above means nothing; leaving now keeps it from
  // being used.
  if (id != R::eHexFloat && id != R::eHexDT && id != R::eHexLong && id != R::eHexInt) return false;
  const std::optional<QByteArray> b = HexBytes(rec.Text(id), size);
  if (!b) {
    ctx.ui().Message(TavoTMCText(kRowEntryError, ctx.shell.LangUI) + u'"' + edit + u'"', shell::UiPort::Icon::Error);
    // True says that the edit belongs to this panel, not that its text was converted.
    return true;
  }
  QStringList lines;
  switch (id) {
    case R::eHexFloat: lines << shell::FloatToTextTrim(9, 4, shell::Str4ToSingle(*b)); break;
    case R::eHexDT: lines = StampLines(ctx, shell::Str4ToDWord(*b), rec.Checked(R::cbDT_sec)); break;
    case R::eHexLong: lines << QString::number(shell::Str4ToDWord(*b)); break;
    default: lines << QString::number(shell::Str2ToWord(*b)); break;
  }
  const QString old = rec.Text(R::mDeb);
  rec.SetText(R::mDeb, (old.isEmpty() ? QString() : old + u'\n') + lines.join(u'\n'));
  return true;
}

}  // namespace devices
