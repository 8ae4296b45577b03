#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace archives {

// One alarm situation of the corrector's alarm word: its bit mask as hexadecimal text, its
// short name and its description in Ukrainian, Russian and English (index LangUI - 1).
struct AlarmCode {
  QString mask;
  QString shortName;
  std::array<QString, 3> text;
};

inline constexpr int kAlarmCodeCount = 21;

// The 21 alarm situations, row n at index n - 1.
const std::array<AlarmCode, kAlarmCodeCount>& AlarmCodes();

// Description of row n (1..21) in language lang (1..3); empty otherwise.
QString AlarmCodeText(int n, int lang);

// A line of the alarm-codes window: "n." padded with blanks to 4 characters, then the
// description padded with "." to 57 characters (never cut).
QString AlarmCodeLine(int n, int lang);

// The 21 lines of the alarm-codes window's description column.
QStringList AlarmCodeLines(int lang);

// The window's captions in language lang: caption, centred title, column heads, bottom line.
struct AlarmWindowTexts {
  QString caption, label2, label3, label4;
};
AlarmWindowTexts AlarmWindowCaptions(int lang);

// The three column heads of the window's head line, for the columns' accessible names.
QStringList AlarmColumnHeads(int lang);

// The fixed short-name and mask columns of the alarm-codes window.
QStringList AlarmShortNameColumn();
QStringList AlarmMaskColumn();

// The lines of the printed alarm-code list in report language langRep, framed by the
// report's "////" and "/////" lines.
QStringList AlarmCodeListLines(int langRep);

// Appends the printed list to the open report text through the report's line writer.
void PrnAlarmCodeList(int langRep, const std::function<void(const QString&)>& WrRepLine);

}  // namespace archives
