#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace devlink {

// Log routines of the RS-232 debugger. They write only while the settings' debugger box
// chB_Deb is checked, into the DebugLog of the context, in the layout its boxes choose.
// Password values of sent frames show as "**" per byte ("*" in the characters view).

// A sent frame into the transmit log.
void LogTxRS(shell::AppContext& ctx, const QByteArray& frame);
// A received chunk into the receive log.
void LogRxRS(shell::AppContext& ctx, const QByteArray& chunk);
// A received block with a number beside its length, into the receive log, no time line.
void LogRxSumRS(shell::AppContext& ctx, quint16 number, const QByteArray& block);
// The four-line event block of a failed classic reply into the receive log: the event text,
// the last frame sent and what was received.
void LogRsEvent(shell::AppContext& ctx, const QString& eventText, const QByteArray& lastFrame,
                const QByteArray& received);

// Fills the link's debugger slots with these routines.
void BindDebugHooks(shell::AppContext& ctx);

}  // namespace devlink
