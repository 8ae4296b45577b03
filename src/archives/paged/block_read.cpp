/*
 * Reads a run of device pages as one block, collects the bytes in BlockBuf and writes the pages
 * found to the page file. CheckFlashAnswer must have set BlockReadOn before the hooks of
 * RegisterBlockRead pass any bytes on. RequestBlock then resets the shared BlockState and starts
 * the control timer, whose ticks run ControlBlockStream. That parses without storing until the
 * block is complete or silent, then parses once more to store and moves the reading pointer.
 */
#include "block_read.h"

#include <QtEndian>

#include "arc_area_tab.h"
#include "exchange_state.h"
#include "archives/common/last_poll_state.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/handlers.h"
#include "link/new_link.h"
#include "link/new_link_hooks.h"
#include "link/new_sender.h"
#include "page528.h"
#include "page_file.h"
#include "page_request.h"
#include "paged_state.h"
#include "params/modbus_hooks.h"
#include "read_pointers.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"

namespace archives {

namespace {

const QByteArray kFlashMark = QByteArray::fromHex("1EE1");
constexpr int kFlashAnswerData = 34;

// Low byte first: bytes 23 01 give 0x0123. The quint8 casts stop a negative char from spreading
// its sign into the high byte. The caller makes sure that at + 1 is inside the array.
quint16 Word(const QByteArray& b, int at) {
  return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

void PutWord(QByteArray& b, quint16 v) {
  b.append(char(v & 0xFF));
  b.append(char(v >> 8));
}

bool LogOn(RsNewCRecord& rec) {
  return rec.RS_NewCReady && rec.DebugNewC && rec.Checked(RsNewCRecord::chDebug);
}

void LogEntryTable(shell::AppContext& ctx) {
  auto& rec = ctx.Part<RsNewCRecord>();
  if (!LogOn(rec)) return;
  const BlockState& b = ctx.Part<BlockState>();
  rec.AppendLog(LogColour::Blue, QStringLiteral("***"));
  for (int i = 0; i < kBlockEntries; ++i)
    rec.AppendLog(LogColour::Blue, QStringLiteral("%1 :: %2 :: %3")
                                       .arg(i, 3, 10, QChar(u'0'))
                                       .arg(b.BlockPageNum[size_t(i)], 5, 10, QChar(u'0'))
                                       .arg(b.BlockPageState[size_t(i)]));
  rec.AppendLog(LogColour::Blue, QStringLiteral("***"));
}

// A valid page is in order when it carries the number due at its place inside the bounds.
bool InOrder(const BlockState& b, int i, quint16 n) {
  return n == b.BlockFirst + i && n >= b.BlockLow && n <= b.BlockHigh;
}

// The reading pointer of the set in hand onto the last entry stored (the page before the
// block when nothing was stored), and the slots of that page decoded for the exchange.
void MoveReadingPointer(shell::AppContext& ctx) {
  const BlockState& b = ctx.Part<BlockState>();
  const PagedState& ps = ctx.Part<PagedState>();
  const int k = ps.ArcKindNewC;
  const int a = k < kDataSets ? FindArcRow(k) : -1;
  if (a < 0) return;
  const int pages = ArcAreaCell(a + 1, kAreaPages);
  if (pages <= 0) return;
  QuizPtr& r = ctx.Part<LastPollState>().reading[size_t(k)];
  // The pointer wraps around the area: with 100 pages, pointer 98 and 5 entries stored it becomes
  // 2. With pointer 0 and nothing stored the sum is -1, and adding pages before the second
  // remainder gives 99.
  r.NumStrZ = quint16(((int(r.NumStrZ) + int(b.BlockStored) - 1) % pages + pages) % pages);
  RecomputePage(k, r.NumStrF, r.NumStrZ);
  if (!b.BlockLastPage.isEmpty()) DecodeArcPage(ctx, ps.ArcRowNewC, b.BlockLastPage);
}

// Asks for a single page and advances BlockNext. The AnswerTaken hook restarts the timer after an
// accepted answer, so the requests follow one another until BlockEnd is passed.
void EmulateNext(shell::AppContext& ctx) {
  BlockState& b = ctx.Part<BlockState>();
  if (b.BlockNext > b.BlockEnd) return;
  const QByteArray addr = PageRequestAddress(ctx, b.BlockNext);
  ++b.BlockNext;
  ctx.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeNewCor, addr);
}

}  // namespace

BlockState::BlockState(shell::AppContext& ctx) : tContrStreamData(ctx), tDebStreamData(ctx) {
  BlockBuf.reserve(kBlockBufSize);
  tContrStreamData.onTimeout = [&ctx] { ControlBlockStream(ctx); };
  tDebStreamData.onTimeout = [&ctx] { EmulateNext(ctx); };
}

QByteArray DirectAccessFrame() { return devlink::AddCrc16(QByteArray::fromHex("1EE19669")); }

// First page 0x0123 and count 10 give 1E E1 69 96 23 01 0A 00 00 00 before the CRC.
QByteArray BlockRequestFrame(quint16 first, quint16 count) {
  QByteArray f = QByteArray::fromHex("1EE16996");
  PutWord(f, first);
  PutWord(f, qMin<quint16>(count, kBlockMaxPages));
  f.append(2, '\0');
  return devlink::AddCrc16(f);
}

bool CheckFlashAnswer(shell::AppContext& ctx) {
  auto& nl = ctx.Part<devlink::NewLink>();
  const QByteArray& rx = nl.RxBufNewP;
  // Comparing the rebuilt frame with the whole buffer checks length and CRC at once, so trailing
  // bytes are refused too. A refused buffer is left as it is.
  if (rx.size() < kFlashAnswerData + 2 || !rx.contains(kFlashMark) ||
      devlink::AddCrc16(rx.left(kFlashAnswerData)) != rx)
    return false;
  nl.ReplyOkNewP = 1;
  ctx.Part<ExchState>().BlockReadOn = 1;
  ctx.Part<devlink::NewSender>().StopToutC();
  nl.RxBufNewP.clear();
  return true;
}

void ClearFlashBuffers(shell::AppContext& ctx) {
  BlockState& b = ctx.Part<BlockState>();
  b.BlockBuf.clear();
  b.BlockCounted.fill(0);
  b.BlockPageState.fill(0);
  b.BlockPageNum.fill(0);
  b.BlockStreamOn = 0;
  b.BlockFirst = b.BlockEnd = b.BlockNext = 0;
  b.BlockLastPage.clear();
  b.tContrStreamData.Stop();
  b.tDebStreamData.Stop();
}

// The reset must come first, because it zeroes the page bounds and the stream flag set below. For
// first 100 and count 50, BlockEnd is 150, one past the last page asked for.
void RequestBlock(shell::AppContext& ctx, quint16 first, quint16 count, quint16 low, quint16 high) {
  ClearFlashBuffers(ctx);
  BlockState& b = ctx.Part<BlockState>();
  count = qBound<quint16>(1, count, kBlockMaxPages);
  b.BlockDone = 0;
  b.BlockShort = 0;
  b.BlockFirst = b.BlockNext = first;
  b.BlockPages = count;
  b.BlockEnd = quint16(first + count);
  b.BlockLow = low;
  b.BlockHigh = high;
  b.BlockIdleMs = 0;
  b.BlockSeenLen = 0;
  // Set before anything is sent, since the receive hooks ignore data while it is 0.
  b.BlockStreamOn = 1;
  const QByteArray frame = BlockRequestFrame(first, count);
  if (ctx.Part<ExchState>().BlockReadWanted == 0)
    ctx.Part<devlink::NewSender>().SendFrameNewP(false, devlink::kModeRaw, frame);
  else
    b.tDebStreamData.Start(kBlockEmulateMs);
  b.tContrStreamData.Start(kBlockControlMs);
}

void AppendFlashBytes(shell::AppContext& ctx, const QByteArray& chunk) {
  QByteArray& buf = ctx.Part<BlockState>().BlockBuf;
  const int room = kBlockBufSize - int(buf.size());
  if (chunk.isEmpty() || room <= 0) return;
  // Bytes beyond the buffer limit are dropped, not kept for later.
  buf.append(chunk.left(room));
}

void StoreBlockPage(shell::AppContext& ctx, quint16 page, const QByteArray& bytes) {
  if (SeekPage(ctx, page)) WritePage(ctx, bytes);
}

// Walks the buffer from its start on every call and rebuilds the entry table, so it can run again
// as bytes arrive. BlockDone must be 0 on entry or the loop is skipped. BlockCounted survives
// between calls, so progress counts an entry once.
void ParseBlock(shell::AppContext& ctx, bool store) {
  BlockState& b = ctx.Part<BlockState>();
  auto& nl = ctx.Part<devlink::NewLink>();
  b.BlockIdx = 0;
  b.BlockStored = 0;
  b.BlockPageState.fill(0);
  b.BlockPageNum.fill(0);
  const QByteArray& buf = b.BlockBuf;
  const int len = int(buf.size());
  if (len < 4) return;
  int p = 0;
  while (b.BlockDone == 0 && b.BlockIdx < kBlockEntries && p + 4 <= len) {
    const int i = b.BlockIdx;
    const int at = p;
    const quint16 n = Word(buf, p);
    const quint16 c = Word(buf, p + 2);
    b.BlockPageNum[size_t(i)] = n;
    p += 4;
    quint8 state = kEntryOpen;
    QByteArray page;
    // A page starts with its number and the complement of it, as 05 00 FA FF for page 5. Anything
    // else can only be a four-byte short entry: the number and its inverted CRC.
    if (n != quint16(~c)) {
      const QByteArray entry = buf.mid(at, 4);
      state = devlink::AddCrc16Inv(entry.left(2)) == entry ? kEntryShort : kEntryDamaged;
    } else {
      if (p + kPageSize - 4 > len) break;  // decided by a later parse
      page = buf.mid(at, kPageSize);
      p += kPageSize - 4;
      state = devlink::EndsWithCrc16Inv(page) ? (InOrder(b, i, n) ? kEntryPage : kEntryOutOfOrder) : kEntryDamaged;
    }
    b.BlockPageState[size_t(i)] = state;
    // Damaged and out-of-order entries end the block as well, because the places after them can no
    // longer be relied on.
    if (n == b.BlockEnd || state >= kEntryDamaged || i >= b.BlockPages - 1) b.BlockDone = 1;
    if (store && state == kEntryPage) {
      StoreBlockPage(ctx, n, page);
      b.BlockLastPage = page;
      ++b.BlockStored;
    } else if (store && state == kEntryShort) {
      // The page comes from the place in the block, not from the entry: first 100 and i = 3 give
      // 103. The entry counts as stored even outside the bounds, so BlockShort and the reading
      // pointer include its place.
      const quint16 due = quint16(b.BlockFirst + i);
      if (due >= b.BlockLow && due <= b.BlockHigh) StoreBlockPage(ctx, due, MakeNoInfoPage(due));
      ++b.BlockStored;
    }
    // An entry that ends exactly at the end of the buffer is not counted yet; a later parse does
    // so once more bytes follow.
    if (p >= len || b.BlockDone || state >= kEntryDamaged) break;
    if (!b.BlockCounted[size_t(i)]) {
      b.BlockCounted[size_t(i)] = 1;
      ++nl.ExchProgPos;
      nl.CurPageNo = n;
    }
    ++b.BlockIdx;
  }
  if (store) LogEntryTable(ctx);
}

void ControlBlockStream(shell::AppContext& ctx) {
  BlockState& b = ctx.Part<BlockState>();
  b.tContrStreamData.Stop();
  ParseBlock(ctx, false);
  if (b.BlockDone == 0) {
    const int seen = int(b.BlockBuf.size());
    // Growth resets the silence, otherwise a tick adds 500 ms: with a time-out of 1200 the third
    // silent tick, at 1500, ends the block.
    b.BlockIdleMs = seen > b.BlockSeenLen ? 0 : b.BlockIdleMs + kBlockControlMs;
    b.BlockSeenLen = seen;
    // A block that stays silent for a reply time-out ends with what it has.
    if (b.BlockIdleMs < ctx.Part<devlink::NewSender>().GetToutNewP()) {
      b.tContrStreamData.Start(kBlockControlMs);
      return;
    }
  }
  b.BlockStreamOn = 0;
  b.tDebStreamData.Stop();
  auto& rec = ctx.Part<RsNewCRecord>();
  if (LogOn(rec)) rec.AppendLog(LogColour::Purple, QString::fromUtf8("СТОП"));
  // The trial parse may have left this at 1, which would keep the storing parse from entering its
  // loop.
  b.BlockDone = 0;
  b.BlockLastPage.clear();
  ParseBlock(ctx, true);
  MoveReadingPointer(ctx);
  b.BlockShort = b.BlockStored != b.BlockPages ? 1 : 0;
  // Set last, so the exchange goes on only after the pages are stored and the pointer is moved.
  b.BlockDone = 1;
}

// Stores complete entries only, as a page cut short stays open in the parse. Unlike a block ended
// by the timer, it leaves the reading pointer and BlockShort untouched.
void StopBlockByHand(shell::AppContext& ctx) {
  BlockState& b = ctx.Part<BlockState>();
  b.BlockStreamOn = 0;
  b.BlockDone = 0;
  b.tContrStreamData.Stop();
  b.tDebStreamData.Stop();
  ParseBlock(ctx, true);
}

void RegisterBlockRead(shell::AppContext& ctx) {
  auto& hooks = ctx.Part<devlink::NewLinkHooks>();
  auto& h = ctx.Part<devlink::Handlers>();
  h.StreamReadActive = [&ctx] {
    const ExchState& ex = ctx.Part<ExchState>();
    return ctx.Part<BlockState>().BlockStreamOn && ex.BlockReadOn && !ex.BlockReadWanted;
  };
  h.StreamReceive = [&ctx](const QByteArray& chunk) {
    ctx.Part<devlink::ClassicLink>().RxBufRS.clear();
    AppendFlashBytes(ctx, chunk);
  };
  hooks.AnswerTaken = [&ctx] {
    BlockState& b = ctx.Part<BlockState>();
    const ExchState& ex = ctx.Part<ExchState>();
    auto& nl = ctx.Part<devlink::NewLink>();
    if (!b.BlockStreamOn || !ex.BlockReadOn || !ex.BlockReadWanted || nl.ModeNewP != devlink::kModeNewCor) return;
    // A short answer is rebuilt as page address plus inverted CRC, so ParseBlock handles single
    // answers just like a streamed block.
    AppendFlashBytes(ctx, nl.ShortAnsNewP ? devlink::AddCrc16Inv(PageAddressBytes(nl.CurPageNo)) : nl.RxBlock);
    b.tDebStreamData.Start(kBlockEmulateMs);
  };
  ctx.Part<params::ModbusHooks>().CheckFlashAnswer = [&ctx] { return CheckFlashAnswer(ctx); };
}

}  // namespace archives
