#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <functional>

namespace sim {

// Misbehaviour of the simulated sensor-bus controller on request, each counted down per
// reply it spoils (or per request it leaves unanswered).
struct XmcFaults {
  int noReply = 0;       // next requests get no answer
  int badCrc = 0;        // next replies carry a byte spoilt on the line (a wrong CRC)
  int extraByte = 0;     // next replies one byte longer
  int shortReply = 0;    // next replies one byte shorter
  int wrongAddress = 0;  // next replies from slave address 2 (CRC sound)
  int split = 0;         // next replies arrive in two chunks
  int exception = 0;     // Modbus requests get this exception code (0: none) ...
  int exceptionCount = 1;  // ... this many of them
  bool silent = false;   // nothing is answered at all
};

// The alarm day of one page: its stamps, the 31 sensor records and the day's totals.
struct XmcAlarmDay {
  quint32 pageStamp = 0;  // seconds since 01.01.2000
  quint32 dayStamp = 0;
  quint16 serial = 0;
  QByteArray sensors;     // 31 x 16 bytes, zero-padded
  quint32 alarmBits = 0;
  quint16 alarmHalfSecs = 0;  // units of 2 s
  bool damageDayCrc = false;
};

// A simulated XMC sensor-bus controller, Modbus RTU slave 1. Its registers hold bytes in
// memory order (values little-endian); the blocks of function 3 lead with the serial number,
// and a function-16 write must carry it in front of the value. Function 0x42 answers archive
// records (kind, sub byte, record number) as the four request bytes, the record with its inner
// CRC-16 in front, and the CRC; a page request (page | 0x8000, complemented CRC) for the alarm
// pages 2152.. answers the 528-byte page, the short answer (the request itself) for the records
// in shortPages, or 528 bytes of FF for those in emptyPages. Unknown functions, registers,
// counts, records, another serial number and a wrong password get exceptions. Bytes that start
// no frame (the wake-up preamble, noise) are skipped.
class XmcController {
 public:
  static constexpr int kRegisters = 0x1000;
  static constexpr quint16 kPasswordRegister = 0x0730;

  XmcController();

  quint8 address = 1;
  quint32 password = 0;  // 0: any password is taken
  XmcFaults faults;
  QSet<int> shortPages, emptyPages;
  QSet<int> damagedRecords;  // archive records sent with their inner CRC damaged
  QList<QByteArray> requests;  // every whole frame taken, in order
  std::function<void(const QByteArray&)> output;

  void Feed(const QByteArray& bytes);

  quint32 Serial() const { return serial_; }
  // The serial number, written in front of every function-3 block and into block 0.
  void SetSerial(quint32 serial);
  // Register bytes, two per register, from the register on.
  void SetHolding(quint16 reg, const QByteArray& bytes);
  QByteArray Holding(quint16 reg, int count) const;
  void SetInput(quint16 reg, const QByteArray& bytes);
  QByteArray Input(quint16 reg, int count) const;
  // A function-3 value: the serial number, then the value.
  void SetHoldingValue(quint16 reg, const QByteArray& value);

  // Record n of archive kind 0..2 (64, 32 and 32 bytes); the inner CRC is put in front of the
  // body (the record without its first two bytes). Records never set read as erased (all FF).
  void SetRecord(int kind, int n, const QByteArray& body);
  QByteArray Record(int kind, int n) const;
  static int RecordSize(int kind);
  static int RecordCount(int kind);
  // The alarm page of record n (0..127).
  void SetAlarmPage(int n, const XmcAlarmDay& day);
  QByteArray AlarmPage(int n) const;  // 528 bytes as sent
  static QByteArray BuildAlarmPage(const XmcAlarmDay& day);

 private:
  bool TakeFrame();
  void Answer(const QByteArray& frame);
  void AnswerRead(const QByteArray& frame, const QByteArray& space);
  void AnswerWrite(const QByteArray& frame);
  void AnswerRecord(const QByteArray& frame);
  void AnswerPage(const QByteArray& frame);
  QByteArray Exception(quint8 func, quint8 code) const;
  void Reply(QByteArray bytes);

  quint32 serial_ = 0;
  QByteArray holding_, input_;
  QHash<int, QByteArray> records_;  // kind * 0x10000 + n
  QHash<int, QByteArray> pages_;
  QByteArray in_;
};

}  // namespace sim
