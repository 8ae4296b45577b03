/*
 * Bytes from the computer enter through Feed: in command mode they collect in line_ until a CR
 * hands the line to Command and Execute, while online they go one by one to the far end. Dialling
 * just stores the call and its due time; Tick, called regularly by the owner, later gives its
 * result and also ends the "+++" escape. Results go out through Result and Emit, where the leading
 * 0xFF and chunk faults apply; echo and far-end data go straight to output.
 */
#include "hayes_modem.h"

#include <QDateTime>

#include "classic_corrector.h"

namespace sim {

namespace {
struct Code {
  int numeric;
  const char* word;
};
constexpr Code kOk{0, "OK"}, kConnect{1, "CONNECT"}, kRing{2, "RING"}, kNoCarrier{3, "NO CARRIER"},
    kError{4, "ERROR"}, kNoDialtone{6, "NO DIALTONE"}, kBusy{7, "BUSY"}, kNoAnswer{8, "NO ANSWER"};
}  // namespace

HayesModem::HayesModem() : nowMs([] { return QDateTime::currentMSecsSinceEpoch(); }) {}

void HayesModem::Defaults() {
  echo = true;
  verbose = true;
}

void HayesModem::Emit(const QByteArray& bytes) {
  if (!output || faults.dead) return;
  QByteArray all = bytes;
  // The extra byte goes in before splitting, so it counts towards the first chunk size.
  if (faults.leadingFF > 0) {
    --faults.leadingFF;
    all.prepend(char(0xFF));
  }
  for (const QByteArray& chunk : SplitChunks(all, faults.split)) output(chunk);
}

void HayesModem::Result(int code, const QString& word) {
  // NO CARRIER leaves as CR LF, the words, CR LF with V1, and as "3" and a CR with V0.
  if (verbose) Emit("\r\n" + word.toLatin1() + "\r\n");
  else Emit(QByteArray::number(code) + "\r");
}

void HayesModem::Feed(const QByteArray& bytes) {
  const qint64 now = nowMs();
  for (char c : bytes) {
    if (online_) {
      OnlineByte(c, now);
      continue;
    }
    // The echo comes before the line is acted on, so the computer sees its CR ahead of the result.
    if (echo && !faults.dead && output) output(QByteArray(1, c));
    if (c == '\r') {
      const QByteArray l = line_;
      line_.clear();
      Command(l.trimmed());
    } else if (c != '\n') {
      line_ += c;
    }
  }
  lastData_ = now;
}

void HayesModem::OnlineByte(char c, qint64 now) {
  // The first plus needs a second of silence before it, the next two must each follow within a
  // second. With data at 5000 ms, pluses at 6000, 6200 and 6400 bring plus_ to 3, and Tick leaves
  // online mode from 7400 on. A fourth plus or another byte resets the count.
  if (c == '+' && (plus_ > 0 ? plus_ < 3 && now - lastPlus_ < kGuardMs : now - lastData_ >= kGuardMs)) {
    ++plus_;
    lastPlus_ = now;
  } else {
    plus_ = 0;
  }
  if (toFar) toFar(QByteArray(1, c));
  lastData_ = now;
}

void HayesModem::FromFar(const QByteArray& bytes) {
  if (online_ && output && !faults.dead) output(bytes);
}

void HayesModem::Tick() {
  const qint64 now = nowMs();
  if (online_ && plus_ == 3 && now - lastPlus_ >= kGuardMs) {
    plus_ = 0;
    online_ = false;
    Result(kOk.numeric, kOk.word);
  }
  if (callDue_ < 0 || now < callDue_) return;
  // Cleared before the result, so a call answers once and Dialling() turns false even for a silent
  // one.
  callDue_ = -1;
  switch (call_.outcome) {
    case HayesCall::Connect:
      online_ = true;
      // The guard time before a first plus starts at the connection.
      lastData_ = now;
      Result(kConnect.numeric, QStringLiteral("CONNECT ") + call_.speed);
      break;
    case HayesCall::Busy: Result(kBusy.numeric, kBusy.word); break;
    case HayesCall::NoCarrier: Result(kNoCarrier.numeric, kNoCarrier.word); break;
    case HayesCall::NoDialtone: Result(kNoDialtone.numeric, kNoDialtone.word); break;
    case HayesCall::NoAnswer: Result(kNoAnswer.numeric, kNoAnswer.word); break;
    case HayesCall::Error: Result(kError.numeric, kError.word); break;
    case HayesCall::Ring: Result(kRing.numeric, kRing.word); break;
    case HayesCall::Silent: break;
  }
}

void HayesModem::DropCarrier() {
  if (!online_) return;
  online_ = false;
  plus_ = 0;
  Result(kNoCarrier.numeric, kNoCarrier.word);
}

void HayesModem::Command(const QByteArray& line) {
  if (line.isEmpty()) return;
  commands << QString::fromLatin1(line);
  const QByteArray up = line.toUpper();
  if (!up.startsWith("AT")) return;
  // A new AT line abandons a call still waiting for its answer.
  callDue_ = -1;
  if (Execute(up.mid(2))) {
    // After a dial callDue_ is set, so OK is held back and Tick gives the call's result instead.
    if (callDue_ < 0) Result(kOk.numeric, kOk.word);
  } else {
    callDue_ = -1;
    Result(kError.numeric, kError.word);
  }
}

bool HayesModem::Execute(const QByteArray& body) {
  int i = 0;
  // Reads the decimal number at i and moves past it; without digits it returns def, so "ATE" means
  // E0.
  const auto digit = [&](int def) {
    int v = 0;
    bool any = false;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
      v = v * 10 + (body[i++] - '0');
      any = true;
    }
    return any ? v : def;
  };
  // Commands take effect as they are read: "ATE0X" switches the echo off and then ends in ERROR.
  while (i < body.size()) {
    const char c = body[i++];
    if (c == ' ') continue;
    if (c == '&' && i < body.size() && body[i] == 'F') {
      ++i;
      Defaults();
    } else if (c == 'Z') {
      digit(0);
      Defaults();
    } else if (c == 'E') {
      echo = digit(0) != 0;
    } else if (c == 'V') {
      verbose = digit(0) != 0;
    } else if (c == 'H') {
      if (digit(0) != 0) return false;
    } else if (c == 'S') {
      digit(-1);
      if (i >= body.size() || body[i++] != '=') return false;
      digit(0);
    } else if (c == 'D') {
      if (i < body.size() && (body[i] == 'P' || body[i] == 'T')) ++i;
      // The rest of the line is the number, already in upper case, so nothing can follow a dial
      // command.
      const QString number = QString::fromLatin1(body.mid(i)).trimmed();
      if (number.isEmpty()) return false;
      call_ = numbers.value(number, HayesCall{HayesCall::NoCarrier, 0, {}});
      callDue_ = nowMs() + call_.delayMs;
      return true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace sim
