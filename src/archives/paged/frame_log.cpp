/*
 * Turns link frames and page dumps into coloured lines of the frame log and stars out password
 * bytes. The link's two hooks write while DebugNewC is on; DebugLogFrame has its own gate, the
 * three conditions of DebugFrameLogOn. Sent frames and kinds 0..2 pass through the masking, which
 * judges the whole frame before a byte of it is shown.
 */
#include "frame_log.h"

#include "link/crc16.h"
#include "link/new_link_hooks.h"
#include "params/reg_map.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/text_clean.h"

namespace archives {
namespace {

// Pads to at least three digits: 7 gives 007, and a longer number is not cut.
QString Pad3(qsizetype n) { return QString::number(n).rightJustified(3, u'0'); }

// Bytes 11 .. size - 3 (after the corrector number, before the CRC) of a function-16
// frame to a password register.
bool IsSecretByte(const QByteArray& f, qsizetype i) {
  if (f.size() < 13 || static_cast<quint8>(f[1]) != 0x10 || !devlink::EndsWithCrc16(f)) return false;
  // The address stands in bytes 2 and 3, high byte first: 0x01 0x2C is register 300.
  const int row = params::RegMapRowOfAddr((static_cast<quint8>(f[2]) << 8) | static_cast<quint8>(f[3]));
  // In a 15-byte frame bytes 11 and 12 are masked, and 13 and 14 are the CRC.
  return params::IsSecretRow(row) && i >= 11 && i < f.size() - 2;
}

}  // namespace

// The frame with its password bytes as '*', for the text part of a dump.
QByteArray FrameTextMasked(QByteArray frame) {
  // The test needs the unchanged frame: it checks the CRC again for each byte, so after the first
  // '*' written in place the CRC would fail and the other password bytes would stay readable.
  const QByteArray original = frame;
  for (qsizetype i = 0; i < frame.size(); ++i)
    if (IsSecretByte(original, i)) frame[i] = '*';
  return frame;
}

QString FrameHexMasked(const QByteArray& frame) {
  QString hex;
  for (qsizetype i = 0; i < frame.size(); ++i)
    hex += IsSecretByte(frame, i) ? QStringLiteral("** ") : shell::BinToHexSpaced(frame.mid(i, 1));
  return hex;
}

void RegisterFrameLogHooks(shell::AppContext& ctx) {
  auto& hooks = ctx.Part<devlink::NewLinkHooks>();
  hooks.LogSentFrame = [&ctx](const QByteArray& frame) {
    auto& rec = ctx.Part<RsNewCRecord>();
    if (rec.DebugNewC) rec.AppendLog(LogColour::Purple, FrameHexMasked(frame));
  };
  hooks.LogReceivedChunk = [&ctx](const QByteArray& chunk) {
    auto& rec = ctx.Part<RsNewCRecord>();
    if (!rec.DebugNewC) return;
    rec.AppendLog(LogColour::Black, ctx.clock().Now().toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral(":: ") +
                                        Pad3(chunk.size()) + QStringLiteral(" :: ") + shell::BinToHexSpaced(chunk));
  };
}

bool DebugFrameLogOn(const RsNewCRecord& rec) {
  return rec.FrameLogOn && rec.Checked(RsNewCRecord::chDebug) && rec.RS_NewCReady;
}

void DebugLogFrame(RsNewCRecord& rec, const QDateTime& now, int kind, const QByteArray& frame) {
  if (!DebugFrameLogOn(rec)) return;
  rec.AppendLog(LogColour::Red, now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss.zzz")));
  if (kind >= 0 && kind <= 2) {
    static const LogColour kColours[3] = {LogColour::Black, LogColour::Green, LogColour::Red};
    rec.AppendLog(kColours[kind], Pad3(frame.size()) + QStringLiteral(":: ") + FrameHexMasked(frame) +
                                      QStringLiteral(" $$$ ") + shell::DropCtrlCharsW(shell::FromCp1251(FrameTextMasked(frame))));
    return;
  }
  // Kinds outside 0..3 leave only the time stamp, and so does kind 3 without DebugNewC.
  if (kind != 3 || !rec.DebugNewC) return;
  // Row labels count from the end of these 12 bytes, so the first data row is 000 again. A
  // 528-byte page leaves 516 bytes: 32 full rows and one of 4 bytes labelled 512.
  rec.AppendLog(LogColour::Black, QStringLiteral("000 : ") + shell::BinToHexSpaced(frame.left(12)));
  // Rows of 16 from the 13th byte; a shorter last row is shown too.
  for (qsizetype at = 12; at < frame.size(); at += 16)
    rec.AppendLog(LogColour::Black, Pad3(at - 12) + QStringLiteral(" : ") + shell::BinToHexSpaced(frame.mid(at, 16)));
}

}  // namespace archives
