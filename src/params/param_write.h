#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace params {

// State of the one-parameter dialogue of the classic line (WrParId lives in the link).
struct WriteState {
  quint8 ParWrMode = 0;        // 1 during a write, 0 during a re-read
  QString WrParText;           // caption of a write, value text of a re-read
  quint8 OneParCloseFlag = 0;  // the re-read's reply closes the single-parameter window
};

// What a write of one id carries: the value text, and for the clock (ids 16, 17) its date
// "dd.MM.yyyy" and time "HH:mm" texts.
struct WriteValue {
  QString text;
  QString date;
  QString time;
};

// The data of the write frame of `id`: the corrector number (16 bits, little-endian) and
// the 4-byte value field, or for texts the number, 00 00 00 80 and 32 characters. Empty
// when the value is bad; the error box is shown unless `quiet`.
QByteArray BuildWriteData(shell::AppContext& ctx, const WriteValue& value, int id, const QString& caption,
                          bool quiet);
// Validates, encodes and sends the write of one parameter (one frame, no further blocks),
// then opens the single-parameter window. False when nothing was sent.
bool WrParValue(shell::AppContext& ctx, const WriteValue& value, int id, const QString& caption);
// Reads one parameter back; nothing is sent for the pressure limits while the unit is MPa.
void RdOneParOld(shell::AppContext& ctx, int id, const QString& valueText);
// The reply of a one-parameter read (the link's RxPayload) into the table and the record.
void DecodeOneParReply(shell::AppContext& ctx);
// The exchange is over: OneParBusy 0 and the single-parameter window closes.
void CloseWrRdSpP(shell::AppContext& ctx);
// One freshly read value into its TCorrect control and ParamTable slot.
void ShowOneParam(shell::AppContext& ctx, int id, const QString& text, const QByteArray& raw, quint8 byteValue,
                  int code, const QString& dateText, const QString& timeText);

}  // namespace params
