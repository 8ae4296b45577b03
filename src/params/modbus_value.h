#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace params {

// Length of a row's value field in a read answer: 8 for types 3, 15 and 19, 32 for type 5,
// else 4.
int ModbusValueLength(int row);
// Text of the value bytes by the value type of the row RegRowCur. `start` counts from 1.
QString DecModbusParValue(shell::AppContext& ctx, int start, int length, const QByteArray& bytes);
// The value field of a write of the row, from the value text; empty for rows that are
// not written.
QByteArray EncModbusParValue(shell::AppContext& ctx, int row, const QString& text);
// "МПа" for a non-zero flag, else "кгс/см2".
QString PressUnitTextByFlag(quint32 flag);

}  // namespace params
