// tavo-sim: a simulated classic or paged-memory corrector, a PLH device, or a uVor
// modem-controller with a paged-memory corrector behind it, on a pseudo-terminal or a tty.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "sim/archive_images.h"
#include "sim/classic_corrector.h"
#include "sim/demo_site.h"
#include "sim/demo_site_classic.h"
#include "sim/demo_site_paged.h"
#include "sim/paged_corrector.h"
#include "sim/plh_device.h"
#include "sim/paced_server.h"
#include "sim/uvor_device.h"

namespace {

// The handler does no more than set this flag, which server.Run receives, so the link is removed
// in ordinary code after Run returns and not inside a signal handler.
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

// Reads "5,x,0,3" as 5 and 3: toInt gives 0 for text that is no number, so such parts drop out
// together with zeros and negative sizes.
QList<int> ParseSplit(const QString& text) {
  QList<int> sizes;
  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const int n = part.toInt();
    if (n > 0) sizes << n;
  }
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Simulated classic or paged-memory corrector on a pseudo-terminal"));
  p.addHelpOption();
  const QCommandLineOption link({QStringLiteral("link")}, QStringLiteral("Create a pseudo-terminal and link it here."), QStringLiteral("path"));
  const QCommandLineOption tty({QStringLiteral("tty")}, QStringLiteral("Serve on this existing device instead."), QStringLiteral("path"));
  const QCommandLineOption baud({QStringLiteral("baud")}, QStringLiteral("Pace replies at this rate (0: no pacing)."), QStringLiteral("rate"), QStringLiteral("9600"));
  const QCommandLineOption address({QStringLiteral("address")}, QStringLiteral("Corrector address 1..14."), QStringLiteral("n"), QStringLiteral("1"));
  const QCommandLineOption noReply({QStringLiteral("no-reply")}, QStringLiteral("Leave the next n requests unanswered."), QStringLiteral("n"), QStringLiteral("0"));
  // This option, the two alarm options, --bad-record, --split-gap and --write-status reach the
  // classic corrector only. --no-reply and --bad-checksum are passed to the paged corrector and
  // the uVor device as well, and --split to the uVor device.
  const QCommandLineOption extra({QStringLiteral("extra-byte")}, QStringLiteral("Add a byte to the next n replies."), QStringLiteral("n"), QStringLiteral("0"));
  const QCommandLineOption badSum({QStringLiteral("bad-checksum")}, QStringLiteral("Spoil the checksum of the next n replies."), QStringLiteral("n"), QStringLiteral("0"));
  const QCommandLineOption alarm({QStringLiteral("alarm")}, QStringLiteral("Answer the next n requests by the alarm-change signal."), QStringLiteral("n"), QStringLiteral("0"));
  const QCommandLineOption alarmBefore({QStringLiteral("alarm-before")}, QStringLiteral("Send the alarm-change signal just before the next n replies."), QStringLiteral("n"), QStringLiteral("0"));
  const QCommandLineOption badRecord({QStringLiteral("bad-record")}, QStringLiteral("Spoil a record check byte of the next n archive blocks."), QStringLiteral("n"), QStringLiteral("0"));
  const QCommandLineOption split({QStringLiteral("split")}, QStringLiteral("Send every reply (and the alarm signal) in chunks of these sizes."), QStringLiteral("a,b,..."));
  const QCommandLineOption splitGap({QStringLiteral("split-gap")}, QStringLiteral("Keep the line quiet this long between chunks."), QStringLiteral("ms"), QStringLiteral("0"));
  const QCommandLineOption status({QStringLiteral("write-status")}, QStringLiteral("Status byte of write acknowledgements."), QStringLiteral("byte"), QStringLiteral("0"));
  const QCommandLineOption demo({QStringLiteral("demo-data")}, QStringLiteral("Serve the demo metering point: a clock that runs with the computer's, gas parameters and archives of the last weeks and months."));
  const QCommandLineOption paged({QStringLiteral("paged")}, QStringLiteral("Serve a paged-memory corrector (pages and Modbus RTU) instead."));
  const QCommandLineOption serial({QStringLiteral("serial")}, QStringLiteral("Paged corrector: serial number, also its corrector number."), QStringLiteral("n"), QStringLiteral("4711"));
  const QCommandLineOption option({QStringLiteral("option-word")}, QStringLiteral("Paged corrector: option word of page 0."), QStringLiteral("hex"), QStringLiteral("0"));
  // The default is -1 and not 0 as in the counting options, because -1 is the "none" value of
  // PagedFaults; --block-cut uses it for "all".
  const QCommandLineOption blockDamage({QStringLiteral("block-damage")}, QStringLiteral("Paged corrector: send this entry of every block with a wrong CRC."), QStringLiteral("entry"), QStringLiteral("-1"));
  const QCommandLineOption blockCut({QStringLiteral("block-cut")}, QStringLiteral("Paged corrector: stop every block after this many entries."), QStringLiteral("n"), QStringLiteral("-1"));
  p.addOptions({link, tty, baud, address, noReply, extra, badSum, alarm, alarmBefore, badRecord, split, splitGap, status,
                paged, serial, option, blockDamage, blockCut, demo});
  const QCommandLineOption pages({QStringLiteral("pages")}, QStringLiteral("Paged corrector: serve the pages of this page file."), QStringLiteral("path"));
  p.addOption(pages);
  const QCommandLineOption uvor({QStringLiteral("uvor")}, QStringLiteral("Serve a uVor modem-controller with the paged-memory corrector behind it."));
  const QCommandLineOption identText({QStringLiteral("ident")}, QStringLiteral("uVor: identification text."), QStringLiteral("text"), QStringLiteral("uVoU-01.62"));
  const QCommandLineOption simTexts({QStringLiteral("sim-texts")}, QStringLiteral("uVor: SIM status texts sent after 186, as status:text,status:text."), QStringLiteral("list"));
  const QCommandLineOption logScript({QStringLiteral("log-script")}, QStringLiteral("uVor: the modem dialogue streamed after the send-telemetry task, one answer a line."), QStringLiteral("path"));
  p.addOptions({uvor, identText, simTexts, logScript});
  const QCommandLineOption plh({QStringLiteral("plh")}, QStringLiteral("Serve a PLH device on the paged-memory line: writes need the administrator password and are checked by range."));
  const QCommandLineOption adminPassword({QStringLiteral("admin-password")}, QStringLiteral("PLH device: the administrator password (required with --plh)."), QStringLiteral("n"));
  p.addOptions({plh, adminPassword});
  // Prints the help or an option error and ends the program itself, so the code below runs only
  // with options that parsed.
  p.process(app);

