#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <functional>

#include "telemetry_module.h"

namespace sim {

// The kinds of request a paged-memory corrector takes.
enum class PagedRequest { Page, DirectAccess, Block, Modbus, FlagBlock };

// What happens to the answer of one request.
struct PagedReplyFaults {
  bool silence = false;  // no answer at all
  bool badCrc = false;   // a wrong CRC (page, direct-access and Modbus answers)
  int damageAt = -1;     // block: this entry is sent with a wrong CRC (-1: none)
  int cutAfter = -1;     // block: the stream stops after this many entries (-1: all)
  QList<int> split;      // chunk sizes of the answer (the rest goes in a last chunk)
  int gapMs = 0;         // the line stays quiet this long between chunks (needs `pause`)
};

// Misbehaviour on request, each counted down per reply it spoils.
struct PagedFaults {
  int noReply = 0;      // next requests get no answer
  int badCrc = 0;       // next replies carry a wrong CRC
  int exception = 0;    // next Modbus requests get this exception code (0: none)
  bool silent = false;  // nothing is answered at all
  int blockDamageAt = -1;  // entry of the next block streams sent with a wrong CRC (-1: none)
  int blockCutAfter = -1;  // entries of the next block streams sent before the stream stops (-1: all)
  // A fault schedule: called for every request the device takes (counted from 0) with the
  // faults the settings above chose; it may add more.
  std::function<void(int request, PagedRequest kind, PagedReplyFaults&)> schedule;
};

// The calibration access of a JLR corrector on the newer line: the challenge (function 4,
// 32 input registers from 0x0020: the two challenge words first), the answer (function 15,
// 16 coils from 0x0300, 2 bytes: granted when it fits the second word by the simulators'
// rule, else exception 0x15), and the flag block (00 11, complemented CRC), 256 bytes and
// their complemented CRC with the permission in bit 0 of byte 32.
struct JlrNewCalibration {
  quint32 challenge1 = 0x1A2B3C4D, challenge2 = 0x5E6F7081;
  bool granted = false;
  bool withdrawn = false;  // the flag block says "no permission"
  bool damagedBlock = false;  // the flag block carries a wrong CRC
  int challenges = 0, answers = 0, flagBlocks = 0;
};

// The identification fields of page 0.
struct IdentSpec {
  quint32 serN = 1;
  quint32 serC = 0;
  quint32 stampSec = 0;  // seconds since 01.01.2000
  float pmx = 0;
  QByteArray programName;  // up to 42 bytes
  quint16 wPgV0 = 0, wPgV1 = 0, wPgV2 = 0;
};

// A simulated corrector of the paged-memory line. Its memory is an image of 2334 pages of
// 526 data bytes; a page request (page number OR 0x8000, high byte first, complemented
// CRC) is answered with the page and its complemented CRC, with the 4-byte short answer
// for pages marked absent, or with 528 bytes of FF for pages marked empty. The wake-up
// preamble is ignored. Modbus RTU functions 3 and 16 are served over the register map (4
// and 15 by the telemetry module, which also keeps the valve behind ids 111 and 112):
// the value field follows the 4-byte corrector number; unknown functions, registers and
// counts, another corrector number, a locked write and a wrong password get exceptions.
// The classic identification read gets classicIdent as a classic reply.
// The direct-access request 1E E1 96 69 (plain CRC) gets a 36-byte answer; a block
// request 1E E1 69 96 (first page, count, 00 00, plain CRC) gets one entry per page: the
// page with its number and complement in bytes 0-3, or the short entry for an absent page.
class PagedCorrector {
 public:
  static constexpr int kPages = 2334;
  static constexpr int kPageData = 526;

  PagedCorrector();

  quint8 address = 1;          // Modbus slave address
  quint32 corNum = 0;          // corrector number the value fields carry
  PagedFaults faults;
  QSet<int> absentPages;       // answered with the short answer
  QSet<int> emptyPages;        // answered with all-FF
  QHash<int, quint32> passwords;  // register-map row 76..80 -> password that raises the level
  int accessLevel = 0;         // 0: writes other than passwords are refused (exception 0x15)
  bool writeNeedsAccess = false;
  // Function 16: a value this refuses (map row, the bytes after the corrector number) gets
  // exception 0x03 and is not stored; none: every value is taken.
  std::function<bool(int row, const QByteArray& value)> acceptWrite;
  QList<int> pageRequests;     // every page requested
  bool directAccess = true;    // block reading offered
  bool pageHeaders = false;    // one-page answers carry the page header too
  QList<QPair<int, int>> blockRequests;  // first page and count of every block request
  int modbusFrames = 0;        // Modbus frames addressed to this device
  int requests = 0;            // requests taken: pages, blocks, direct access, Modbus frames
  TelemetryModule telemetry;   // input registers and coils of a telemetry module (functions 4, 15)
  JlrNewCalibration calibration;
  // The classic identification read (command 0x00, argument 0, 32 bytes, to this address) is
  // answered with this text, so the classic version check recognises the line.
  QByteArray classicIdent = QByteArray("Tavo-N paged-memory corrector").leftJustified(32, ' ');
  int classicIdentReads = 0;

  // Where the simulator's bytes go (one call per reply, or per chunk of a split one).
  std::function<void(const QByteArray&)> output;
  // Where a pause between chunks goes (the line keeps quiet for ms); none: no pause.
  std::function<void(int ms)> pause;

  // Bytes from the host; any split.
  void Feed(const QByteArray& bytes);

  QByteArray Page(int n) const;  // 526 data bytes
  // Page n as a block entry: its number and complement in bytes 0-3, complemented CRC.
  QByteArray HeaderedPage(int n) const;
  void SetPage(int n, const QByteArray& data);
  void SetIdent(const IdentSpec& id);
  // The register value of a map row (the bytes after the corrector number).
  QByteArray RegisterValue(int row) const;
  void SetRegisterValue(int row, const QByteArray& value);

  // Page 0 data (526 bytes) from the identification fields.
  static QByteArray BuildIdentPage(const IdentSpec& id);

 private:
  bool TryPageRequest();
  bool TryModbus();
  bool TryBlockRequest();
  bool TryFlagBlock();
  // The calibration challenge and answer; true when the frame was one of them.
  bool AnswerCalibration(const QByteArray& frame, const PagedReplyFaults& f);
  bool TryClassicIdent();
  QByteArray PageAnswer(int n) const;
  void AnswerModbus(const QByteArray& frame, const PagedReplyFaults& f);
  // The faults of the answer to the request in hand: the settings that apply to its kind,
  // then the schedule.
  PagedReplyFaults TakeFaults(PagedRequest kind);
  // An answer; the badCrc setting spoils it too.
  void Reply(QByteArray bytes, const PagedReplyFaults& f);
  void Emit(const QByteArray& bytes, const PagedReplyFaults& f);
  QByteArray Exception(quint8 func, quint8 code) const;

  QByteArray image_;
  QHash<int, QByteArray> regs_;
  QByteArray in_;
};

}  // namespace sim
