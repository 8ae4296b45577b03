/*
 * Puts the payload of a reply into the window's controls. The request kind selects the layout, and
 * helpers turn fixed byte positions into text. The returned flags tell the caller which dialogue
 * was answered.
 */
#include "meas_reply.h"

#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/control_record.h"
#include "shell/number_text.h"
#include "shell/state.h"
#include "shell/str_routines.h"

namespace archives {

namespace {

constexpr double kMPaDiv = 10.19716;

// The single at 1-based byte `pos` of the payload, formatted.
QString Single(const QByteArray& p, int pos, int width, int places, double div = 1.0) {
  // Positions count from 1, while the conversion takes an offset from 0.
  return shell::FloatToTextTrim(quint8(width), quint8(places), shell::Str4ToSingle(p, pos - 1) / div);
}

QString Byte2(const QByteArray& p, int pos) {
  // A position past the end reads as 0 and shows as "00".
  return shell::PadLeft(u'0', QString::number(pos <= p.size() ? quint8(p[pos - 1]) : 0), 2);
}

}  // namespace

MeasOutcome ShowMeasReply(shell::ControlRecord& rec, shell::State& sh, quint8 reqKind, const QByteArray& p,
                          const MeasCfg& cfg) {
  MeasOutcome out;
  switch (reqKind) {
    case 12:
      out.identReplyOk = true;
      // The text ends at the last three bytes or at a NUL byte, as the device text shows.
      rec.SetText("StaticText2", shell::FromCp1251(p.left(qMax(0, int(p.size()) - 3)).split('\0').first()));
      break;
    case 14:
      // The time and the date are taken in different byte orders: second and third bytes 30 and 7
      // show as 07 and 30, while bytes 9, 3 and 24 from the fourth on show as 09, 03 and 2024.
      rec.SetText("MaskEdit2", Byte2(p, 3) + sh.TimeSep + Byte2(p, 2));
      rec.SetText("MaskEdit1", Byte2(p, 4) + sh.DateSep + Byte2(p, 5) + sh.DateSep + "20" + Byte2(p, 6));
      break;
    case 15:
      out.replyDone = true;
      rec.SetText("StaticText12", cfg.pressMPa ? Single(p, 1, 7, 4, kMPaDiv) : Single(p, 1, 7, 3));
      rec.SetText("StaticText15", Single(p, 5, 7, 2));
      rec.SetText("StaticText17", Single(p, 9, 7, 4));
      rec.SetText("StaticText16", Single(p, 13, 7, 4));
      rec.SetText("StaticText11", Single(p, 17, 9, cfg.jlr ? 3 : sh.VolDecimals));
      if (cfg.stdFlow) rec.SetText("StaticText23", Single(p, 21, 9, sh.VolDecimals));
      rec.SetText("StaticText13", Single(p, 25, 7, 3));
      rec.SetText("StaticText10", Single(p, 41, 7, 1));
      // This offset counts from 0, unlike those given to Single: 44 is the byte right after the
      // single at positions 41 to 44.
      rec.SetText("StaticText14", shell::IntToHexText(shell::Str2ToWord(p, 44), 4));
      break;
    case 16:
      rec.SetText("StaticText13", Single(p, 1, 7, 3));
      break;
    default:
      break;
  }
  return out;
}

}  // namespace archives
