#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

// The shell routines this subsystem uses, in one place: number texts, byte conversions,
// string cleaning, minute stamps, the shared unit and on/off captions and the volume decimals.
namespace params::bridge {

QString FloatToTextTrim(int width, int places, double value);
QString FloatToText95(double value);
QString MilliToText(shell::AppContext& ctx, qint64 thousandths);
float BytesToSingleSafe(const QByteArray& four);
quint32 Str4ToDWord(const QByteArray& four);
qint64 TextToInt64Safe(const QString& text);
double TextToRealSafe(const QString& text);
QString RemoveSpaces(const QString& text);
QString DropCtrlChars20(const QString& text);
QString PadLeft(QChar fill, const QString& text, int n);
// 3-byte minute stamp -> "dd.mm.yyyyHH:MM"; valid false outside the device's date range.
QString MinBytesToDateTimePacked(const QByteArray& three, bool& valid);
QChar TimeSep();
// Unit captions by row (0 MPa, 1 kgf/cm2, 2 m3, 3 kg) and the on/off texts, UI language.
QString UnitCaption(shell::AppContext& ctx, int row);
QString OnOffCaption(shell::AppContext& ctx, bool on);
int VolDecimals(shell::AppContext& ctx);
void ReloadVolDecimals(shell::AppContext& ctx);

}  // namespace params::bridge
