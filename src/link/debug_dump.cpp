#include "debug_dump.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "classic_link.h"
#include "debug_log.h"
#include "handlers.h"
#include "link_events.h"
#include "secret_mask.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/byte_conv.h"
#include "shell/caption_tables.h"
#include "shell/codec1251.h"
#include "shell/settings_record.h"
#include "shell/text_clean.h"
#include "shell/time_texts.h"

namespace devlink {
namespace {

using D = DebugLog;

// Bytes of the first line of the characters view; the rest goes into a second line.
constexpr int kCharsSplit = 150;

// The boxes of one direction.
struct Boxes {
  D::Id time, hex, chars;
};
constexpr Boxes kTx{D::CheckBox3, D::CheckBox1, D::CheckBox2};
constexpr Boxes kRx{D::CheckBox6, D::CheckBox4, D::CheckBox5};

bool Logging(shell::AppContext& ctx) {
  return ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::chB_Deb);
}

// Appends the decimal digits of n.
void AppendNumber(QString& out, qsizetype n) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(QLatin1String(digits, end - digits));
}

// head, the number n and tail, with room for `more` characters after them.
QString Counted(const QString& head, qsizetype n, QLatin1String tail, qsizetype more = 0) {
  QString text;
  text.reserve(head.size() + 20 + tail.size() + more);
  text += head;
  AppendNumber(text, n);
  text += tail;
  return text;
}

// The characters of the bytes from `from` on with codes 32 and above, a hidden byte as "*".
void AppendLineChars(QString& line, QByteArrayView part, qsizetype from, SecretSpan hidden) {
  const qsizetype at = line.size();
  line.resize(at + part.size() - from);  // room for every byte; cut to what is written
  QChar* out = line.data() + at;
  const char* bytes = part.data();
  const auto shown = [&](qsizetype i, qsizetype end) {
    for (; i < end; ++i)
      if (quint8(bytes[i]) >= 32) *out++ = shell::FromCp1251Char(bytes[i]);
  };
  const qsizetype hideFrom = std::clamp<qsizetype>(hidden.pos, from, part.size());
  const qsizetype hideTo = std::clamp<qsizetype>(qsizetype(hidden.pos) + hidden.len, hideFrom, part.size());
  shown(from, hideFrom);
  for (qsizetype i = hideFrom; i < hideTo; ++i) *out++ = QLatin1Char('*');
  shown(hideTo, part.size());
  line.truncate(out - line.constData());
}

// Hexadecimal bytes from `first` on (a multiple of perLine) in lines of perLine, each with the
// characters of codes 32 and above after "||" when withChars; a last partial line is padded to
// the full width then. Appended to lines. The first `known` bytes of the first line (none of
// them hidden) are those that `head`, a partial line of the same layout, shows: their
// hexadecimal and characters are taken from it.
void AppendFixedLinesFrom(QStringList& lines, const QByteArray& b, SecretSpan secret, int perLine, bool withChars,
                          qsizetype first, const QString& head = {}, qsizetype known = 0) {
  const qsizetype width = 3 * qsizetype(perLine);
  for (qsizetype start = first; start < b.size(); start += perLine, known = 0) {
    const QByteArrayView part(b.constData() + start, std::min<qsizetype>(perLine, b.size() - start));
    if (known == part.size()) {
      lines << head;  // the same bytes: the same line
      continue;
    }
    if (known > 0 && withChars) {
      // The head line with the hexadecimal bytes added over its padding, then the characters.
      QString line;
      line.reserve(width + 2 + part.size());
      line += head;
      WriteHex(line.data() + 3 * known, part.sliced(known));
      AppendLineChars(line, part, known, {});
      lines << line;
      continue;
    }
    const int from = int(std::max<qsizetype>(secret.pos - start, 0));
    const int to = int(std::min<qsizetype>(secret.pos + secret.len - start, part.size()));
    const SecretSpan hidden{from, std::max(to - from, 0)};
    QString line;
    line.reserve(withChars ? width + 2 + part.size() : 3 * part.size());
    line += QStringView(head).first(3 * known);
    AppendMaskedHex(line, part.sliced(known), {hidden.pos - int(known), hidden.len});
    if (withChars) {
      if (part.size() < perLine) line.resize(width, QLatin1Char(' '));
      line += QLatin1String("||");
      if (known > 0) line += QStringView(head).sliced(width + 2);
      AppendLineChars(line, part, known, hidden);
    }
    lines << line;
  }
}

