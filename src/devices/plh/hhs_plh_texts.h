#pragma once
#include <QString>
#include <QStringList>

namespace devices {

// The abnormal-situation code card of a PLH device: nine rows of a name (by language), a
// short name and a six-digit hexadecimal bit mask. lang is LangUI (1 UA, 2 RU, 3 EN).
inline constexpr int kHhsPlhRows = 9;

// The nine name lines ("n   name") in language lang.
QStringList HhsPlhNameLines(int lang);
// The nine short names and the nine masks; the same in every language.
QStringList HhsPlhShortNames();
QStringList HhsPlhCodes();

// The window's texts in language lang: caption, column header line, exit hint, and the three
// column words of the header (for the columns' accessible names).
struct HhsPlhCaptions {
  QString caption, header, exitHint;
  QStringList columns;
};
HhsPlhCaptions HhsPlhWindowTexts(int lang);

}  // namespace devices
