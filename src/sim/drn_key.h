#pragma once
#include <QByteArray>
#include <QVector>
#include <functional>

namespace sim {

// Misbehaviour on request, each counted down per answer it spoils.
struct DrnFaults {
  int noReply = 0;        // requests get no answer
  int shortBlock = 0;     // block answers lose their last byte (265 bytes)
  int badBlockSum = 0;    // block answers carry a wrong word sum
  int errorAnswers = 0;   // requests get the error answer EE <errorBits>
  quint8 errorBits = 0;
  bool lowSupply = false;  // the progress state reports a supply too low
  bool fault = false;      // the progress state reports a fault
};

// A simulated DRN-1-16 key on a serial line. Read requests (command, argument, count,
// check) get 0xCC, the payload and the check byte; write requests (command with bit 7,
// argument, length, data, check) get 0xDD, a status byte and the check byte. A block
// answer carries 256 data bytes (64 from each chip of the zone), 4 more bytes and the inverted 32-bit sum of the inverted
// bytes as 16-bit words.
class DrnKey {
 public:
  DrnKey();

  QByteArray version;            // 32 characters; "u208" in it makes an 8-zone key
  QByteArray states;             // 16 zone state bytes
  QVector<QByteArray> zones;     // 16 corrector images of 131,072 bytes (4 chips of 32 KB)
  DrnFaults faults;
  int progressStep = 50;         // per cent per progress request while a test or erase runs
  int requests = 0, blockRequests = 0, tests = 0, erases = 0;

  std::function<void(const QByteArray&)> output;
  void Feed(const QByteArray& bytes);

  // Zone z's block b: record b (64 bytes) of each of the image's four chips in turn.
  QByteArray Block(int zone, int block) const;

 private:
  void Handle(const QByteArray& frame);
  void Answer(quint8 head, const QByteArray& payload);
  QByteArray in_;
  int progress_ = 0;
  quint8 busy_ = 0;
};

}  // namespace sim
