/*
 * Drives the program's serial port through whichever of two components chSpRS_On selects, and
 * opens and closes it for the classic link. The selection is looked up at each call, so a changed
 * flag redirects the next call. Received chunks run from a component into ReceiveDispatch, and the
 * loss of the active one into PortLostCor. OpenPortCor clears the blocking flags that SendFrameCor
 * obeys and sets them again when it fails.
 */
#include "serial_facade.h"

#include "classic_link.h"
#include "shell/poll_flags.h"
#include "handlers.h"
#include "platform/open_failure_text.h"
#include "platform/port_map.h"
#include "platform/qt_serial_component.h"
#include "receive_dispatcher.h"
#include "sender.h"
#include "shell/app_context.h"
#include "shell/port_texts.h"

namespace devlink {

qint32 SpeedFromText(const QString& text, bool customRates) {
  if (shell::StandardSpeedTexts().contains(text)) return qint32(text.toInt());
  // Must match HighSpeedTexts in order and length, since the index of the text picks the rate:
  // index 1 gives 460000. A text not found has index -1 and falls back to 9600.
  static const qint32 high[] = {230000, 460000, 921000};
  const qsizetype i = shell::HighSpeedTexts().indexOf(text);
  return customRates && i >= 0 ? high[i] : 9600;
}

SerialFacade::SerialFacade(shell::AppContext& ctx) : ctx_(ctx) {
  const QString dir = ctx.Paths().DirProg();
  SetComponents(std::make_unique<platform::QtSerialComponent>(platform::SerialRole::Standard, dir),
                std::make_unique<platform::QtSerialComponent>(platform::SerialRole::Extended, dir));
}

void SerialFacade::SetComponents(std::unique_ptr<platform::SerialComponent> standard,
                                 std::unique_ptr<platform::SerialComponent> extended) {
  standard_ = std::move(standard);
  extended_ = std::move(extended);
  Wire(*standard_);
  Wire(*extended_);
}

// The component is also the context object of both connections, so Qt drops them when
// SetComponents replaces and destroys it. The lambdas keep the address of this facade, which
// therefore must stay where it is while they are connected.
void SerialFacade::Wire(platform::SerialComponent& c) {
  QObject::connect(&c, &platform::SerialComponent::Received, &c,
                   [this](const QByteArray& chunk) {
                     ClassicLink& L = ctx_.Part<ClassicLink>();
                     // Compared after the dispatch, so FlagChanged is called at most once a chunk
                     // and only if the value moved; a ReplyDone of 1 that is set to 1 again does
                     // not count.
                     const quint8 before = L.ReplyDone;
                     ReceiveDispatch(ctx_, chunk);
                     if (L.ReplyDone != before) L.poll.FlagChanged();
                   });
  QObject::connect(&c, &platform::SerialComponent::Lost, &c, [this, &c] {
    // The component not in use can report a loss without blocking the link.
    if (&c == &Active()) PortLostCor(ctx_);
  });
}

platform::SerialComponent& SerialFacade::Active() {
  return ctx_.Part<ClassicLink>().chSpRS_On ? *standard_ : *extended_;
}

bool SerialFacade::SendStrRS(const QByteArray& bytes) {
  auto& L = ctx_.Part<ClassicLink>();
  if (L.WaitWrMs != 0) Call(L.h.DelayMs, int(L.WaitWrMs));
  const bool written = Active().Write(bytes);
  // With the Standard component the answer is true whatever Write returned, so SendFrameCor starts
  // Timer1 and a failed write ends as a reply time-out. Only the Extended component's result can
  // end the request at once.
  return L.chSpRS_On ? true : written;
}

bool SerialFacade::ClosePortRS() {
  const bool closed = Active().Close();
  return ctx_.Part<ClassicLink>().chSpRS_On ? closed : true;
}

bool SerialFacade::OpenPortRS() { return Active().Open() && Active().IsOpen(); }
bool SerialFacade::IsPortOpenRS() { return Active().IsOpen(); }
void SerialFacade::SetRtsRS(bool on) { Active().SetRts(on); }
void SerialFacade::SetDtrRS(bool on) { Active().SetDtr(on); }
QString SerialFacade::GetPortNameRS() { return Active().PortName(); }
void SerialFacade::SetPortNameRS(const QString& name) { Active().SetPortName(name); }

void SerialFacade::SetSpeedRS(const QString& speedText) {
  const bool custom = !ctx_.Part<ClassicLink>().chSpRS_On;
  Active().SetBaudRate(SpeedFromText(speedText, custom));
}

QString CfgPortNameRS(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  return Holds(L.h.NewCorActive) ? L.pRSV_nRS : L.ComboBox_nRS232;
}

QStringList SpeedListNewP(bool chSpRS_On) {
  // Leaves out the first three of the eight standard rates, which gives the five of the newer
  // protocol.
  QStringList items = shell::StandardSpeedTexts().mid(3);
  if (!chSpRS_On) items << shell::HighSpeedTexts();
  return items;
}

QStringList FillPortList(shell::AppContext& ctx) {
  QStringList names;
  for (int n = 1; n <= ctx.shell.ComPortCount; ++n) {
    const QString name = QStringLiteral("COM%1").arg(n);
    if (platform::PortExists(ctx.Paths().DirProg(), name)) names << name;
  }
  return names;
}

bool OpenPortCor(shell::AppContext& ctx, bool showError) {
  auto& L = ctx.Part<ClassicLink>();
  auto& port = ctx.Part<SerialFacade>();
  const QString name = port.GetPortNameRS();
  const int lang = ctx.shell.LangUI;
  // Cleared before the tests, so that a new attempt is not held back by an earlier failure. Each
  // failing branch sets both again: with RawPortMode alone SendFrameCor would drop frames without
  // ending their requests.
  L.RawPortMode = 0;
  L.PortMissingRS = false;
  if (!port.Active().PortPresent()) {
    L.RawPortMode = 1;
    L.PortMissingRS = true;
    if (showError)
      ctx.ui().Message(PortErrorText(ctx, platform::OpenFailureText(platform::OpenFailure::NotFound, name, lang), name),
                       shell::UiPort::Icon::Error);
    return false;
  }
  if (!port.IsPortOpenRS()) {
    if (!port.OpenPortRS()) {
      L.RawPortMode = 1;
      L.PortMissingRS = true;
      if (showError)
        ctx.ui().Message(PortErrorText(ctx, QStringLiteral("Ошибка инициализации порта ") + name, name,
                                       port.Active().LastOpenFailure()),
                         shell::UiPort::Icon::Error);
      return false;
    }
    // Reached only after a fresh open; a port that was already open keeps its PortLostRS and its
    // line states.
    L.PortLostRS = false;
    // On a modem link the lines are left alone, as a modem commonly hangs up when DTR drops.
    if (!L.ModemLinkFlag) {
      port.SetDtrRS(false);
      port.SetRtsRS(false);
    }
  }
  if (ctx.shell.ProgEdition == 1) Call(L.h.ShowWorkPort, name);
  return true;
}

QString PortErrorText(shell::AppContext& ctx, const QString& text, const QString& name, platform::OpenFailure failure) {
  const int lang = ctx.shell.LangUI;
  QString detail = platform::PortProbeText(ctx.Part<SerialFacade>().Active().Probe(name), name, lang);
  // Used only when the probe has nothing to say. If this is empty too, the text is returned alone,
  // without a trailing line break.
  if (detail.isEmpty()) detail = platform::OpenFailureText(failure, name, lang);
  return detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
}

void ClosePortCor(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  auto& port = ctx.Part<SerialFacade>();
  if (L.RawPortMode) return;
  if (!port.Active().PortPresent() || !port.IsPortOpenRS()) return;
  if (ctx.shell.ProgEdition == 1) Call(L.h.ShowWorkPort, QStringLiteral("--"));
  port.ClosePortRS();
}

}  // namespace devlink
