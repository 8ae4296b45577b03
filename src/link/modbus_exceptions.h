#pragma once
#include <QString>

namespace devlink {

// One row of the Modbus exception table: the exception code, its status class (an index
// of LinkStatusText) and its text.
struct ModbusExceptionRow {
  quint16 code;
  quint16 statusClass;
  const char* text;  // UTF-8
};

constexpr int kModbusExceptionRows = 28;

// Row 1..28 of the table; nullptr outside.
const ModbusExceptionRow* ModbusExceptionAt(int row);
// Position 1..28 of an exception code in the table, -1 when the code is not in it.
int ModbusErrIndex(int code);
// The text of position 1..28, empty outside.
QString ModbusExceptionText(int row);
// The link-status text of class 0..7, empty outside.
QString LinkStatusText(int statusClass);

}  // namespace devlink
