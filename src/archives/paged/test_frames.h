#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace archives {

// Modbus function 4 to slave 1: 8 input registers from 0x0500, plain CRC appended.
QByteArray ReadInputRegistersFrame();
// The raw test frame of the exchange window's test button, plain CRC appended.
QByteArray TestFrameZP();
// The corrector number that the Modbus answer check expects.
struct ModbusReqState {
  qint64 CorNumMB = 0;
};

// AdrMB := 1, FuncMB := 4, CorNumMB := the number of StaticText1 (0 when it is not a
// number); the frame goes out as a new request in the sender's Modbus mode.
void ReadInputRegistersRequest(shell::AppContext& ctx);

}  // namespace archives
