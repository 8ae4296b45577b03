#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace shell {
class AppContext;
}

namespace devices {

// A coefficient of 4 little-endian bytes (an IEEE single) in general format with up to 6
// significant digits, "." as the point; NaN, infinities and a short entry give "0".
QString CoefText(const QByteArray& entry);
// Entry i (1-based) of CoefTabJLR and CoefTabK300; "0" outside the table.
QString CoefTextJLR(shell::AppContext& ctx, int i);
QString CoefTextK300(shell::AppContext& ctx, int i);
// The nominal size of the Z-300 meter: the first value byte of parameter 5 as "50", "80",
// "100", "120", "150", "200", "300"; empty for any other index.
QString SizeTextK300(shell::AppContext& ctx);
QString SizeTextOfIndex(int index);

// The correction in percent of a Kq text: (Kq - 1) x 100 with 4 places; a text that is no
// number counts as 0 (so "-100.0000").
QString PercentText(shell::AppContext& ctx, const QString& kq);
// The Kq of a percent text: (value + 100) / 100 with 5 places.
QString KqOfPercentText(shell::AppContext& ctx, const QString& percent);

// A cell as a value to send: blanks removed, then an optional sign, digits with at most one
// point (at least one digit), an optional exponent "E" or "e" with an optional sign and
// digits, and nothing else; the value must fit a single. nullopt otherwise.
std::optional<float> StrictSingle(const QString& text);

// "№ " + the item + " - ОШИБКА!!!" (Ukrainian "- ПОМИЛКА!", English " - ERROR!").
QString ItemErrorText(int item, int lang);
QString WriteNormText(int lang);  // "ЗАПИСЬ НОРМА"
// A cell that is no number stops a write before its first frame.
QString BadCellText(const QString& cell, int lang);

}  // namespace devices
