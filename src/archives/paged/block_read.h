#pragma once
#include <QByteArray>
#include <array>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace archives {

constexpr int kBlockMaxPages = 50;
constexpr int kBlockBufSize = kBlockMaxPages * 528;  // 26,400 bytes
constexpr int kBlockEntries = kBlockMaxPages + 1;
constexpr int kBlockControlMs = 500;  // tContrStreamData
constexpr int kBlockEmulateMs = 5;    // tDebStreamData

// Entry states of a block stream.
enum BlockEntryState : quint8 {
  kEntryOpen = 0,        // page entry not complete yet
  kEntryShort = 1,       // the device has no page here
  kEntryPage = 2,        // valid page
  kEntryDamaged = 3,     // neither a page nor a short entry, or a bad CRC
  kEntryOutOfOrder = 4,  // a valid page that is not the one due at its place
};

// Block reading of device pages: the collected stream, its entry table and its timers.
struct BlockState {
  explicit BlockState(shell::AppContext& ctx);

  QByteArray BlockBuf;  // the collected stream, at most kBlockBufSize bytes
  quint8 BlockStreamOn = 0;
  quint8 BlockDone = 0;
  quint8 BlockShort = 0;  // the finished block stored fewer entries than requested
  quint16 BlockFirst = 0, BlockPages = 0, BlockEnd = 0, BlockNext = 0;
  quint16 BlockLow = 0, BlockHigh = 0;  // pages an entry may be stored at
  std::array<quint16, kBlockEntries> BlockPageNum{};
  std::array<quint8, kBlockEntries> BlockPageState{};
  std::array<quint8, kBlockEntries> BlockCounted{};
  quint16 BlockIdx = 0;
  quint16 BlockStored = 0;
  QByteArray BlockLastPage;  // last page entry stored
  int BlockIdleMs = 0;       // control time since the stream last grew
  int BlockSeenLen = 0;
  devlink::LinkTimer tContrStreamData;
  devlink::LinkTimer tDebStreamData;
};

// 1E E1 96 69 and the plain CRC-16.
QByteArray DirectAccessFrame();
// 1E E1 69 96, first page and count (words, low byte first), 00 00, the plain CRC-16;
// the count is capped at 50.
QByteArray BlockRequestFrame(quint16 first, quint16 count);
// The direct-access answer in RxBufNewP: exactly 34 bytes holding 1E E1 and their plain
// CRC-16. Accepting it sets ReplyOkNewP and BlockReadOn.
bool CheckFlashAnswer(shell::AppContext& ctx);
// Starts a block of `count` pages (1..50) from `first`; entries may be stored at pages
// low..high only.
void RequestBlock(shell::AppContext& ctx, quint16 first, quint16 count, quint16 low = 0, quint16 high = 2333);
void AppendFlashBytes(shell::AppContext& ctx, const QByteArray& chunk);
void ClearFlashBuffers(shell::AppContext& ctx);
void ParseBlock(shell::AppContext& ctx, bool store);
void StoreBlockPage(shell::AppContext& ctx, quint16 page, const QByteArray& bytes);
// One tick of tContrStreamData: parses what has come; a complete block, or one that has
// been silent for longer than the reply time-out, is stored and the reading pointer set
// on its last stored page. BlockDone then tells the exchange to go on; BlockShort that the
// block ended early.
void ControlBlockStream(shell::AppContext& ctx);
// sbStop: stores what has come so far.
void StopBlockByHand(shell::AppContext& ctx);
// Routes received chunks and accepted one-page answers to a running block.
void RegisterBlockRead(shell::AppContext& ctx);

}  // namespace archives