// AppendFixedLinesFrom for all of b, ending the entry: the lines of the log's last dump whose
// bytes b begins with are taken as they are, its partial last line as the start of the line
// that follows it, for a buffer grown at the end; the complete lines of such a buffer are
// shared with the entries that show them, so that a buffer logged whole at every chunk costs
// its new lines only. The dump is kept for the next one unless it shows a password.
void AppendFixedLines(D::Entry& entry, D::FixedDump& last, const QByteArray& b, SecretSpan secret, int perLine,
                      bool withChars) {
  if (secret.len > 0) {
    last = {};
    AppendFixedLinesFrom(entry.Lines(), b, secret, perLine, withChars, 0);
    return;
  }
  qsizetype kept = 0, known = 0;
  if (last.complete && last.perLine == perLine && last.withChars == withChars) {
    const qsizetype held = last.bytes.size();
    if (held <= b.size() && std::memcmp(last.bytes.constData(), b.constData(), size_t(held)) == 0) {
      kept = held / perLine;
      known = held % perLine;
    } else {
      kept = std::min(held, b.size()) / perLine;
      if (kept > 0 && std::memcmp(last.bytes.constData(), b.constData(), size_t(kept * perLine)) != 0) kept = 0;
    }
  }
  // The complete lines are only ever appended to while an entry shows them.
  if (!last.complete || (kept < last.complete->size() && last.complete.use_count() > 1))
    last.complete = std::make_shared<QStringList>(last.complete ? last.complete->first(kept) : QStringList());
  else
    last.complete->resize(kept);
  QStringList& lines = *last.complete;
  AppendFixedLinesFrom(lines, b, secret, perLine, withChars, kept * perLine, known > 0 ? last.partial : QString(),
                       known);
  last.partial = b.size() % perLine > 0 ? lines.takeLast() : QString();
  // The bytes copied rather than shared: a shared receive buffer would be copied whole at the
  // next chunk appended to it.
  last.bytes.truncate(kept * perLine);
  last.bytes.append(QByteArrayView(b).sliced(kept * perLine));
  last.perLine = perLine;
  last.withChars = withChars;
  if (kept + known > 0) {
    entry.EndWith(last.complete, lines.size(), last.partial);
    return;
  }
  // A buffer logged for the first time: its lines copied, so that the kept ones stay unshared
  // and take the next buffer's lines in place.
  entry.Lines() += lines;
  if (!last.partial.isEmpty()) entry.Lines() << last.partial;
}

// The buffer as characters without the frame control characters, split after 150 bytes.
QStringList CharLines(const QByteArray& b, SecretSpan secret) {
  QString text = shell::FromCp1251(b);
  for (int i = secret.pos; i < secret.pos + secret.len; ++i) text[i] = '*';
  QStringList lines{shell::DropFrameCtrlChars(text.left(kCharsSplit))};
  if (text.size() > kCharsSplit) lines << shell::DropFrameCtrlChars(text.mid(kCharsSplit));
  return lines;
}

// The bytes dump and the characters view of one log routine, added to its entry. fixedHeader
// heads the lines of fixed length, lineHeader is put in front of the one hexadecimal line.
void AppendDump(D::Entry& entry, D& log, D::Memo memo, const Boxes& boxes, const QByteArray& b, SecretSpan secret,
                const QString& fixedHeader, const QString& lineHeader) {
  QStringList& lines = entry.Lines();
  const D::Layout& layout = log.DumpLayout();
  const bool chars = layout.checked[boxes.chars];
  if (layout.checked[boxes.hex]) {
    if (layout.checked[D::CheckBox9]) {
      lines << fixedHeader;
      AppendFixedLines(entry, log.LastFixedDump(memo), b, secret, layout.perLine, chars);
      return;
    }
    QString line;
    line.reserve(lineHeader.size() + 3 * b.size());
    line += lineHeader;
    AppendMaskedHex(line, b, secret);
    lines << line;
  }
  if (chars) lines << CharLines(b, secret);
}

// The line of the sent frame of an event block: the last block's line for the same frame.
const QString& SentLine(shell::AppContext& ctx, D& log, const QByteArray& frame) {
  D::EventDump& last = log.LastEventDump();
  const SecretSpan secret = PasswordValueSpan(frame, ctx.Part<Handlers>().IsPasswordRegister);
  const int lang = ctx.shell.LangUI;
  if (last.sentLang == lang && last.secretPos == secret.pos && last.secretLen == secret.len && last.sent == frame)
    return last.sentLine;
  last.sentLine = Counted(shell::MsgTab3.Text(14, lang), frame.size(), QLatin1String(" :: "), 3 * frame.size());
  AppendMaskedHex(last.sentLine, frame, secret);
  last.sent = frame;
  last.sentLang = lang;
  last.secretPos = secret.pos;
  last.secretLen = secret.len;
  return last.sentLine;
}