  // Read once, so that the demo archives and the stamp in the identification page start from the
  // same moment.
  const QDateTime now = QDateTime::currentDateTime();
  // The classic, paged and uVor devices are all built and set up whatever the options say; the
  // choice of the one to serve comes only when the server is made.
  sim::ClassicCorrector corrector(quint8(p.value(address).toUInt()));
  if (p.isSet(demo)) sim::LoadDemoSite(corrector, now);
  corrector.faults.noReply = p.value(noReply).toInt();
  corrector.faults.extraByte = p.value(extra).toInt();
  corrector.faults.badChecksum = p.value(badSum).toInt();
  corrector.faults.unaskedAlarm = p.value(alarm).toInt();
  corrector.faults.alarmBefore = p.value(alarmBefore).toInt();
  corrector.faults.badRecord = p.value(badRecord).toInt();
  corrector.faults.split = ParseSplit(p.value(split));
  corrector.faults.splitGapMs = p.value(splitGap).toInt();
  // Base 0 lets the prefix choose the base: 16 and 0x10 both give sixteen.
  corrector.faults.writeStatus = quint8(p.value(status).toUInt(nullptr, 0));

  sim::PagedCorrector pagedCorrector;
  pagedCorrector.address = quint8(p.value(address).toUInt());
  pagedCorrector.corNum = p.value(serial).toUInt();
  pagedCorrector.faults.noReply = corrector.faults.noReply;
  pagedCorrector.faults.badCrc = corrector.faults.badChecksum;
  pagedCorrector.faults.blockDamageAt = p.value(blockDamage).toInt();
  pagedCorrector.faults.blockCutAfter = p.value(blockCut).toInt();
  sim::IdentSpec ident;
  // Page 0 and the Modbus value fields must carry the same number, so both come from --serial.
  ident.serN = pagedCorrector.corNum;
  // Always read as hexadecimal: "80" gives 0x80, which is 128. With --plh MakePlhDevice puts its
  // own option word in place of this one.
  ident.wPgV0 = quint16(p.value(option).toUInt(nullptr, 16));
  ident.programName = QByteArrayLiteral("Tavo sim");
  // Order matters from here on: demo data first, then the identification, then the page file.
  // Where two of them write the same page, the later one stands.
  if (p.isSet(demo)) {
    ident.stampSec = sim::DeviceSeconds(now);
    sim::LoadDemoSitePaged(pagedCorrector, now);
  }
  if (p.isSet(plh)) {
    bool ok = false;
    // A missing password is an empty string, which does not parse, so one check covers both a
    // missing and a malformed number. A password of 0 is accepted.
    const quint32 password = p.value(adminPassword).toUInt(&ok);
    if (!ok) {
      std::fprintf(stderr, "tavo-sim: --plh needs --admin-password\n");
      return 1;
    }
    sim::MakePlhDevice(pagedCorrector, ident, password);
  } else {
    pagedCorrector.SetIdent(ident);
  }
  if (p.isSet(pages) && !sim::LoadPageFileImage(pagedCorrector, p.value(pages))) {
    std::fprintf(stderr, "tavo-sim: cannot read %s\n", qPrintable(p.value(pages)));
    return 1;
  }

