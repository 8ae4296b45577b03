/*
 * Builds the port lists of the settings and turns a chosen entry back into a COM name.
 * NewDeviceChoices pairs unreached devices with free names, OfferPortChoices writes the texts to
 * the record and remembers the entries in PortChoiceState, and TakePortChoice looks the chosen
 * text up there. No link is made until TakePortChoice runs, so the names offered for new devices
 * are only proposals.
 */
#include "port_choices.h"

#include <QFileInfo>
#include <QSet>

#include "serial_facade.h"
#include "shell/app_context.h"
#include "shell/port_texts.h"
#include "shell/settings_record.h"

namespace devlink {
namespace {

// canonicalFilePath is empty for a path that does not exist, so the path itself is kept then.
QString Canonical(const QString& path) {
  const QString c = QFileInfo(path).canonicalFilePath();
  return c.isEmpty() ? path : c;
}

QString ComName(int n) { return QStringLiteral("COM%1").arg(n); }

QString Shown(const QString& name, const QString& device, const QString& description) {
  return name + QStringLiteral(" (") + device + (description.isEmpty() ? QString() : QStringLiteral(": ") + description) +
         QLatin1Char(')');
}

QString LinkFailedText(int lang, const QString& name, const QString& device) {
  const QString link = QStringLiteral("Ports/") + name;
  return lang == 1   ? QStringLiteral("Не вдалося створити посилання %1 на %2").arg(link, device)
         : lang == 3 ? QStringLiteral("Cannot make the link %1 to %2").arg(link, device)
                     : QStringLiteral("Не удалось создать ссылку %1 на %2").arg(link, device);
}

}  // namespace

QList<PortChoice> NewDeviceChoices(shell::AppContext& ctx) {
  const QString dir = ctx.Paths().DirProg();
  const QList<platform::SerialDevice> devices = ctx.Part<PortChoiceState>().Devices();
  QSet<QString> present;
  for (const platform::SerialDevice& d : devices) present.insert(Canonical(d.path));
  // What the COM names reach now, and the names still free.
  QSet<QString> reached;
  QList<int> free;
  for (int n = 1; n <= ctx.shell.ComPortCount; ++n) {
    const QString device = platform::PortDevicePath(dir, n);
    // A link keeps its COM name taken even when its device is absent; a path outside the program
    // folder counts only while its device is present.
    const bool linked = device.startsWith(dir);
    if (linked || present.contains(Canonical(device)))  // a link in Ports/, or a serial port
      reached.insert(Canonical(device));
    else
      free << n;
  }
  QList<PortChoice> choices;
  for (const platform::SerialDevice& d : devices) {
    if (free.isEmpty()) break;
    if (reached.contains(Canonical(d.path))) continue;
    reached.insert(Canonical(d.path));
    // With COM1 and COM3 free, the first new device gets COM1 and the next COM3; further devices
    // are left out.
    const QString name = ComName(free.takeFirst());
    choices.push_back({Shown(name, d.path, d.description), name, d.path});
  }
  return choices;
}

QList<PortChoice> PortChoices(shell::AppContext& ctx) {
  QList<PortChoice> choices;
  for (const QString& name : FillPortList(ctx)) choices.push_back({name, name, QString()});
  choices << NewDeviceChoices(ctx);
  return choices;
}

void OfferPortChoices(shell::AppContext& ctx, int list, const QList<PortChoice>& choices, bool keepNames) {
  auto& rec = ctx.Part<shell::SettingsRecord>();
  QStringList items;
  if (keepNames)
    for (const QString& item : rec.Items(list))
      if (shell::ComNumber(item) > 0) items << item;
  auto& offered = ctx.Part<PortChoiceState>().offered;
  for (const PortChoice& c : choices) {
    items << c.item;
    // The offers are kept between calls and shared by the lists; an entry with the same text is
    // replaced, so the text leads to the latest device.
    offered.removeIf([&](const PortChoice& o) { return o.item == c.item; });
    offered << c;
  }
  rec.SetItems(list, items);
}

bool TakePortChoice(shell::AppContext& ctx, int list) {
  auto& rec = ctx.Part<shell::SettingsRecord>();
  const QString text = rec.Text(list);
  for (const PortChoice& c : ctx.Part<PortChoiceState>().offered) {
    if (c.item != text) continue;
    // An entry with an empty device needs no link. The link is made before the record changes, so
    // on failure the control keeps the chosen text.
    if (!c.device.isEmpty() && !platform::LinkPort(ctx.Paths().DirProg(), c.name, c.device)) {
      ctx.ui().Message(LinkFailedText(ctx.shell.LangUI, c.name, c.device), shell::UiPort::Icon::Error);
      return false;
    }
    rec.SetText(list, c.name);
    return true;
  }
  return true;
}

}  // namespace devlink
