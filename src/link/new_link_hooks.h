#pragma once
#include <QByteArray>
#include <functional>

namespace devlink {

// Work of higher subsystems that the newer-protocol sender starts; an empty slot does
// nothing.
struct NewLinkHooks {
  // The exchange window's frame log: a sent frame as a purple hex line while its debug
  // option is on.
  std::function<void(const QByteArray& frame)> LogSentFrame;
  // The exchange window's frame log: a received chunk with its time, while its debug
  // option is on.
  std::function<void(const QByteArray& chunk)> LogReceivedChunk;
  // The progress window's repeat counter.
  std::function<void()> CountRepeat;
  // The sensor-bus controller's archive-reply flag is cleared by every send.
  std::function<void()> ClearSensorBusReply;
  // A one-parameter exchange ran out of tries (the single-parameter window closes).
  std::function<void()> OneParNoAnswer;
  // The telemetry exchanges take the collected answer (true: taken).
  std::function<bool()> TelemetryReceive;
  // The router of binary answers by frame mode (true: the answer was complete).
  std::function<bool()> ReplyDispatch;
  // The router accepted a complete answer.
  std::function<void()> AnswerTaken;
};

}  // namespace devlink
