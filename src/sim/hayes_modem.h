#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace sim {

// What a dialled number does: the answer and how long after the dial command it comes.
struct HayesCall {
  enum Outcome { Connect, Busy, NoCarrier, NoDialtone, NoAnswer, Error, Ring, Silent };
  Outcome outcome = Connect;
  int delayMs = 0;
  QString speed = QStringLiteral("9600");  // of "CONNECT <speed>"
};

// Misbehaviour on request.
struct HayesFaults {
  int leadingFF = 0;  // next answers start with a 0xFF byte
  QList<int> split;   // chunk sizes of every answer (the rest goes in a last chunk)
  bool dead = false;  // nothing comes back, not even the echo
};

// A simulated Hayes modem. In command mode it takes lines ended by CR, echoes them (E1) and
// answers in words or numeric codes (V1/V0). "AT&F...", "ATZ", "E0/E1", "V0/V1", "S0=n", "H0"
// are answered OK, anything else ERROR; "DP<number>" answers by the number table after the
// call's delay, and CONNECT bridges online mode to the far end. "+++" between two guard
// times of one second returns to command mode with OK; a lost carrier says NO CARRIER.
// Time comes from `nowMs`; Tick() lets what is due happen.
class HayesModem {
 public:
  HayesModem();

  static constexpr int kGuardMs = 1000;

  QHash<QString, HayesCall> numbers;  // unknown numbers get NO CARRIER after no delay
  HayesFaults faults;
  bool echo = true, verbose = true;
  QStringList commands;  // every command line received, as typed

  std::function<qint64()> nowMs;                  // milliseconds of the clock in use
  std::function<void(const QByteArray&)> output;  // to the computer, one call per chunk
  std::function<void(const QByteArray&)> toFar;   // to the far end while online

  void Feed(const QByteArray& bytes);        // from the computer
  void FromFar(const QByteArray& bytes);     // from the far end; passed on while online
  void Tick();                               // answers and guard times that are due
  void DropCarrier();                        // the far end goes away
  bool Online() const { return online_; }
  bool Dialling() const { return callDue_ >= 0; }

 private:
  void Command(const QByteArray& line);
  bool Execute(const QByteArray& body);  // false: ERROR
  void Result(int code, const QString& word);
  void Emit(const QByteArray& bytes);
  void Defaults();
  void OnlineByte(char c, qint64 now);

  QByteArray line_;
  bool online_ = false;
  qint64 callDue_ = -1;
  HayesCall call_;
  qint64 lastData_ = 0, lastPlus_ = 0;
  int plus_ = 0;
};

}  // namespace sim
