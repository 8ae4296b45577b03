#pragma once
#include <QByteArray>
#include <QString>

#include "state.h"

namespace shell {

// Device time stamps count minutes (flat-memory line) or seconds (paged-memory line) since
// EpochDate. The decoders set DateValid and give the empty text for 0 or a date outside
// the range of ParseDateText.

// The date of minutes since EpochDate as ParseDate gives it (its fields and DateValid set):
// "dd.MM.yyyy", always ten characters in the stamps' range; empty for 0 or out of range.
QString StampDate(State& s, quint64 minutes);
// Appends "HH:mm" (TimeSep between) of the minutes within their day.
void AppendStampTime(const State& s, QString& text, quint64 minutes);
// 3-byte little-endian minute stamp from 0-based `at` -> "dd.MM.yyyy HH:mm".
QString MinBytesToDateTimeText(State& s, const QByteArray& b, qsizetype at = 0);
// The same without the blank (15 characters).
QString MinBytesToDateTimePacked(State& s, const QByteArray& b, qsizetype at = 0);
// Seconds -> "dd.MM.yyyy / HH:mm"; " / " alone when there is no date.
QString SecToDateSlashTime(State& s, quint32 seconds);
// Date and time texts -> 4-byte minute stamp; four zero bytes and DateValid 0 when invalid.
QByteArray DateTimeTextToMinBytes(State& s, const QString& date, const QString& time);
// The same in seconds.
QByteArray DateTimeTextToSecBytes(State& s, const QString& date, const QString& time);

}  // namespace shell
