#pragma once
#include <QString>

namespace shell {
struct State;
}

namespace archives {

// Date ("dd.MM.yyyy") and time ("HH:mm") of a count of minutes since 01.01.2000; both
// empty when the date is not valid.
void MinuteDateTime(shell::State& st, quint64 minutes, QString& date, QString& time);
// Date, blank, HH:mm:ss of a count of seconds; "2000.01.01 00:00:00" when not valid.
QString SecToDateTimeText(shell::State& st, quint32 seconds);
// "dd" + "д." + "hh:mm:ss" from one day on, else four blanks + "hh:mm:ss".
QString DurationText(quint64 seconds);
// 16 binary digits of a status word: byte 0 then byte 1, most significant bit first.
QString StatusBitsText(quint8 byte0, quint8 byte1);
// The state text of the two status bit texts of fields 28 and 29.
QString StateText(const QString& s28, const QString& s29);

QString AlarmNameNewC(int n, int lang);  // alarm situation 1..21
QString IntervRoleNewC(int role, int lang);  // 0..6, empty above
QString ServBitText(int bit, int lang);  // bit 0..15

}  // namespace archives
