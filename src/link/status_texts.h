#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace devlink {

// Texts by interface language (1 Ukrainian, 2 Russian, 3 English).
// The message for a rejected status byte, first matching bit only; empty for 0.
QString StatusText(quint8 status, quint8 wrParId, int lang);
QString NoResponseText(int lang);       // "нет ответа от корректора!!!"
QString ComPortErrorText(int lang);     // "ОШИБКА COM порта"
QString ExchangeRepeatText(int lang, const QString& devName);
// Where a link runs, for its error texts: the port and the device it stands for, the speed and,
// where the protocol has one, the corrector address (negative: none).
QString LinkPlaceText(shell::AppContext& ctx, int address);
// A link's error text with that line below it.
QString WithLinkPlace(shell::AppContext& ctx, const QString& text, int address = -1);
// The no-answer text with what a person can check: the port and its device, the speed and
// the corrector address, and that the port was closed when it hung up.
QString NoAnswerText(shell::AppContext& ctx);
// Added when a request without answer stopped the reading run.
QString RunStoppedText(int lang);

// Reports the status byte of a rejected reply: a red poll-log line and poll step 70 while
// a group poll runs, else a warning. An empty reply reports nothing.
void ShowStatusCor(shell::AppContext& ctx, const QByteArray& reply);

// A failure text: a red poll-log line and poll step 70 during a group poll, else a warning.
void ReportFailure(shell::AppContext& ctx, const QString& text);

}  // namespace devlink
