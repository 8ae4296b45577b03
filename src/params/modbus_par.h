#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace params {

// The corrector's Modbus address: SpinEdit2 at the last ShowParams when 2..249, else 1.
quint8 ModbusAddr(shell::AppContext& ctx);
// One parameter through the single-parameter window; an id without a register row opens
// none. Either way ModbusHooks::SpParClosed follows.
void WriteOneParameter(shell::AppContext& ctx, int id, const QString& text);
void RdOneParameter(shell::AppContext& ctx, int id);
// Function 3 of the id's register row, as a new request. False when nothing went out.
bool SendModbusRdPar(shell::AppContext& ctx, int id);
// Function 16 of the id's register row with the encoded value. The password-entry rows go
// out without the sender's time-out and repeats. False when nothing went out.
bool BuildParamWriteRequest(shell::AppContext& ctx, int id, const QString& text);
// Decodes the value part of a function-3 answer (corrector number first); empty when the
// number is another corrector's.
QString ModbusValueText(shell::AppContext& ctx, const QByteArray& valueBytes);
// The answer to a Modbus parameter request in RxBufNewP; true when it was complete.
bool ModbusParReply(shell::AppContext& ctx);
// A page answer of the newer corrector; true when accepted.
bool ChkNewCorBlock(shell::AppContext& ctx);
// Routes a binary answer by the frame mode of the last request.
bool ModbusReplyDispatch(shell::AppContext& ctx);
// Grants the access level after an acknowledged password write (by RegRowCur).
void AccessByRegRow(shell::AppContext& ctx);
// Fills the link's receive slots for the newer-protocol corrector.
void RegisterModbusHandlers(shell::AppContext& ctx);

}  // namespace params
