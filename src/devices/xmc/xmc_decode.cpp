/*
 * Turns the register data of a checked read reply into texts for the work window's record and its
 * grids. The exchange code stores the payload and the command number, and DecodeRdReply_XMC passes
 * both to one switch over the commands. The read table decides where the values start, through the
 * function code of the command. The address pool, sensor states and version are also kept in
 * XmcState.
 */
#include "xmc_decode.h"

#include "link/classic_link.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/caption_tables.h"
#include "shell/codec1251.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "shell/text_clean.h"
#include "tavo_tmc_record.h"
#include "xmc_frames.h"
#include "xmc_state.h"
#include "xmc_status.h"

namespace devices {
namespace {

using R = TavoTMCRecord;

// The 21 registers that command 1 reads, two bytes each.
constexpr int kVersionBytes = 42;
// Command 3 reads 18 registers, 36 bytes; the serial number takes four of them and leaves these
// 32.
constexpr int kPoolBytes = 32;

QString Float10(const QByteArray& d, int at) { return shell::FloatToTextTrim(10, 4, shell::Str4ToSingle(d, at)); }

// Seconds since 01.01.2000 as the packed date-and-time text (15 characters, or empty).
QString SecPacked(shell::AppContext& ctx, quint32 seconds) {
  // The conversion takes whole minutes, so the seconds are dropped: 125 becomes 2 minutes.
  return shell::MinBytesToDateTimePacked(ctx.shell, shell::DWordToStr4(seconds / 60));
}

}  // namespace

void DecodeReadPayload(shell::AppContext& ctx, int n, const QByteArray& data) {
  auto& st = ctx.Part<XmcState>();
  auto& rec = ctx.Part<R>();
  const XmcReadCmd* cmd = XmcReadCmdAt(n);
  if (!cmd) return;
  const int p = cmd->func == 3 ? 4 : 0;  // function-3 data: the serial number first
  // Read ahead for the commands with a single 32-bit value. For command 2 this is bytes 4 to 7,
  // after the leading four.
  const quint32 value = shell::Str4ToDWord(data, p);
  switch (n) {
    case 1: {
      st.XmcVersion = shell::DropCtrlCharsW(shell::FromCp1251(data.mid(p, kVersionBytes)));
      rec.SetText(R::eVersPO, st.XmcVersion);
      // A foreign version only sets the status; the text has already been stored and shown.
      if (!st.XmcVersion.startsWith(QLatin1String("TavoLA"))) SetStatus_XMC(ctx, kXmcVersionError);
      break;
    }
    case 2: rec.SetText(R::eSerNum, QString::number(value)); break;
    case 3: {
      // Padding keeps at(c - 1) inside the array after a short payload; the grid may have at most
      // 33 columns for the same reason.
      st.XmcAddrPool = data.mid(p, kPoolBytes).leftJustified(kPoolBytes, '\0');
      shell::GridModel& g = rec.sgCurParam();
      for (int c = 1; c < g.ColCount(); ++c) g.SetCell(c, 1, QString::number(quint8(st.XmcAddrPool.at(c - 1))));
      break;
    }
    case 4: {
      // The reply carries 24 bytes but the loop fills 25 columns, so the last one reads a padding
      // zero at index 24.
      st.XmcSensState = data.left(24).leftJustified(kPoolBytes, '\0');
      for (int c = 1; c <= 25; ++c) rec.sgCurParam().SetCell(c, 2, shell::IntToHexText(quint8(st.XmcSensState.at(c - 1)), 2));
      break;
    }
    case 5: {
      const QString packed = SecPacked(ctx, value);
      // Of the 15 characters the first 10 are the date and the last 5 the time; the limits give
      // two empty texts when the packed text is empty.
      rec.SetText(R::meDate, packed.left(qMax(0, packed.size() - 5)));
      rec.SetText(R::meTime, packed.right(qMin(5, int(packed.size()))));
      break;
    }
    // The table's row order is the reverse of the value: zero takes row 1, anything else row 0.
    case 6: rec.SetText(R::cbWinterSummer, shell::OnOffTexts.Text(value ? 0 : 1, ctx.shell.LangUI)); break;
    case 7: rec.SetText(R::seOperUexx, QString::number(value)); break;
    case 8: rec.SetText(R::seOperUbat, QString::number(value)); break;
    case 9: rec.SetText(R::seTmExx, QString::number(value)); break;
    case 10: rec.SetText(R::seTmEbat, QString::number(value)); break;
    case 11: rec.SetText(R::cbSpeed, XmcSpeedText(value)); break;
    case 12: {
      const R::Id ids[] = {R::leUcontr, R::leTcontr, R::leUexx, R::Ubat};
      for (int i = 0; i < 4; ++i) rec.SetText(ids[i], Float10(data, p + 4 * i));
      break;
    }
    // The correction is a signed byte, so 0xFB is shown as -5; an absent byte counts as 0.
    case 13: rec.SetText(R::seCorTime, QString::number(qint8(data.size() > p ? data[p] : 0))); break;
    case 14:
      rec.SetText(R::leCurSost, shell::IntToHexText(shell::Str4ToDWord(data, 0), 8));
      rec.SetText(R::leOldSost, shell::IntToHexText(shell::Str4ToDWord(data, 12), 8));
      break;
    case 15:
      for (int i = 0; i < 4; ++i) rec.sgArc().SetCell(1, i + 1, QString::number(shell::Str2ToWord(data, 2 * i)));
      break;
    case 16:
      for (int i = 0; i < 4; ++i) {
        const quint32 minutes = shell::Str4ToDWord(data, 4 * i) / 60;
        rec.sgArc().SetCell(2, i + 1, shell::MinBytesToDateTimeText(ctx.shell, shell::DWordToStr4(minutes)));
      }
      break;
    case 17:
      // Sensor 0 goes to column 1. The eight floats fill rows 3 to 10, below the address and state
      // rows written by commands 3 and 4.
      for (int i = 0; i < 8; ++i) rec.sgCurParam().SetCell(st.XmcSensorNo + 1, 3 + i, Float10(data, 4 * i));
      break;
    default: break;
  }
}

void DecodeRdReply_XMC(shell::AppContext& ctx) {
  DecodeReadPayload(ctx, ctx.Part<XmcState>().XmcCmdNo, ctx.Part<devlink::ClassicLink>().RxPayload);
}

}  // namespace devices
