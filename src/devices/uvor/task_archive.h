#pragma once
#include <QByteArray>
#include <QStringList>

#include "shell/caption_tables.h"

namespace devices {

// The 21 row labels of the task grid, three languages.
extern const shell::Lang3Table TaskRowLabels;

// The base of the task record numbers in a two-digit year (the last match of the year table).
quint16 TaskBaseOfYear(int yy);
// Whether the firmware keeps its task records by year: from the identification text and the
// device type.
bool TaskArchiveGate(const QByteArray& versionText, quint8 deviceType);
// The record number of a task record (its first two bytes).
quint16 TaskRecordNumber(const QByteArray& record);
// The texts of grid rows 1-21 for a 528-byte record.
QStringList TaskRecordTexts(const QByteArray& record);

}  // namespace devices
