#pragma once
#include <QString>

namespace params {

constexpr int kRegMapRows = 143;

// Columns of a register-map row (1-based, as RegMapCell counts them).
enum RegMapCol { kRegAddr = 1, kRegCount = 2, kRegType = 3, kRegId = 4, kRegDec = 5 };

// Value types of the register map (column 3).
enum RegValueType {
  kRvInt32 = 1,
  kRvInt32b = 2,
  kRvInt64 = 3,
  kRvFloat = 4,
  kRvText32 = 5,
  kRvOnOff = 6,
  kRvComprMethod = 7,
  kRvTwoChars = 8,
  kRvDateTime = 9,
  kRvArcWrMode = 10,
  kRvBaud = 11,
  kRvPressUnit = 12,
  kRvEnergyUnit = 13,
  kRvPulseWeight = 14,
  kRvMilli64 = 15,
  kRvSignedByte = 16,
  kRvPulseOut = 17,
  kRvConsumerCat = 18,
  kRvValve = 19,
  kRvFloat5 = 20,
  kRvDateTimeRaw = 21,
  kRvMsgLang = 22,
  kRvOperArc = 23,
};

// Rows 1..143, columns 1..5; 0 outside.
int RegMapCell(int row, int col);
// First row whose dictionary id is the given one, 0 when none (id 0 means "no id").
int RegMapRowOfId(int id);
// First row whose first register is the given address, 0 when none.
int RegMapRowOfAddr(int addr);
int RegMapDecimals(int row);
// The row's caption (RU; the other languages use the same texts), empty outside 1..143.
QString RegMapCaption(int row);

// Pressure rows whose float values follow the pressure unit.
bool IsPressureRow(int row);
// The password-entry rows 76..80, written without the sender's time-out and repeats.
bool IsPasswordEntryRow(int row);
// Rows whose values are passwords: entries, "set all", changes and the ABCD set.
bool IsSecretRow(int row);
// The password-entry dictionary ids 48, 49, 50, 53, 54.
bool IsPasswordEntryId(int id);

// The caption the paged-memory line shows for a row: pressure rows with the unit in use,
// the sensor-limit captions of the telemetry editions, row 35's caption for row 34 in
// edition 3.
QString ModbusParCaption(int row, int edition, const QString& pressUnit);

}  // namespace params
