#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <functional>

namespace sim {

// What happens to the answer of one request.
struct ReplyFaults {
  bool noReply = false;       // no answer at all
  bool alarmInstead = false;  // the alarm-change signal instead of the answer
  bool alarmBefore = false;   // the alarm-change signal, unasked, just before the answer
  QList<int> alarmSplit;      // chunk sizes of the signal; empty = one chunk
  bool extraByte = false;     // one byte more
  bool badChecksum = false;   // a wrong checksum
  bool badRecord = false;     // archive block: the check byte of its first record does not fit
  QList<int> split;           // chunk sizes of the answer (the rest goes in a last chunk)
  int gapMs = 0;              // the wire stays quiet this long between chunks (needs `pause`)
};

// Misbehaviour on request, each counted down per reply it spoils.
struct ClassicFaults {
  int noReply = 0;      // next requests get no answer
  int extraByte = 0;    // next replies carry one byte more
  int badChecksum = 0;  // next replies carry a wrong checksum
  int unaskedAlarm = 0;  // next requests are answered by the alarm-change signal instead
  int alarmBefore = 0;  // next answers come just after the alarm-change signal
  int badRecord = 0;    // next archive blocks carry a record with a wrong check byte
  QList<int> split;     // chunk sizes of every reply (the rest goes in a last chunk); empty = one chunk
  int splitGapMs = 0;   // pause between the chunks of every reply
  quint8 writeStatus = 0;  // status byte of write acknowledgements
  // Archive blocks (0..511) whose next deliveries carry a record with a wrong check byte,
  // and how many deliveries each.
  QHash<int, int> badRecordBlocks;
  // A fault schedule: called for every request addressed to the corrector (counted from 0,
  // its command and argument) with the faults the counters above chose; it may add more.
  std::function<void(int request, quint8 cmd, quint8 arg, ReplyFaults&)> schedule;
};

// The calibration access of a JLR corrector: the access request (80 03 02, the code, the
// NOT-sum) is granted when the code fits parameter 70 by the simulators' rule; the check
// request (40 04 04, NOT-sum) answers the permission in bit 0 of its third byte.
struct JlrCalibration {
  bool refuse = false;     // every access request is refused
  bool withdrawn = false;  // the check answers "no permission"
  bool silent = false;     // neither request is answered
  bool oneByte = false;    // the access answer stops after its first byte
  bool granted = false;
  int accessRequests = 0, checkRequests = 0;
  quint16 lastCode = 0;
};

// A simulated corrector of the classic protocol. Frames: command OR (address x 2),
// argument, count (read) or data length (write), the data, the NOT-sum. Answers:
// 0x00 by slot, 0x40 parameter blocks from the parameter area, 0x20/0x21 archive blocks
// from the 128 KB archive image (0x20 the lower, 0x21 the upper 64 KB), 0x80 writes with
// an acknowledgement. Other addresses and broken frames get no answer.
class ClassicCorrector {
 public:
  explicit ClassicCorrector(quint8 address = 1);

  quint8 address;
  QByteArray paramArea;          // 4 bytes per parameter, 256 parameters
  QHash<int, QByteArray> slotData;  // command 0x00 contents by slot; other slots read the parameter area
  QByteArray archive;            // 128 KB
  ClassicFaults faults;
  struct Write {
    quint8 slot;
    QByteArray data;
  };
  QList<Write> writes;  // every write received

  // One-parameter variables (the device variables of the dictionary) live in the
  // parameter area at their parameter's slot. A write is checked (corrector number =
  // parameter 99, access level, range) and then stored; a read with count 6 answers
  // number + value, with count 64 number, 28 filler bytes and the text.
  bool paramWrites = false;            // off: every write is acknowledged and dropped
  QHash<int, quint32> passwords;       // password by role entry id 48..54
  int accessLevel = 0;
  static constexpr quint8 kNoAccess = 0x40, kWrongNumber = 0x28, kBadValue = 0x08;
  int frames = 0;       // frames addressed to this corrector
  // Coefficient parameters 193..235: a read of 6 bytes answers the corrector number and the
  // value; a write (number, value) is refused unless the number is parameter 99's.
  static constexpr int kFirstCoef = 193, kLastCoef = 235;
  JlrCalibration calibration;

  // Where the simulator's bytes go (one call per chunk).
  std::function<void(const QByteArray&)> output;
  // Where a pause between chunks goes (the wire keeps quiet for ms); none: no pause.
  std::function<void(int ms)> pause;
  // Runs for every frame addressed to this corrector before it is answered (a clock that
  // runs with the computer's).
  std::function<void()> beforeAnswer;

  // Bytes from the host; any split.
  void Feed(const QByteArray& bytes);
  // Sends the unasked alarm-change signal, split into the given chunk sizes.
  void SendAlarmSignal(const QList<int>& split = {}, int gapMs = 0);

 private:
  void Handle(const QByteArray& frame);
  // The calibration access and check requests; true when the frame was one.
  bool HandleCalibration(const QByteArray& frame);
  static bool IsCoef(quint8 arg) { return arg >= kFirstCoef && arg <= kLastCoef; }
  QByteArray ReadBody(quint8 cmd, quint8 arg, int count) const;
  // Status of a write to a one-parameter variable; stores the value when accepted.
  quint8 WriteVariable(quint8 var, const QByteArray& data);
  QByteArray ReadVariable(quint8 var) const;
  QHash<int, QByteArray> variables_;  // variables without a slot of the parameter area
  // The faults of the answer to this request: the counters, then the schedule.
  ReplyFaults TakeFaults(quint8 cmd, quint8 arg);
  void Reply(QByteArray reply, const ReplyFaults& f);
  void Emit(const QByteArray& bytes, const QList<int>& split, int gapMs);
  QByteArray in_;
};

// Splits bytes into chunks of the given sizes; what is left goes in a last chunk.
QList<QByteArray> SplitChunks(const QByteArray& bytes, const QList<int>& sizes);

}  // namespace sim
