/*
 * Turns link failures into messages in the interface language and delivers them. StatusText
 * decodes a status byte, the LinkPlace functions add port, speed and address, and NoAnswerText
 * combines these for a silent corrector. ShowStatusCor passes its text to ReportFailure, which
 * chooses between the poll log and a message window by PollMode.
 */
#include "status_texts.h"

#include "classic_link.h"
#include "platform/port_map.h"
#include "shell/poll_flags.h"
#include "serial_facade.h"
#include "shell/app_context.h"

namespace devlink {

namespace {

// Russian is the fallback: any number other than 1 and 3 gives it, not just 2.
QString Pick(int lang, const char* ua, const char* ru, const char* en) {
  return QString::fromUtf8(lang == 1 ? ua : lang == 3 ? en : ru);
}

}  // namespace

// The order of the tests matters, since bits can come together: 0x68 stops at 0x40 and reports no
// permission, and 0x28 has to be tested as a pair before 0x20 and 0x08 alone. A status with none
// of these bits, such as 0x01, gives an empty text, which ShowStatusCor does not report.
QString StatusText(quint8 status, quint8 wrParId, int lang) {
  if (status & 0x40)
    return Pick(lang, "ЗАПИС НЕМОЖЛИВИЙ, НЕМАЄ ДОПУСК", "ЗАПИСЬ НЕВОЗМОЖНА, НЕТ ДОПУСКА",
                "WRITE IS NOT POSSIBLE, NO PERMISSION");
  if ((status & 0x28) == 0x28)
    return Pick(lang, "Номер коректора не збігся!", "Номер корректора не совпал!!!", "Corrector number did not match!");
  if (status & 0x20) return Pick(lang, "Помилкова команда!", "Ошибочная команда!!!", "Error command!");
  if (status & 0x08) {
    QString text = Pick(lang, "Помилкове значення", "Ошибочное значение", "Erroneous value");
    // For parameter ids 0x30 to 0x36 the rejected value is named as a password.
    if (wrParId >= 0x30 && wrParId <= 0x36) text += QStringLiteral(" пароля");
    return text + QStringLiteral("!!!");
  }
  return {};
}

QString NoResponseText(int lang) {
  return Pick(lang, "немає відповіді від коректора!", "нет ответа от корректора!!!", "No response from corrector!");
}

QString ComPortErrorText(int lang) { return Pick(lang, "ПОМИЛКА COM порту", "ОШИБКА COM порта", "COM port ERROR"); }

QString ExchangeRepeatText(int lang, const QString& devName) {
  return Pick(lang, "помилка обміну коректор -> \"", "ошибка обмена корректор -> \"", "exchange error corrector -> \"") +
         devName + QStringLiteral("\" ") + Pick(lang, "повтор обміну!", "повтор обмена!!!", "exchange repeat!");
}

QString LinkPlaceText(shell::AppContext& ctx, int address) {
  auto& port = ctx.Part<SerialFacade>();
  const int lang = ctx.shell.LangUI;
  const QString name = port.GetPortNameRS();
  // The two-text arg fills %1 and %2 in one pass, which leaves %3 as the lowest marker for the
  // speed.
  QString text = Pick(lang, "Порт %1 (%2), %3 бод", "Порт %1 (%2), %3 бод", "Port %1 (%2), %3 baud")
                     .arg(name, platform::PortDeviceText(ctx.Paths().DirProg(), name))
                     .arg(port.Active().BaudRate());
  // Address 0 is shown like any other; only a negative one leaves the part out.
  if (address >= 0)
    text += Pick(lang, ", адреса коректора %1", ", адрес корректора %1", ", corrector address %1").arg(address);
  return text;
}

QString WithLinkPlace(shell::AppContext& ctx, const QString& text, int address) {
  return text + QLatin1Char('\n') + LinkPlaceText(ctx, address);
}

QString NoAnswerText(shell::AppContext& ctx) {
  const auto& L = ctx.Part<ClassicLink>();
  const int lang = ctx.shell.LangUI;
  QString text = WithLinkPlace(ctx, NoResponseText(lang), L.AdrCor);
  if (L.PortLostRS)
    text += QLatin1Char('\n') + Pick(lang, "Порт закрито: зв’язок із пристроєм обірвався.",
                                     "Порт закрыт: связь с устройством оборвалась.",
                                     "The port was closed: the connection to the device was lost.");
  return text;
}

QString RunStoppedText(int lang) {
  return Pick(lang, "Читання зупинено; прочитане досі лишилося у вікні.", "Чтение остановлено; прочитанное до сих пор осталось в окне.",
              "Reading stopped; what was read so far stays in the window.");
}

void ReportFailure(shell::AppContext& ctx, const QString& text) {
  auto& poll = ctx.Part<polling::PollFlags>();
  // During a poll the failure goes to the log and moves the poll's step number instead of opening
  // a message.
  if (poll.PollMode != 0) {
    poll.Log(2, text);
    poll.PollStepNo = 70;
  } else {
    ctx.ui().Message(text, shell::UiPort::Icon::Warning);
  }
}

void ShowStatusCor(shell::AppContext& ctx, const QByteArray& reply) {
  if (reply.isEmpty()) return;
  // Only the first byte of the reply is looked at. WrParId is read from the link at this moment,
  // so it must still hold the parameter the reply belongs to.
  const QString text = StatusText(quint8(reply[0]), ctx.Part<ClassicLink>().WrParId, ctx.shell.LangUI);
  if (!text.isEmpty()) ReportFailure(ctx, text);
}

}  // namespace devlink