  sim::UvorDevice uvorDevice;
  uvorDevice.identText = p.value(identText).toLatin1();
  uvorDevice.faults.silence = corrector.faults.noReply;
  uvorDevice.faults.badCrc = corrector.faults.badChecksum;
  uvorDevice.faults.split = corrector.faults.split;
  // The uVor device is given the corrector's address, so the corrector is declared first and is
  // destroyed last. With --plh it is the PLH device that sits behind the modem-controller.
  uvorDevice.SetBehind(&pagedCorrector);
  uvorDevice.logAfterTask = true;
  if (p.isSet(logScript)) {
    QFile script(p.value(logScript));
    if (!script.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "tavo-sim: cannot read %s\n", qPrintable(p.value(logScript)));
      return 1;
    }
    // The lines of the file replace whatever script the device starts with instead of adding to
    // it.
    uvorDevice.logScript.clear();
    // Trimming also removes the carriage return of files with CR LF line ends. Blank lines are
    // skipped, and a line "OK" is stored as CR LF, OK, CR LF.
    for (const QByteArray& line : script.readAll().split('\n'))
      if (!line.trimmed().isEmpty()) uvorDevice.logScript += "\r\n" + line.trimmed() + "\r\n";
  }
  // Only the first colon separates: "3:a:b" gives status 3 and the text "a:b". A comma always ends
  // an item, so a text cannot contain one.
  for (const QString& item : p.value(simTexts).split(QLatin1Char(','), Qt::SkipEmptyParts))
    uvorDevice.simScript << sim::UvorDevice::SimText(quint8(item.section(QLatin1Char(':'), 0, 0).toUInt()),
                                                      item.section(QLatin1Char(':'), 1).toLatin1());

  // --plh implies the paged line, so --paged need not be given with it.
  const bool isPaged = p.isSet(paged) || p.isSet(plh), isUvor = p.isSet(uvor);
  const int rate = p.value(baud).toInt();
  // --uvor wins over --paged and --plh, and the classic corrector is served when none of the three
  // is set. A rate that is not a number reads as 0, which means no pacing.
  sim::PacedServer server = isUvor    ? sim::PacedServer(uvorDevice, rate)
                            : isPaged ? sim::PacedServer(pagedCorrector, rate)
                                      : sim::PacedServer(corrector, rate);
  QString error;
  const bool ok = p.isSet(tty) ? server.OpenDevice(p.value(tty), &error) : server.OpenPty(&error);
  if (!ok) {
    std::fprintf(stderr, "tavo-sim: %s\n", qPrintable(error));
    return 1;
  }
  QString linked;
  // The link is made only for a pseudo-terminal; with --tty the option is ignored. The path stays
  // empty then, which tells the end of main that there is nothing to remove.
  if (p.isSet(link) && !p.isSet(tty)) {
    linked = p.value(link);
    QDir().mkpath(QFileInfo(linked).path());
    // QFile::link does not overwrite, so a link left by an earlier run would make it fail.
    QFile::remove(linked);
    if (!QFile::link(server.SlavePath(), linked)) {
      std::fprintf(stderr, "tavo-sim: cannot link %s\n", qPrintable(linked));
      return 1;
    }
  }
  // Only the uVor device gets an idle hook. The lambda holds a reference, which stays valid
  // because the device is declared before the server.
  if (isUvor) server.onIdle = [&uvorDevice] { uvorDevice.Poll(); };
  // Installed before Run, so a signal that comes between here and the loop is kept in the flag.
  // Until this point a signal ends the process in the default way.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  if (isUvor)
    std::printf("tavo-sim: uVor %u on %s\n", uvorDevice.serial, qPrintable(server.SlavePath()));
  else
    std::printf("tavo-sim: %s %u on %s\n", p.isSet(plh) ? "PLH device" : isPaged ? "paged-memory corrector" : "corrector",
                isPaged ? pagedCorrector.address : corrector.address, qPrintable(server.SlavePath()));
  // Output to a pipe is buffered, so without the flush a script waiting for the device path would
  // not see it while Run is busy.
  std::fflush(stdout);
  server.Run(g_stop);
  // Removes the link itself, not the terminal it points to.
  if (!linked.isEmpty()) QFile::remove(linked);
  return 0;
}
