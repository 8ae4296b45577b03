/*
 * Makes seed inputs by feeding the program's own request frames to simulated devices and keeping
 * what they answer. Each helper sets up a fresh simulator, passes it one request and returns the
 * raw reply. DeviceSeeds encodes the replies as chunk streams, with a few leading bytes that vary
 * with the request, except for uvor_replies, whose seeds are the stream alone.
 */
#include "device_seeds.h"

#include "devices/telemetry/tm_modbus_frames.h"
#include "devices/uvor/qzm_frame.h"
#include "devices/uvor/qzm_state.h"
#include "devices/xmc/xmc_frames.h"
#include "link/crc16.h"
#include "sim/telemetry_module.h"
#include "sim/uvor_device.h"
#include "sim/xmc_controller.h"
#include "support/fuzz_input.h"
#include "support/seed_bytes.h"

namespace fuzzsupport {
namespace {

// The controller's reply to one request, with a few records and an alarm page set.
QByteArray XmcAnswer(const QByteArray& request) {
  sim::XmcController dev;
  dev.SetSerial(4711);
  // Kinds 0, 1 and 2 are filled with 0x11, 0x22 and 0x33, so the bytes of a reply show which kind
  // it came from.
  for (int kind = 0; kind < 3; ++kind) dev.SetRecord(kind, 1, QByteArray(sim::XmcController::RecordSize(kind) - 2, char(0x11 * (kind + 1))));
  sim::XmcAlarmDay day;
  dev.SetAlarmPage(2, day);
  QByteArray out;
  // Must be set before Feed: out is returned right after that call and holds only what was handed
  // over by then.
  dev.output = [&out](const QByteArray& b) { out += b; };
  dev.Feed(request);
  return out;
}

QByteArray UvorAnswer(quint8 code, quint16 page) {
  devices::QzmState s;
  // The page number goes in before AssembleQZM, which leaves the request in FrameQZM.
  s.PageRdQZM = page;
  devices::AssembleQZM(s, code, {});
  sim::UvorDevice dev;
  // A fixed clock keeps the reply independent of when the seeds are made.
  dev.nowMs = [] { return qint64(0); };
  dev.pages.insert(page, sim::UvorDevice::SealPage(QByteArray(64, 'A')));
  QByteArray out;
  dev.output = [&out](const QByteArray& b) { out += b; };
  dev.Feed(s.FrameQZM);
  return out;
}

// The module's reply frame to a request frame: slave address, reply PDU, CRC.
QByteArray TmAnswer(const QByteArray& request) {
  sim::TelemetryModule dev;
  for (int slot = 0; slot < 9; ++slot) dev.SetSlotFloat(slot, 1.5f * float(slot));
  // Drops the address byte and the two CRC bytes: of an 8-byte request, bytes 1 to 5 remain.
  const QByteArray pdu = dev.Answer(request.mid(1, request.size() - 3));
  return devlink::AddCrc16(request.left(1) + pdu);
}

}  // namespace

QList<DeviceSeed> DeviceSeeds() {
  QList<DeviceSeed> seeds;
  // Commands count from 1 but the second seed byte from 0, so read1 carries 0.
  for (int n = 1; n <= devices::kXmcReadCmds; ++n)
    seeds.append({"xmc_replies", QStringLiteral("read%1").arg(n),
                  Bytes({0, n - 1, 0, 0, 0}) + EncodeChunks({XmcAnswer(devices::XmcReadFrame(n, 0))})});
  // The empty chunk is a length byte 0, which stands for a reply time-out.
  seeds.append({"xmc_replies", "write-exception",
                Bytes({1, 0, 0, 0, 0}) + EncodeChunks({XmcAnswer(devices::XmcWriteFrame(0, 1, QByteArray(4, 0))), {}})});
  for (int kind = 0; kind < 3; ++kind)
    seeds.append({"xmc_replies", QStringLiteral("record-kind%1").arg(kind),
                  Bytes({2, 0, kind, 1, 0}) + EncodeChunks({XmcAnswer(devices::XmcArcRequest(quint8(kind), 0, 1))})});
  seeds.append({"xmc_replies", "alarm-page", Bytes({3, 0, 3, 2, 0}) + EncodeChunks({XmcAnswer(devices::XmcPageRequest(2))})});

  seeds.append({"uvor_replies", "ident", EncodeChunks({UvorAnswer(devices::kCmdIdent, 0)})});
  seeds.append({"uvor_replies", "page", EncodeChunks({UvorAnswer(devices::kCmdPageRead, 3)})});
  const QByteArray ident = UvorAnswer(devices::kCmdIdent, 0);
  // The time-out falls after the first 10 bytes; the rest still arrives afterwards, so no byte is
  // lost.
  seeds.append({"uvor_replies", "ident-split-timeout", EncodeChunks({ident.left(10), {}, ident.mid(10)})});

  seeds.append({"tm_replies", "measurements", Bytes({0, 0}) + EncodeChunks({TmAnswer(devices::TmCurMetFrame())})});
  for (int block = 1; block <= 6; ++block)
    seeds.append({"tm_replies", QStringLiteral("volume%1").arg(block),
                  Bytes({1, block - 1}) + EncodeChunks({TmAnswer(devices::TmVolumeFrame(block))})});
  seeds.append({"tm_replies", "zero-coil", Bytes({2, 0}) + EncodeChunks({TmAnswer(devices::TmZeroFrame(1))})});
  return seeds;
}

}  // namespace fuzzsupport
