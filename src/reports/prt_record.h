#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

namespace reports {

// A report file (*.prt) is a run of 200-byte records: a length byte, then the text's first
// 199 characters in code page 1251, blank-padded.
inline constexpr int kPrtRecordSize = 200;
inline constexpr int kPrtTextSize = 199;

// Record markers: header fields, battery voltage, the grid rows of each archive, the heat
// energy cells of the daily and monthly rows, parameter values.
enum PrtMarker : char {
  kPrtHourly = 0x01, kPrtDaily = 0x02, kPrtMonthly = 0x03, kPrtAlarm = 0x04, kPrtChanges = 0x05,
  kPrtOperative = 0x06, kPrtParam = 0x07, kPrtService = 0x08, kPrtHeader = 0x0B, kPrtBattery = 0x0C,
  kPrtDayEnergy = 0x0E, kPrtMonthEnergy = 0x0F,
};

// The record of a text. The length byte is min(length, 199): a text of 256 characters or
// more would otherwise read back as a short or empty one.
QByteArray PrtRecord(const QString& text);
// The text of a whole record: its first min(L, 199) characters.
QString PrtRecordText(const QByteArray& record);
// Writes the record; false when it was not written whole.
bool WritePrtRecord(QIODevice& file, const QString& text);

// Takes the next cell off the rest of a record: drops the first character (the marker or the
// "|" that ended the cell before), takes the characters up to the next "|" (up to the last
// but one when there is none) and gives them with every blank removed.
QString NextPrtCell(QString& rest);

}  // namespace reports
