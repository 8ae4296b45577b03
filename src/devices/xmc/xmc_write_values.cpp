/*
 * Builds the bytes to be written for one parameter, chosen by write index 0..8, from what the
 * record's fields hold. Most cases turn a text into a number and pack it with Dword; the address
 * pool and the clock have their own conversions and can refuse the input with a message. The
 * caller must check the result before using the value, which may be filled even on refusal.
 */
#include "xmc_write_values.h"

#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/caption_tables.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"
#include "tavo_tmc_record.h"
#include "xmc_frames.h"
#include "xmc_texts.h"

namespace devices {
namespace {

using R = TavoTMCRecord;

// The cast keeps the low 32 bits, so 4294967295 passes unchanged while -1 would become the same
// four bytes.
QByteArray Dword(qint64 v) { return shell::DWordToStr4(quint32(v)); }

// Row 1 of the sensor table, one byte per sensor; false at a cell that is no address.
bool AddressPool(const R& rec, QByteArray* pool) {
  // Column c gives byte c - 1, and a shorter row is filled up with zero bytes: 24 sensors leave 8
  // of them. On failure the pool keeps the bytes collected before the bad cell.
  const shell::GridModel& g = rec.Grid(QStringLiteral("sgCurParam"));
  pool->clear();
  for (int c = 1; c < g.ColCount(); ++c) {
    const QString cell = g.Cell(c, 1).trimmed();
    const qint64 v = shell::TextToInt64Safe(cell);
    if ((!cell.isEmpty() && !shell::IsIntText(cell)) || v < 0 || v > 255) return false;
    pool->append(char(v));
  }
  *pool = pool->leftJustified(32, '\0');
  return true;
}

}  // namespace

bool XmcWriteValue(shell::AppContext& ctx, int index, QByteArray* value, QString* error) {
  const R& rec = ctx.Part<R>();
  const int lang = ctx.shell.LangUI;
  switch (index) {
    case 0: *value = Dword(shell::TextToInt64Safe(rec.Text(R::lePass))); return true;
    case 1:
      if (AddressPool(rec, value)) return true;
      *error = XmcMessages.Text(2, lang);
      return false;
    case 2: {
      const bool pc = rec.Checked(R::cbDT_IBM);
      const QString date = pc ? shell::TodayText(ctx) : rec.Text(R::meDate);
      const QString time = pc ? shell::NowHHMM(ctx) : rec.Text(R::meTime);
      *value = shell::DateTimeTextToSecBytes(ctx.shell, date, time);
      // The flag is read directly after the conversion, before another one can change it.
      if (ctx.shell.DateValid) return true;
      *error = XmcMessages.Text(3, lang);
      return false;
    }
    // Only an exact match with the text in the current language gives 1; any other text is sent as
    // 0.
    case 3: *value = Dword(rec.Text(R::cbWinterSummer) == shell::OnOffTexts.Text(0, lang) ? 1 : 0); return true;
    case 4: *value = Dword(shell::TextToInt64Safe(rec.Text(R::seOperUexx))); return true;
    case 5: *value = Dword(shell::TextToInt64Safe(rec.Text(R::seOperUbat))); return true;
    case 6: *value = Dword(shell::TextToInt64Safe(rec.Text(R::seTmExx))); return true;
    case 7: *value = Dword(shell::TextToInt64Safe(rec.Text(R::seTmEbat))); return true;
    case 8: *value = Dword(XmcSpeedIndex(rec.Text(R::cbSpeed))); return true;
    // An index such as 9 fails without setting an error text.
    default: return false;
  }
}

}  // namespace devices
