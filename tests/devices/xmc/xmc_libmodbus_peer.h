#pragma once
#include <QByteArray>
#include <QString>

#include "link/crc16.h"
#include "sim/xmc_controller.h"
#include "support/libmodbus_server.h"

namespace xmctest {

// The controller's Modbus side played by libmodbus, an independent RTU server, on one end of a
// socat pseudo-terminal pair: functions 3, 4 and 16 are answered by libmodbus over its register
// mapping. The controller's own frames, the archive record (0x42) and the page request, are
// answered by this fixture's framing from a simulator's images.
class LibModbusXmc {
 public:
  explicit LibModbusXmc(const QString& tty, const testsupport::LibModbusMap& map = {0, 0, 0x0700, 0, 0x0600})
      : rtu(tty, map) {
    images.output = [this](const QByteArray& b) { rtu.Write(b); };
  }
  bool Start() {
    return rtu.Start([this](QByteArray& in) {
      while (!in.isEmpty() && Take(in)) {
      }
    });
  }

  testsupport::LibModbusServer rtu;
  sim::XmcController images;

 private:
  // One frame off the head of the buffer; false while it is incomplete.
  bool Take(QByteArray& in) {
    const quint8 head = quint8(in[0]);
    if (head & 0x80) {
      if (in.size() < 4) return false;
      images.Feed(in.left(4));
      in.remove(0, 4);
      return true;
    }
    if (head != 1) {
      in.remove(0, 1);
      return true;
    }
    if (in.size() < 2) return false;
    const quint8 func = quint8(in[1]);
    const int length = func == 0x10 ? (in.size() < 7 ? 0 : 9 + quint8(in[6])) : func == 0x42 ? 10 : 8;
    if (length == 0 || in.size() < length) return false;
    const QByteArray frame = in.left(length);
    in.remove(0, length);
    if (!devlink::EndsWithCrc16(frame)) return true;
    if (func == 0x42)
      images.Feed(frame);
    else
      rtu.Reply(frame);
    return true;
  }
};

}  // namespace xmctest
