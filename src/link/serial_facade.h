#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/serial_component.h"

namespace shell {
class AppContext;
}

namespace devlink {

// Rate for a speed text: the eight standard rates; "230Кбод", "460Кбод", "921Кбод" give
// 230000, 460000, 921000 when custom rates are allowed; anything else 9600.
qint32 SpeedFromText(const QString& text, bool customRates);

// The one serial port of the program, driven by one of two components: the Standard one
// while chSpRS_On is checked, else the Extended one. Every received chunk goes to
// ReceiveDispatch.
class SerialFacade {
 public:
  explicit SerialFacade(shell::AppContext& ctx);
  // Replaces the two components (tests: in-process simulators).
  void SetComponents(std::unique_ptr<platform::SerialComponent> standard,
                     std::unique_ptr<platform::SerialComponent> extended);
  platform::SerialComponent& Active();
  platform::SerialComponent& Standard() { return *standard_; }
  platform::SerialComponent& Extended() { return *extended_; }

  // After the WaitWrMs wait, writes the bytes.
  bool SendStrRS(const QByteArray& bytes);
  bool ClosePortRS();
  bool OpenPortRS();
  bool IsPortOpenRS();
  void SetRtsRS(bool on);
  void SetDtrRS(bool on);
  QString GetPortNameRS();
  void SetPortNameRS(const QString& name);
  void SetSpeedRS(const QString& speedText);

 private:
  void Wire(platform::SerialComponent& c);
  shell::AppContext& ctx_;
  std::unique_ptr<platform::SerialComponent> standard_, extended_;
};

// The port chosen in the settings: ComboBox_nRS232, or pRSV_nRS for a newer corrector.
QString CfgPortNameRS(shell::AppContext& ctx);
// The speed list of the newer protocol: five standard rates, and the three high rates
// while the Extended component is in use (chSpRS_On unchecked).
QStringList SpeedListNewP(bool chSpRS_On);
// "COM1" .. "COM<ComPortCount>" that exist.
QStringList FillPortList(shell::AppContext& ctx);

// Opens the classic link's port. A missing port or a failed open block the link
// (RawPortMode) and answer false; with showError the reason is shown.
bool OpenPortCor(shell::AppContext& ctx, bool showError);
// A port error: the text, then the device the port map chose for the name and the
// system's reason, with the remedy for lack of rights (the dialout group); when the active
// component cannot probe, the reason of its last failed open.
QString PortErrorText(shell::AppContext& ctx, const QString& text, const QString& name,
                      platform::OpenFailure failure = platform::OpenFailure::None);
void ClosePortCor(shell::AppContext& ctx);

}  // namespace devlink
