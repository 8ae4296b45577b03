#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <array>

namespace shell {
class AppContext;
}

namespace params {

constexpr int kParamSlots = 145;

// The parameter table of the connected corrector and the state that goes with it. The
// block counters ParamNum and ParReqStart live in the classic link, whose dispatcher resets
// them when a block must be read again.
struct ParamState {
  // One slot per parameter number 0..144: raw field bytes, or the decimal / real /
  // date text the decoder made of them (digits and separators only, as bytes).
  std::array<QByteArray, kParamSlots> ParamTable;
  // Parameters 145..184 of the model 1.02 and 157..184 of the JLR models; index 0 is
  // entry 1 (the tables count from 1).
  std::array<QByteArray, 40> CoefTabK300;
  std::array<QByteArray, 28> CoefTabJLR;
  quint8 KeyReadMode = 0;      // 1 while a memory key or the debugger supplies the data
  quint16 CalibHandshake = 0;  // from parameter 70, sent by the JLR calibration exchange

  // Units (pressure, volume or mass, heat).
  QString PressUnitText;
  QString VolUnitText;
  QString EnergyUnitText;
  quint8 GasCode = 0;
  quint8 EnergyGJFlag = 0;

  // Set by the value texts and ShowParams.
  quint8 FixedKsjFlag = 0;
  quint8 JlrCalibFlag = 0;
  quint8 CalPermitJLR = 0;
  quint8 JlrCoefFlag = 0;  // 1 when a JLR device's coefficient table came with the parameters
  float QmaxScale = 0;     // 32768 / Qmax for the archive record decoders, 0 until known
  int ModbusAddrCfg = 1;   // the address shown in SpinEdit2 at the last ShowParams

  // Access level and the differential-pressure group of the paged-memory panels.
  quint8 CorAccessLevel = 0;
  quint8 DpGroupOn = 0;

  // Byte k (1..4, as the corrector numbers them) of slot n; 0 when the slot is shorter.
  quint8 SlotByte(int n, int k) const {
    const QByteArray& s = ParamTable[n];
    return k >= 1 && k <= s.size() ? quint8(s[k - 1]) : 0;
  }
  // The slot as text (every byte one character of code page 1251).
  QString SlotText(int n) const;
};

// The text of a slot (ParamState::SlotText), or of bytes kept as a slot keeps them, in a
// buffer of its own on the stack, for a text read at once and not kept.
class SlotChars {
 public:
  explicit SlotChars(QByteArrayView bytes);
  SlotChars(const ParamState& ps, int n) : SlotChars(QByteArrayView(ps.ParamTable[n])) {}
  QStringView View() const { return {chars_.constData(), chars_.size()}; }
  // A text over the buffer, valid while this lives: for a call that takes a QString and keeps
  // no copy of it.
  QString Borrowed() const { return QString::fromRawData(chars_.constData(), chars_.size()); }

 private:
  QVarLengthArray<QChar, 64> chars_;
};

// Slot n as a number; an empty (unread) slot is 0 without the conversion error.
double SlotReal(shell::AppContext& ctx, int n);
// Slot n as a whole number (shell::TextToInt64Safe).
qint64 SlotInt(const ParamState& ps, int n);

}  // namespace params
