/*
 * Reads and writes the JLR and K300 coefficient tables over the classic link, one item per
 * exchange. WrParId in the shared ClassicLink is the current item, and CalState holds the running
 * flags, the corrector number and the checked values. A read goes from reply to timer to next
 * request, while a write is advanced by its timer handler; the last item or a failure hides the
 * wait panel and clears the flag. A write needs a successful Prepare call first. Both tables share
 * WrParId, WrValues and WrReady, so their exchanges must not overlap.
 */
#include "cal_classic.h"

#include "cal_grids.h"
#include "cal_records.h"
#include "cal_state.h"
#include "cal_texts.h"
#include "link/classic_link.h"
#include "link/request.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/number_text.h"

namespace devices {
namespace {

// An item's payload is 6 bytes: a two-byte word, then a four-byte single. Writes put the corrector
// number in the word; reads skip it.
constexpr quint8 kRead = 0x00, kWrite = 0x80, kValueCount = 6;

// Pads to two digits and cuts nothing: 10 gives "0A", 171 gives "AB".
QString ParamHex(int param) { return QString::number(param, 16).toUpper().rightJustified(2, u'0'); }

// The name of a cell in a message: its column title and point (or constant row).
QString CellName(const shell::ControlRecord& rec, const CalCell& cell) {
  const shell::GridModel& g = rec.Grid(GridName(cell));
  // Row 0 holds the column titles and column 0 the row titles. With just two columns the row title
  // alone identifies the cell.
  if (cell.grid == 1 && g.ColCount() == 2) return QStringLiteral("\"%1\"").arg(g.Cell(0, cell.row).trimmed());
  return QStringLiteral("%1 %2").arg(g.Cell(cell.col, 0), g.Cell(0, cell.row));
}

}  // namespace

// Timer_RdJlr and tRdK300 step the reading of their tables, Timer_RS and Timer2 the writing.
CalClassic::CalClassic(shell::AppContext& ctx)
    : Timer_RdJlr(ctx), Timer_RS(ctx), Timer2(ctx), tRdK300(ctx), ctx_(ctx) {
  Timer_RdJlr.onTimeout = [this] { RdJlrNext(); };
  Timer_RS.onTimeout = [this] { RsNext(); };
  Timer2.onTimeout = [this] { Timer2Next(); };
  tRdK300.onTimeout = [this] { tRdK300Timer(); };
}

bool CalClassic::TakeCorNum() {
  const QString shown = ctx_.Part<params::CorrectRecord>().Text(QStringLiteral("StaticText1")).trimmed();
  // Text that is not a number becomes -1 and so fails the same range test as a number too large
  // for the two-byte field: 65535 passes, 65536 is refused.
  const qint64 number = shell::IsDigitText(shown) ? shell::TextToInt64Safe(shown) : -1;
  if (number < 0 || number > 0xFFFF) {
    ctx_.ui().Message(QStringLiteral("прочитайте параметры корректора!!!"), shell::UiPort::Icon::Error);
    return false;
  }
  ctx_.Part<CalState>().WrCorNum = quint16(number);
  return true;
}

bool CalClassic::PrepareJlrWrite() {
  // Cleared before the number is checked, because a refused number skips the cell check, and an
  // earlier success would otherwise still let StartJlrWrite run with old values.
  ctx_.Part<CalState>().WrReady = 0;
  return TakeCorNum() && CheckJlrCells();
}

bool CalClassic::PrepareK300Write() {
  ctx_.Part<CalState>().WrReady = 0;
  return TakeCorNum() && CheckK300Cells();
}

bool CalClassic::CheckJlrCells() {
  return CheckCells(ctx_.Part<JlrRecord>(), kJlrFirstItem, kJlrLastItem, JlrItemCell, [](int item) { return item + 1; });
}

bool CalClassic::CheckK300Cells() {
  // K300 item numbers advance by NextK300Item instead of by one, and the same step is used when
  // reading and writing.
  return CheckCells(ctx_.Part<K300Record>(), kK300FirstItem, kK300LastItem, K300ItemCell, NextK300Item);
}

// Checks the whole table before anything is sent, so a bad cell cannot interrupt a half-written
// table. It stops at the first bad cell with one message and leaves WrReady at 0. The loop ends
// only if next eventually passes last.
bool CalClassic::CheckCells(const shell::ControlRecord& rec, int first, int last, CalCell (*cellOf)(int),
                            int (*next)(int)) {
  auto& st = ctx_.Part<CalState>();
  st.WrReady = 0;
  for (int item = first; item <= last; item = next(item)) {
    const CalCell cell = cellOf(item);
    const auto value = StrictSingle(CellText(rec, cell));
    if (!value) {
      ctx_.ui().Message(BadCellText(CellName(rec, cell), ctx_.shell.LangUI), shell::UiPort::Icon::Error);
      return false;
    }
    // The slot is the distance from the first item, so first + 3 goes to slot 3; numbers skipped
    // by next leave their slots untouched. The write functions index the same way.
    st.WrValues[size_t(item - first)] = *value;
  }
  st.WrReady = 1;
  return true;
}

void CalClassic::StartJlrRead() {
  auto& rec = ctx_.Part<JlrRecord>();
  rec.SetText(JlrRecord::Label_Inf1, QStringLiteral("ЧТЕНИЕ"));
  rec.SetText(JlrRecord::Label_Inf2, {});
  rec.SetVisible(JlrRecord::Panel_Wait, true);
  ctx_.Part<CalState>().JLRExchOn = 1;
  // Set before the request goes out, since the reply handler takes the item from WrParId.
  ctx_.Part<devlink::ClassicLink>().WrParId = kJlrFirstItem;
  devlink::SendRdReq(ctx_, kRead, quint8(JlrItemCell(kJlrFirstItem).param), kValueCount, ctx_.shell.RepeatRS, 0);
}

void CalClassic::StartJlrWrite() {
  auto& st = ctx_.Part<CalState>();
  if (!st.WrReady) return;  // no number or a bad cell when ЗАПИСЬ was chosen
  auto& rec = ctx_.Part<JlrRecord>();
  rec.SetText(JlrRecord::Label_Inf1, QStringLiteral("ЗАПИСЬ"));
  rec.SetText(JlrRecord::Label_Inf2, {});
  rec.SetVisible(JlrRecord::Panel_Wait, true);
  st.JLRExchOn = 1;
  ctx_.Part<devlink::ClassicLink>().WrParId = kJlrFirstItem;
  WrCoefJLR();
}

void CalClassic::StartK300Read() {
  ctx_.Part<K300Record>().SetVisible(K300Record::Panel4, true);
  ctx_.Part<CalState>().K300ExchOn = 1;
  ctx_.Part<devlink::ClassicLink>().WrParId = kK300FirstItem;
  devlink::SendRdReq(ctx_, kRead, quint8(K300ItemCell(kK300FirstItem).param), kValueCount, ctx_.shell.RepeatRS, 0);
}

void CalClassic::StartK300Write() {
  auto& st = ctx_.Part<CalState>();
  // Only a completed check sets WrReady, so a refused PrepareK300Write sends nothing.
  if (!st.WrReady) return;
  ctx_.Part<K300Record>().SetVisible(K300Record::Panel4, true);
  st.K300ExchOn = 1;
  ctx_.Part<devlink::ClassicLink>().WrParId = kK300FirstItem;
  WrCoefK300();
}

// Sends the item WrParId points at and does not advance it; RsNext does that before calling here
// again.
void CalClassic::WrCoefJLR() {
  const int item = ctx_.Part<devlink::ClassicLink>().WrParId;
  const CalCell cell = JlrItemCell(item);
  if (!cell.Known()) return;
  const auto& st = ctx_.Part<CalState>();
  auto& rec = ctx_.Part<JlrRecord>();
  rec.SetText(JlrRecord::Label_Inf2, ParamHex(cell.param) + " / " + CellText(rec, cell));
  // The value comes from the snapshot taken by the check, while the label above shows the cell's
  // present text. Editing a cell during the exchange changes the label but not what is sent.
  const QByteArray data = shell::WordToStr2(st.WrCorNum) + shell::SingleToStr4(st.WrValues[size_t(item - kJlrFirstItem)]);
  devlink::SendWrReq(ctx_, kWrite, quint8(cell.param), data, ctx_.shell.RepeatRS, 0);
}

void CalClassic::WrCoefK300() {
  const int item = ctx_.Part<devlink::ClassicLink>().WrParId;
  const CalCell cell = K300ItemCell(item);
  if (!cell.Known()) return;
  const auto& st = ctx_.Part<CalState>();
  auto& rec = ctx_.Part<K300Record>();
  rec.SetText(K300Record::Label3, ParamHex(cell.param) + " / " + CellText(rec, cell));
  const QByteArray data = shell::WordToStr2(st.WrCorNum) + shell::SingleToStr4(st.WrValues[size_t(item - kK300FirstItem)]);
  devlink::SendWrReq(ctx_, kWrite, quint8(cell.param), data, ctx_.shell.RepeatRS, 0);
}

void CalClassic::JlrTableReply() {
  auto& L = ctx_.Part<devlink::ClassicLink>();
  const int item = L.WrParId;
  // Tested before use: the size makes the slice of bytes 2 to 5 valid, and the item range keeps
  // the table index in bounds. A reply that fails is dropped without advancing.
  if (L.RxPayload.size() != kValueCount || item < kJlrFirstItem || item > kJlrLastItem) return;
  shell::AssignBytes(ctx_.Part<params::ParamState>().CoefTabJLR[size_t(item - kJlrFirstItem)],
                     QByteArrayView(L.RxPayload).sliced(2, 4));
  // The stored slot depends on WrParId alone, so it moves on only after the value is saved. Past
  // the last item no timer starts and the read finishes right here.
  L.WrParId = quint8(item + 1);
  if (L.WrParId <= kJlrLastItem) {
    Timer_RdJlr.Start(kRdJlrMs);
    return;
  }
  auto& rec = ctx_.Part<JlrRecord>();
  rec.SetText(JlrRecord::Label_Inf1, QStringLiteral("ЧТЕНИЕ НОРМА"));
  rec.SetVisible(JlrRecord::Panel_Wait, false);
  ctx_.Part<CalState>().JLRExchOn = 0;
  // The grid and the curve are built once, after the last coefficient has arrived.
  FillGridJLR(ctx_);
  AddCurveJLR(ctx_);
}

void CalClassic::RdJlrNext() {
  const int item = ctx_.Part<devlink::ClassicLink>().WrParId;
  // The exchange may have ended while the timer was pending, in which case no request is sent.
  if (!ctx_.Part<CalState>().JLRExchOn || item > kJlrLastItem) return;
  devlink::SendRdReq(ctx_, kRead, quint8(JlrItemCell(item).param), kValueCount, ctx_.shell.RepeatRS, 0);
}

void CalClassic::K300TableReply() {
  auto& L = ctx_.Part<devlink::ClassicLink>();
  const int item = L.WrParId;
  if (L.RxPayload.size() != kValueCount || item < kK300FirstItem || item > kK300LastItem) return;
  shell::AssignBytes(ctx_.Part<params::ParamState>().CoefTabK300[size_t(item - kK300FirstItem)],
                     QByteArrayView(L.RxPayload).sliced(2, 4));
  // Unlike the JLR read, the timer is started after the last item too, and tRdK300Timer does the
  // finishing.
  L.WrParId = quint8(NextK300Item(item));
  tRdK300.Start(kRdK300Ms);
}

void CalClassic::tRdK300Timer() {
  auto& st = ctx_.Part<CalState>();
  if (!st.K300ExchOn) return;
  const int item = ctx_.Part<devlink::ClassicLink>().WrParId;
  // NextK300Item must step beyond kK300LastItem from the last item, or the read would never reach
  // the finish below.
  if (item <= kK300LastItem) {
    devlink::SendRdReq(ctx_, kRead, quint8(K300ItemCell(item).param), kValueCount, ctx_.shell.RepeatRS, 0);
    return;
  }
  auto& rec = ctx_.Part<K300Record>();
  rec.SetText(K300Record::Label2, QStringLiteral("ЧТЕНИЕ НОРМА"));
  rec.SetVisible(K300Record::Panel4, false);
  st.K300ExchOn = 0;
  FillGridK300(ctx_);
}

// Takes the write one item further. From the last but one it sends the last, and on the next call
// it reports success.
void CalClassic::RsNext() {
  auto& st = ctx_.Part<CalState>();
  if (!st.JLRExchOn) return;
  auto& L = ctx_.Part<devlink::ClassicLink>();
  if (L.WrParId < kJlrLastItem) {
    L.WrParId = quint8(L.WrParId + 1);
    WrCoefJLR();
    return;
  }
  auto& rec = ctx_.Part<JlrRecord>();
  rec.SetText(JlrRecord::Label_Inf1, WriteNormText(ctx_.shell.LangUI));
  rec.SetVisible(JlrRecord::Panel_Wait, false);
  st.JLRExchOn = 0;
  // The checked values are used up: another write needs a new PrepareJlrWrite.
  st.WrReady = 0;
}

void CalClassic::Timer2Next() {
  auto& st = ctx_.Part<CalState>();
  if (!st.K300ExchOn) return;
  auto& L = ctx_.Part<devlink::ClassicLink>();
  // Tests for the end first, because the step to the next item is not always one and must not be
  // taken from the last item.
  if (L.WrParId >= kK300LastItem) {
    auto& rec = ctx_.Part<K300Record>();
    rec.SetText(K300Record::Label2, WriteNormText(ctx_.shell.LangUI));
    rec.SetVisible(K300Record::Panel4, false);
    st.K300ExchOn = 0;
    st.WrReady = 0;
    return;
  }
  L.WrParId = quint8(NextK300Item(L.WrParId));
  WrCoefK300();
}

// Ends a failed read or write alike. WrParId still names the item that failed, and the message is
// made from it.
void CalClassic::JlrFailed() {
  auto& rec = ctx_.Part<JlrRecord>();
  rec.SetText(JlrRecord::Label_Inf1, ItemErrorText(ctx_.Part<devlink::ClassicLink>().WrParId, ctx_.shell.LangUI));
  rec.SetVisible(JlrRecord::Panel_Wait, false);
  ctx_.Part<CalState>().JLRExchOn = 0;
  ctx_.Part<CalState>().WrReady = 0;
  StopTimers();
}

void CalClassic::K300Failed() {
  auto& rec = ctx_.Part<K300Record>();
  rec.SetText(K300Record::Label2, ItemErrorText(ctx_.Part<devlink::ClassicLink>().WrParId, ctx_.shell.LangUI));
  rec.SetVisible(K300Record::Panel4, false);
  ctx_.Part<CalState>().K300ExchOn = 0;
  // Cleared after a failed read as well, so a later write has to be prepared again.
  ctx_.Part<CalState>().WrReady = 0;
  StopTimers();
}

// Stops the timers of both tables, since a pending step of either would act on the shared WrParId.
void CalClassic::StopTimers() {
  for (devlink::LinkTimer* t : {&Timer_RdJlr, &Timer_RS, &Timer2, &tRdK300}) t->Stop();
}

}  // namespace devices
