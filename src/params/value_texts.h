#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

// Value texts of the dictionary: decoders (code -> text of the UI language) and encoders
// (text -> the 4-byte value field). Encoders compare without blanks, the last matching
// entry wins, and a text that matches nothing gives FF FF FF FF.
namespace params {

QString OnOffText(shell::AppContext& ctx, quint32 value, quint32 mask);
QString PulseWeightText(shell::AppContext& ctx, int code);
QString MsgLangText(shell::AppContext& ctx, int code);
QString PipeDNText(shell::AppContext& ctx, int code);
QString MeterSizeText(shell::AppContext& ctx, int code);
QString SensorOffText(shell::AppContext& ctx, int code);
QString ComprMethodText(shell::AppContext& ctx, int code);  // also sets FixedKsjFlag
QString ArcWrModeText(shell::AppContext& ctx, int code);
QString ArcWrMode7Text(shell::AppContext& ctx, int code);
QString InterfaceKindText(shell::AppContext& ctx, int code);
QString PulseInputText(shell::AppContext& ctx, int code);
QString PulseOutText(shell::AppContext& ctx, int code);
QString BaudText(shell::AppContext& ctx, int code);
QString GasTextByCode(shell::AppContext& ctx, int code);
int GasCodeOfText(shell::AppContext& ctx, const QString& text);
QString GasTypeText(shell::AppContext& ctx);
QString MassModeText(shell::AppContext& ctx, quint8 cfg);
QString EnergyUnitByCfg(shell::AppContext& ctx, quint8 cfg);

// The code field of the last entry equal to `text`, both without blanks: the code byte and
// three zero bytes, or BadValue() when no entry matches.
QByteArray EncodeByList(const QStringList& entries, const QString& text);

// The result of an encoder that does not know the text.
QByteArray BadValue();
bool IsBadValue(const QByteArray& field);

QByteArray EncComprMethod(shell::AppContext& ctx, const QString& text);
QByteArray EncOnOff(shell::AppContext& ctx, const QString& text);
QByteArray EncArcWrMode5(shell::AppContext& ctx, const QString& text);
QByteArray EncArcWrMode(shell::AppContext& ctx, const QString& text);
QByteArray EncPressUnit(shell::AppContext& ctx, const QString& text);
QByteArray EncSensorOff(shell::AppContext& ctx, const QString& text);
QByteArray EncPulseWeight(shell::AppContext& ctx, const QString& text);
QByteArray EncPipeDN(shell::AppContext& ctx, const QString& text);
QByteArray EncMeterSize(shell::AppContext& ctx, const QString& text);
QByteArray EncBaud(shell::AppContext& ctx, const QString& text);
QByteArray EncMassMode(shell::AppContext& ctx, const QString& text);
QByteArray EncEnergyUnit(shell::AppContext& ctx, const QString& text);

}  // namespace params
