#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <functional>

namespace sim {

class PagedCorrector;

// Misbehaviour on request, each counted down per request or reply it spoils.
struct UvorFaults {
  bool silent = false;   // nothing is answered at all
  int silence = 0;       // next requests get no answer
  int badCrc = 0;        // next replies carry a wrong CRC
  int strayPrefix = 0;   // next replies come after a stray byte
  int concatenated = 0;  // next replies go out twice, back to back
  int lateReply = 0;     // the replies to the next requests come only when the request is sent again
  int shortReplies = 0;  // next replies keep only `shortPayload` payload bytes (length and CRC right)
  int shortPayload = 0;
  QList<int> split;      // chunk sizes of every reply (the rest in a last chunk); empty = one chunk
};

// A simulated uVor modem-controller. Requests: 69 "QZM", the length (little-endian), the
// identity, the command code at offset 31, the payload, the CRC-16/MODBUS; bytes in front of
// a request, broken requests and unknown codes get no answer. Replies: 96 "QZM", the length,
// the identity and the phone number of this device, the code, the payload, the CRC.
// 155 answers the identification text, 132 and 133 the flag and telemetry payloads, 195 one
// byte (1 writing allowed), 113 only with the guard word, 204 the page or task record asked for after its 2-byte number;
// 203 stores a page; the other commands are acknowledged; 186 is followed by `simScript`. 101 with 03 starts the modem-log
// stream (sent right after the acknowledgement, in `logSplit` chunks), 101 with 00 stops it.
// After 207 the line belongs to the device behind (a paged-memory corrector) for
// `handOverSec` seconds: bytes that are not a uVor request go to it and its answers come back.
class UvorDevice {
 public:
  static constexpr int kPageSize = 528;

  UvorDevice();

  quint8 identByte = 0x01;
  quint32 serial = 52013;
  quint8 type = 1;
  quint8 modification = 2;
  quint32 phone = 501234567;
  QByteArray identText = QByteArrayLiteral("uVoU-01.62");
  QByteArray flagPayload;       // 48 bytes
  QByteArray telemetryPayload;  // 51 bytes
  bool writeAllowed = true;     // the 195 answer
  // 113 restarts the modem only with this guard word (low byte first); another gets no answer.
  quint16 restartGuard = 0x5AA5;
  int restarts = 0;
  QByteArray logScript;         // CR LF framed modem dialogue
  QList<int> logSplit;
  // With logAfterTask the dialogue goes out logDelayMs after the acknowledgement of 122 (the
  // send-telemetry task it comes from) while the stream is on, through Poll; else right after
  // the acknowledgement of 101.
  bool logAfterTask = false;
  int logDelayMs = 1000;
  int handOverSec = 33;
  UvorFaults faults;
  // Texts the device sends after acknowledging 186, each `simGapMs` after the one before
  // (a status byte, the text, 0xE1), e.g. status 0 with the number read, then 8.
  QList<QByteArray> simScript;
  int simGapMs = 300;
  // Pages and task records by number: 528 bytes, the last two the CRC of the 526 before.
  QHash<int, QByteArray> pages;

  // Every request taken (CRC right), its code, and the requests dropped for a wrong CRC.
  QList<QByteArray> requests;
  QList<quint8> codes;
  int badRequests = 0;
  bool logStreamOn = false;

  // Where the simulator's bytes go (one call per chunk).
  std::function<void(const QByteArray&)> output;
  // "Now" in milliseconds; the steady clock unless replaced.
  std::function<qint64()> nowMs;

  // The device behind the uVor; its answers go out through `output`.
  void SetBehind(PagedCorrector* device);
  bool HandedOver() const;
  // Bytes from the host; any split.
  void Feed(const QByteArray& bytes);
  // Sends the scripted SIM texts and the modem dialogue that are due.
  void Poll();

  // An identification text for a model tag ("uVo", "aVo", ...), variant and firmware:
  // tag, "U-", two variant digits, ".", two firmware digits.
  static QByteArray IdentText(const QByteArray& tag, int variant, int firmware);
  // A SIM status text: the status byte, the text, 0xE1.
  static QByteArray SimText(quint8 status, const QByteArray& text);

  // A 528-byte page: the data padded with zeros to 526 bytes and its CRC.
  static QByteArray SealPage(const QByteArray& data);
  // The task record of an hour (528 bytes): number, type, serial, date, server states,
  // counters. A 204 reply carries the number and then the page: the record from offset 2 with
  // the CRC of those 526 bytes, so the reply's first 528 bytes are the record.
  QByteArray TaskRecord(int number) const;
  QByteArray TaskPage(int number) const;

 private:
  void Handle(const QByteArray& frame);
  QByteArray Answer(quint8 code, const QByteArray& payload);
  QByteArray Frame(quint8 code, QByteArray payload);
  void Emit(const QByteArray& bytes, const QList<int>& split);
  void Send(QByteArray frame);
  void HandOver(const QByteArray& bytes);

  PagedCorrector* behind_ = nullptr;
  qint64 handOverUntil_ = 0;
  QByteArray in_;
  QByteArray heldRequest_, heldReply_;
  QList<QByteArray> simPending_;
  qint64 simDue_ = 0;
  qint64 logDue_ = -1;
};

}  // namespace sim