// The line of the received bytes of an event block: the last block's line for the same bytes,
// its hexadecimal bytes for those that the buffer begins with.
const QString& ReceivedLine(D& log, const QByteArray& received) {
  D::EventDump& last = log.LastEventDump();
  if (!last.receivedLine.isEmpty() && received == last.received) return last.receivedLine;
  const qsizetype kept = received.startsWith(last.received) ? last.received.size() : 0;
  QString line = Counted(QStringLiteral(u"\"ЧТ\" кол.б-т = "), received.size(), QLatin1String(" :: "), 3 * received.size());
  const qsizetype hexAt = line.size();
  line += QStringView(last.receivedLine).sliced(last.hexAt, 3 * kept);
  const QByteArrayView added = QByteArrayView(received).sliced(kept);
  AppendMaskedHex(line, added, {});
  // The bytes copied rather than shared, as in AppendFixedLines.
  last.received.truncate(kept);
  last.received.append(added);
  last.receivedLine = line;
  last.hexAt = hexAt;
  return last.receivedLine;
}

// The time line of a dump: the last dump's line for the same millisecond.
const QString& TimeLine(shell::AppContext& ctx, D& log) {
  D::Stamp& last = log.LastStamp();
  const QTime now = shell::NowDateTime(ctx).time();
  if (last.text.isEmpty() || now != last.time) {
    last.text = shell::NowHHMMSSzzz(ctx);
    last.time = now;
  }
  return last.text;
}

// The head line of a dump of n bytes into a log: the log's last head line for as many bytes in
// the same language.
const QString& HeadLine(shell::AppContext& ctx, D& log, D::Memo memo, qsizetype n) {
  D::Head& last = log.LastHead(memo);
  const int lang = ctx.shell.LangUI;
  if (last.lang != lang || last.count != n) {
    last.text = Counted(shell::DebugModemCaps.Text(29, lang), n, QLatin1String(" :: "));
    last.lang = lang;
    last.count = n;
  }
  return last.text;
}

// The lines of a log routine while the debugger box is checked.
void LogBytes(shell::AppContext& ctx, D& log, D::Memo memo, const Boxes& boxes, const QByteArray& b,
              SecretSpan secret) {
  D::Entry entry(log, memo);
  QStringList& lines = entry.Lines();
  if (log.DumpLayout().checked[boxes.time]) lines << TimeLine(ctx, log);
  const QString& header = HeadLine(ctx, log, memo, b.size());
  AppendDump(entry, log, memo, boxes, b, secret, header, header);
}

}  // namespace

void LogTxRS(shell::AppContext& ctx, const QByteArray& frame) {
  if (!Logging(ctx)) return;
  LogBytes(ctx, ctx.Part<D>(), D::Memo1, kTx, frame,
           PasswordValueSpan(frame, ctx.Part<Handlers>().IsPasswordRegister));
}

void LogRxRS(shell::AppContext& ctx, const QByteArray& chunk) {
  if (!Logging(ctx)) return;
  D& log = ctx.Part<D>();
  const SecretSpan secret = PasswordValueSpan(chunk, ctx.Part<Handlers>().IsPasswordRegister, &log.ReceivedCrc());
  LogBytes(ctx, log, D::Memo2, kRx, chunk, secret);
}

void LogRxSumRS(shell::AppContext& ctx, quint16 number, const QByteArray& block) {
  if (!Logging(ctx)) return;
  D& log = ctx.Part<D>();
  const QString counts = QString::number(number) + '/' + QString::number(block.size());
  D::Entry entry(log, D::Memo2);
  AppendDump(entry, log, D::Memo2, kRx, block, {}, QStringLiteral(u"с/б-") + counts + " :: ",
             QStringLiteral(u"c/б-") + counts + "::");
}

void LogRsEvent(shell::AppContext& ctx, const QString& eventText, const QByteArray& lastFrame,
                const QByteArray& received) {
  if (!Logging(ctx)) return;
  QString start;
  start.reserve(9 + 12 + 1 + eventText.size());
  start += QStringLiteral(u"*НАЧАЛО* ");
  shell::AppendNowHHMMSSzzz(start, ctx);
  start += QLatin1Char(' ');
  start += eventText;
  D& log = ctx.Part<D>();
  D::Entry entry(log, D::Memo2);
  entry.Lines() << start << SentLine(ctx, log, lastFrame) << ReceivedLine(log, received) << QStringLiteral(u"*КОНЕЦ*");
}

void BindDebugHooks(shell::AppContext& ctx) {
  Handlers& h = ctx.Part<Handlers>();
  h.LogTxRS = [&ctx](const QByteArray& frame) { LogTxRS(ctx, frame); };
  h.LogRxRS = [&ctx](const QByteArray& chunk) { LogRxRS(ctx, chunk); };
  h.LogRsEvent = [&ctx](int code) {
    const ClassicLink& L = ctx.Part<ClassicLink>();
    LogRsEvent(ctx, RsEventText(code), L.LastFrameRS, L.RxBufRS);
  };
}

}  // namespace devlink
