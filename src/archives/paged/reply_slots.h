#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace shell {
class AppContext;
}
namespace params {
enum Ctl : int;
}

namespace archives {

// The steps of the parameter-reply decoding (page 1) that the corrector decoder and the
// telemetry panel share. Slots are ParamTable slots; configuration bytes are
// ReplyState::ConfigBytesNewC, counted from 1.

// Configuration bytes 1..32 := page bytes 16..47 (17..48 counted from 1), each written to the
// frame log as "i / byte / hex " (kind 0). ConfPosNewC := (24, 40).
void TakeConfigBytes(shell::AppContext& ctx, const QByteArray& page);
// Character pos (1..4) of slot n := the byte; a shorter slot is first filled with NULs.
void SetSlotChar(shell::AppContext& ctx, int n, int pos, quint8 byte);
// Character pos of slot n := configuration byte `index`.
void PlaceConfigByte(shell::AppContext& ctx, int n, int pos, int index);
// Slot n := the text in code page 1251, cut to 64 characters.
void SetSlot(shell::AppContext& ctx, int n, const QString& text);
// Slots 32..70 from their reply fields; the pressure slots 45, 46, 47, 55 and 64 in MPa
// (kgf/cm2 / 10.19716) while the MPa caption of the language is the unit in use.
void FillFieldSlots(shell::AppContext& ctx, const QByteArray& page);
// Fields 81..85 into slots 81..85, field 87 into slot 100 and fields 88..119 into slots
// 105..136, each slot written to the frame log as a frame line (kind 1).
void FillTextSlots(shell::AppContext& ctx, const QByteArray& page);
// Slots 63, 99 and 70 := identification entries 2 (fPmx), 0 (dSerN) and 7.
void FillIdentSlots(shell::AppContext& ctx);
// Slots from..to run together, characters up to code 20 removed from each, trimmed.
QString JoinedSlots(shell::AppContext& ctx, int from, int to);
// The same text shown in control c of the parameters window, made only when it differs.
void ShowJoinedSlots(shell::AppContext& ctx, params::Ctl c, int from, int to);
// A number text kept as code-page bytes (a slot) as a real; an empty text is 0 without the
// conversion error.
double TextReal(shell::AppContext& ctx, QByteArrayView text);

}  // namespace archives
