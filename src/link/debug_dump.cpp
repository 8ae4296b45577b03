#include "debug_dump.h"

#include <algorithm>
#include <charconv>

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

// The characters of the bytes with codes 32 and above, a hidden byte as "*".
void AppendLineChars(QString& line, QByteArrayView part, SecretSpan hidden) {
  const qsizetype at = line.size();
  line.resize(at + part.size());  // room for every byte; cut to what is written
  QChar* out = line.data() + at;
  const char* bytes = part.data();
  const auto shown = [&](qsizetype i, qsizetype end) {
    for (; i < end; ++i)
      if (quint8(bytes[i]) >= 32) *out++ = shell::FromCp1251Char(bytes[i]);
  };
  const qsizetype hideFrom = std::clamp<qsizetype>(hidden.pos, 0, part.size());
  const qsizetype hideTo = std::clamp<qsizetype>(qsizetype(hidden.pos) + hidden.len, hideFrom, part.size());
  shown(0, hideFrom);
  for (qsizetype i = hideFrom; i < hideTo; ++i) *out++ = QLatin1Char('*');
  shown(hideTo, part.size());
  line.truncate(out - line.constData());
}

// Hexadecimal bytes in lines of perLine, each with the characters of codes 32 and above after
// "||" when withChars; a last partial line is padded to the full width then.
void AppendFixedLines(QStringList& lines, const QByteArray& b, SecretSpan secret, int perLine, bool withChars) {
  const qsizetype width = 3 * qsizetype(perLine);
  for (qsizetype start = 0; start < b.size(); start += perLine) {
    const QByteArrayView part(b.constData() + start, std::min<qsizetype>(perLine, b.size() - start));
    const int from = int(std::max<qsizetype>(secret.pos - start, 0));
    const int to = int(std::min<qsizetype>(secret.pos + secret.len - start, part.size()));
    const SecretSpan hidden{from, std::max(to - from, 0)};
    QString line;
    line.reserve(withChars ? width + 2 + part.size() : 3 * part.size());
    AppendMaskedHex(line, part, hidden);
    if (withChars) {
      if (part.size() < perLine) line.resize(width, QLatin1Char(' '));
      line += QLatin1String("||");
      AppendLineChars(line, part, hidden);
    }
    lines << line;
  }
}

// The buffer as characters without the frame control characters, split after 150 bytes.
QStringList CharLines(const QByteArray& b, SecretSpan secret) {
  QString text = shell::FromCp1251(b);
  for (int i = secret.pos; i < secret.pos + secret.len; ++i) text[i] = '*';
  QStringList lines{shell::DropFrameCtrlChars(text.left(kCharsSplit))};
  if (text.size() > kCharsSplit) lines << shell::DropFrameCtrlChars(text.mid(kCharsSplit));
  return lines;
}

// The head lines of a dump: the one of the lines of fixed length and the one put in front of
// the one hexadecimal line.
struct DumpHeads {
  QString fixed, line;
};
using HeadsOf = DumpHeads (*)(int lang, qsizetype n, quint16 number);

// The bytes dump and the characters view of one log routine, ending its entry: the boxes are
// read now, the lines written when the log is read.
void EndWithDump(D::Entry& entry, const D::Layout& layout, const Boxes& boxes, QByteArray b, SecretSpan secret,
                 HeadsOf heads, int lang, quint16 number = 0) {
  const bool hex = layout.checked[boxes.hex];
  const bool fixed = hex && layout.checked[D::CheckBox9];
  const bool chars = layout.checked[boxes.chars];
  const int perLine = layout.perLine;
  const qsizetype count = fixed ? 1 + (b.size() + perLine - 1) / perLine
                                : (hex ? 1 : 0) + (chars ? (b.size() > kCharsSplit ? 2 : 1) : 0);
  if (count == 0) return;
  entry.EndWith(count, [bytes = std::move(b), secret, heads, lang, number, hex, fixed, chars,
                        perLine](QStringList& lines) {
    const DumpHeads head = heads(lang, bytes.size(), number);
    if (fixed) {
      lines << head.fixed;
      AppendFixedLines(lines, bytes, secret, perLine, chars);
      return;
    }
    if (hex) {
      QString line;
      line.reserve(head.line.size() + 3 * bytes.size());
      line += head.line;
      AppendMaskedHex(line, bytes, secret);
      lines << line;
    }
    if (chars) lines << CharLines(bytes, secret);
  });
}

// The head lines of a dump of n bytes.
DumpHeads CountHeads(int lang, qsizetype n, quint16) {
  const QString head = Counted(shell::DebugModemCaps.Text(29, lang), n, QLatin1String(" :: "));
  return {head, head};
}

// The head lines of a received block with its number.
DumpHeads SumHeads(int, qsizetype n, quint16 number) {
  const QString counts = QString::number(number) + '/' + QString::number(n);
  return {QStringLiteral(u"с/б-") + counts + " :: ", QStringLiteral(u"c/б-") + counts + "::"};
}

// The line of a sent frame of an event block.
QString SentLine(const QByteArray& frame, SecretSpan secret, int lang) {
  QString line = Counted(shell::MsgTab3.Text(14, lang), frame.size(), QLatin1String(" :: "), 3 * frame.size());
  AppendMaskedHex(line, frame, secret);
  return line;
}

// The line of the received bytes of an event block.
QString ReceivedLine(const QByteArray& received) {
  QString line = Counted(QStringLiteral(u"\"ЧТ\" кол.б-т = "), received.size(), QLatin1String(" :: "), 3 * received.size());
  AppendMaskedHex(line, received, {});
  return line;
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

// Bytes to log as they are now, copied: a receive buffer shared with the log would be copied
// whole at the next chunk appended to it.
QByteArray Snapshot(const QByteArray& b) { return QByteArray(b.constData(), b.size()); }

// The lines of a log routine while the debugger box is checked.
void LogBytes(shell::AppContext& ctx, D& log, D::Memo memo, const Boxes& boxes, QByteArray b, SecretSpan secret) {
  D::Entry entry(log, memo);
  if (log.DumpLayout().checked[boxes.time]) entry.Lines() << TimeLine(ctx, log);
  EndWithDump(entry, log.DumpLayout(), boxes, std::move(b), secret, CountHeads, ctx.shell.LangUI);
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
  LogBytes(ctx, log, D::Memo2, kRx, Snapshot(chunk), secret);
}

void LogRxSumRS(shell::AppContext& ctx, quint16 number, const QByteArray& block) {
  if (!Logging(ctx)) return;
  D& log = ctx.Part<D>();
  D::Entry entry(log, D::Memo2);
  EndWithDump(entry, log.DumpLayout(), kRx, Snapshot(block), {}, SumHeads, ctx.shell.LangUI, number);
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
  entry.Lines() << start;
  const SecretSpan secret = PasswordValueSpan(lastFrame, ctx.Part<Handlers>().IsPasswordRegister);
  entry.EndWith(3, [frame = lastFrame, secret, lang = ctx.shell.LangUI, bytes = Snapshot(received)](QStringList& lines) {
    lines << SentLine(frame, secret, lang) << ReceivedLine(bytes) << QStringLiteral(u"*КОНЕЦ*");
  });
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
