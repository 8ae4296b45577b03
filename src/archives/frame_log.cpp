/*
 * Writes exchanged frames and memory pages to the window's log as spaced hex, each entry headed by
 * a red time stamp. Nothing is written unless logging, the debug box and the window are all on.
 */
#include "frame_log.h"

#include "rs_newc_record.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/text_clean.h"

namespace archives {
namespace {

// Longer numbers are not cut, so 1024 stays four digits.
QString Pad3(qsizetype n) { return QString::number(n).rightJustified(3, u'0'); }

}  // namespace

void DebugLogFrame(RsNewCRecord& rec, const QDateTime& now, int kind, const QByteArray& frame) {
  if (!rec.FrameLogOn || !rec.Checked(RsNewCRecord::chDebug) || !rec.RS_NewCReady) return;
  rec.AppendLog(LogColour::Red, now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss.zzz")));
  if (kind >= 0 && kind <= 2) {
    static const LogColour kColours[3] = {LogColour::Black, LogColour::Green, LogColour::Red};
    rec.AppendLog(kColours[kind], Pad3(frame.size()) + QStringLiteral(":: ") + shell::BinToHexSpaced(frame) +
                                      QStringLiteral(" $$$ ") + shell::DropCtrlCharsW(shell::FromCp1251(frame)));
    return;
  }
  // The time stamp is already in the log at this point, even when no dump follows.
  if (kind != 3 || !rec.DebugNewC) return;
  // Offsets count from the end of the 12-byte header: a 528-byte page gives 33 rows, the last at
  // 512 with 4 bytes.
  rec.AppendLog(LogColour::Black, QStringLiteral("000 : ") + shell::BinToHexSpaced(frame.left(12)));
  // Rows of 16 from the 13th byte; a shorter last row is shown too.
  for (qsizetype at = 12; at < frame.size(); at += 16)
    rec.AppendLog(LogColour::Black, Pad3(at - 12) + QStringLiteral(" : ") + shell::BinToHexSpaced(frame.mid(at, 16)));
}

}  // namespace archives
