/*
 * Builds the starting inputs for the reader harnesses as one list, each entry naming its harness,
 * the seed and the seed's bytes. Files come mostly from the program's own writers, run in a
 * temporary program folder and read straight back; most device replies come from a simulator asked
 * through the program's own request and parse code; the remaining seeds are spelled out as
 * literals. Except in the grid files, the bytes open with small selector values that tell the
 * harness how to take what follows, so they must match what that harness expects.
 */
#include "reader_seeds.h"

#include <QFile>
#include <cstring>
#include <utility>

#include "archives/paged/data_set_selection.h"
#include "archives/paged/direct_access_flag.h"
#include "database/kinds.h"
#include "database/open_routines.h"
#include "database/struct_loader.h"
#include "database/table_set.h"
#include "devices/uvor/csd_gprs_page.h"
#include "devices/uvor/qzm_frame.h"
#include "devices/uvor/qzm_state.h"
#include "link/crc16.h"
#include "params/address_dialog.h"
#include "polling/modem_test.h"
#include "reports/page_setup.h"
#include "reports/report_options_file.h"
#include "shell/codec1251.h"
#include "shell/data_folders.h"
#include "shell/grid_model.h"
#include "shell/rebuild_marker.h"
#include "shell/text_lines.h"
#include "sim/uvor_device.h"
#include "support/fuzz_context.h"
#include "support/seed_bytes.h"

namespace fuzzsupport {
namespace {

// Low byte first, the order FuzzInput::Word reads. A negative number goes out in two's complement,
// so -24 becomes E8 FF; bits above the sixteenth are lost.
QByteArray Word(int n) { return Bytes({n & 0xFF, (n >> 8) & 0xFF}); }

// The payload of the simulator's reply to the request of the code (a page read asks for `page`).
QByteArray UvorPayload(sim::UvorDevice& dev, quint8 code, quint16 page = 0) {
  devices::QzmState s;
  s.PageRdQZM = page;
  devices::AssembleQZM(s, code, {});
  QByteArray out;
  // The callback refers to the local out, so it serves this call only; each call sets its own
  // before it feeds the device.
  dev.output = [&out](const QByteArray& b) { out += b; };
  dev.Feed(s.FrameQZM);
  devices::QzmState rx;
  rx.RxBufQZM = out;
  // A reply that does not parse gives an empty payload, so the record built from it carries length
  // 0 instead of stopping the run.
  return devices::ParseReplyQZM(rx) ? rx.RxDataQZM : QByteArray();
}

// One reply record of the uvor_pages input.
QByteArray UvorRecord(int reply, int state, const QByteArray& payload) {
  // The length takes two bytes, so a payload must stay below 64 KiB. Reply 5 in state 0 with 12
  // bytes starts 05 00 0C 00.
  return Bytes({reply, state}) + Word(int(payload.size())) + payload;
}

void CsgSeeds(QList<DeviceSeed>& seeds) {
  FuzzContext fc;
  shell::GridModel grid;
  devices::FillCsdGrid(grid, 0);
  const QString placeholders = fc.ctx().Path(QStringLiteral("Report\\empty.csg"));
  devices::WriteCsgFile(placeholders, QString::number(devices::kCsdDefaultTimeout), grid);
  seeds.append({"csg_files", "placeholders", ReadFile(placeholders)});
  // Counts from 1, leaving row 0 as FillCsdGrid made it. The values derive from the row number, so
  // no two rows are alike: row 7 gets port 5007.
  for (int row = 1; row <= devices::kCsdRows; ++row) {
    grid.SetCell(1, row, QStringLiteral("050123%1").arg(row, 4, 10, QLatin1Char('0')));
    grid.SetCell(2, row, QStringLiteral("192.168.10.%1").arg(row));
    grid.SetCell(3, row, QString::number(5000 + row));
  }
  const QString filled = fc.ctx().Path(QStringLiteral("Report\\sc.csg"));
  devices::WriteCsgFile(filled, QStringLiteral("120"), grid);
  seeds.append({"csg_files", "sixteen-rows", ReadFile(filled)});
}

void UvorSeeds(QList<DeviceSeed>& seeds) {
  sim::UvorDevice dev;
  // A clock standing at 0 keeps whatever the simulator derives from the time the same on every
  // run.
  dev.nowMs = [] { return qint64(0); };
  dev.flagPayload = QByteArray(48, '\x01');
  dev.telemetryPayload = QByteArray(51, '\x02');
  QByteArray ports(sim::UvorDevice::kPageSize - 2, '\0');
  static constexpr std::pair<int, int> kPortBytes[] = {{7, 3}, {9, 1}, {11, 5}, {13, 0}};
  // Each value is followed by its complement: 3 at offset 7 puts FC at offset 8. The offsets lie
  // two apart, so the four pairs fill bytes 7 to 14 without overlapping.
  for (const auto& [at, value] : kPortBytes) {
    ports[at] = char(value);
    ports[at + 1] = char(~value);
  }
  dev.pages.insert(5, sim::UvorDevice::SealPage(ports));
  QByteArray kron(sim::UvorDevice::kPageSize - 2, '\0');
  kron.replace(3, 8, QByteArray("\x11\x00KRN1", 6));
  kron.replace(9, 8, QByteArray("pass1234"));
  dev.pages.insert(192, sim::UvorDevice::SealPage(kron));
  seeds.append({"uvor_pages", "flags", UvorRecord(0, 0, UvorPayload(dev, devices::kCmdFlags)) +
                                           UvorRecord(0, 0x51, UvorPayload(dev, devices::kCmdFlags))});
  seeds.append({"uvor_pages", "telemetry", UvorRecord(1, 2, UvorPayload(dev, devices::kCmdTelemetry))});
  for (const char* text : {"uVoU-01.62", "uVoU-02.70 cVo-01.10", "wVo-03.15"}) {
    // Set before the request, as the reply is produced inside UvorPayload. Ten characters of the
    // text are enough to keep the seed names apart: the two-part text gives ident-uVoU-02.70.
    dev.identText = QByteArray(text);
    seeds.append({"uvor_pages", QStringLiteral("ident-%1").arg(QString::fromLatin1(text).left(10).replace(' ', '_')),
                  UvorRecord(2, 1, UvorPayload(dev, devices::kCmdIdent))});
  }
  // The page numbers asked for here and below, 192 and 5, must be the keys the pages were inserted
  // under.
  seeds.append({"uvor_pages", "kron-page", UvorRecord(3, 4, UvorPayload(dev, devices::kCmdPageRead, 192))});
  seeds.append({"uvor_pages", "ports-page", UvorRecord(4, 0, UvorPayload(dev, devices::kCmdPageRead, 5))});
  // These payloads bypass the simulator. The first begins with a zero byte, so its length is given
  // explicitly, and the literal is split because a hex escape would otherwise swallow the digits
  // after it.
  seeds.append({"uvor_pages", "sim-and-log",
                UvorRecord(5, 0, QByteArray("\x00" "0501234567" "\xE1", 12)) +
                    UvorRecord(5, 0, QByteArray("AT+CSQ\r\n+CSQ: 17,0\r\nOK\r\nAT+CGATT=1\r\nERROR\r\nNO CARRIER\r\n"))});
}

// A coefficient reply of the classic link: the item's parameter word, then the single.
QByteArray CoefPayload(quint8 param, float value) {
  // Copies the single in the host's byte order. On a little-endian machine item 2 with 50.0 gives
  // 02 00 00 00 48 42.
  char raw[4];
  std::memcpy(raw, &value, sizeof raw);
  return Bytes({param, 0}) + QByteArray(raw, 4);
}

void CalSeeds(QList<DeviceSeed>& seeds) {
  QByteArray jlr = Bytes({0});
  // Odd items lie just above 1 (item 3 is 1.003), even ones are multiples of 25 (item 2 is 50).
  // With six bytes per item and the leading selector the seed is 169 bytes long.
  for (int i = 0; i < 28; ++i) jlr += CoefPayload(quint8(i), i % 2 ? 1.0f + float(i) / 1000 : float(i) * 25.0f);
  seeds.append({"cal_replies", "jlr-table", jlr});
  QByteArray z300 = Bytes({1});
  for (int i = 0; i < 40; ++i) z300 += CoefPayload(quint8(i), 0.99f + float(i) / 500);
  seeds.append({"cal_replies", "z300-table", z300});
  QByteArray block(256, '\0');
  // Set before AddCrc16Inv runs, so that the checksum covers the changed byte.
  block[32] = 1;
  seeds.append({"cal_replies", "flag-block", Bytes({2, 1}) + devlink::AddCrc16Inv(block) + QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08")});
}

void OptionSeeds(QList<DeviceSeed>& seeds) {
  FuzzContext fc;
  shell::AppContext& ctx = fc.ctx();
  // Reads the file at once, so the writer of each file must have run before its put.
  const auto put = [&](int choice, const char* name, const QString& path) {
    seeds.append({"option_files", QString::fromLatin1(name), Bytes({choice}) + ReadFile(path)});
  };
  seeds.append({"option_files", "tuning", Bytes({0}) + QByteArray("1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n1\r\n")});
  seeds.append({"option_files", "delimiter", Bytes({1}) + QByteArray(";\r\n")});
  ctx.shell.LangUI = 2;
  shell::WriteTextLines(params::AdrListPath(ctx), params::DefaultAdrLines());
  put(2 | 0x10, "address-list", params::AdrListPath(ctx));
  // The same number 2 goes into the file name here, the lines and the path read back below; were
  // they to differ, put would not read the file just written.
  shell::WriteTextLines(ctx.Path(polling::AtComFile(2)),
                        polling::AtCommandLines(2, {{QStringLiteral("AT+CSQ"), QStringLiteral(u"уровень сигнала")},
                                                    {QStringLiteral("ATI"), {}}}));
  put(3 | 0x10, "at-commands", ctx.Path(polling::AtComFile(2)));
  archives::SaveDirectAccessFlag(ctx);
  put(4, "direct-access", ctx.Path(QStringLiteral("Work\\fBreak.000")));
  // Fills in the defaults first, so that the file written next holds them.
  reports::DefaultPageSetup(ctx);
  reports::WritePageSetup(ctx);
  put(5, "page-setup", ctx.Path(QStringLiteral("Work\\FilePrn.000")));
  // A folder that is gone: the window falls back to Mail_BD\ (the program folder differs per run).
  seeds.append({"option_files", "pack-folder", Bytes({6}) + QByteArray("/nonexistent-pack-folder\r\n")});
  archives::WriteSelFlags(ctx);
  put(7, "selection", ctx.Path(QStringLiteral("Current\\sel_NC.000")));
  reports::WriteReportOptions(ctx);
  put(8, "report-options", ctx.Path(QStringLiteral("Current\\report.000")));
  shell::WriteRebuildMarker(ctx);
  put(9, "rebuild-marker", ctx.Path(QStringLiteral("Rebuild\\c_VD.000")));
  seeds.append({"option_files", "kron-code", Bytes({10}) + QByteArray("KRN1\r\n")});
}

// Rows of the table_files input: each field the placeholder's value moved by `hours`.
QByteArray ShiftedRow(int fields, int hours) {
  QByteArray row;
  // Three bytes per field: 5, then the shift as a word. A shift of -24 gives 05 E8 FF, and a row
  // of 53 fields takes 159 bytes.
  for (int f = 0; f < fields; ++f) row += Bytes({5}) + Word(hours);
  return row;
}

void TableSeeds(QList<DeviceSeed>& seeds) {
  FuzzContext fc;
  shell::AppContext& ctx = fc.ctx();
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
  ctx.shell.BDEnabled = 1;
  shell::EnsureDataFolders(ctx);
  database::LoadAllStructBD(ctx);
  // Kind indexes of the harness: 0 registry, 1 gas table, 2 older hourly, 3 older daily, 10 newer hourly.
  struct Kind {
    int index;
    const char* name;
    quint32 bit;
  };
  static constexpr Kind kKinds[] = {{0, "registry", database::kind::Mesk}, {1, "gas", database::kind::Gas},
                                    {2, "hours", database::kind::nHour},   {3, "days", database::kind::nDay},
                                    {10, "newer-hours", database::kind::Hour}};
  for (const auto& [index, name, bit] : kKinds) {
    // Dereferenced unchecked, so every bit in kKinds must be one FindKind knows.
    const database::KindInfo& k = *database::FindKind(bit);
    QByteArray rows;
    for (int hours : {-24, -1, 0, 5}) rows += ShiftedRow(k.limit, hours);
    // Each reader of the harness (options bits 6-7) on the rows.
    for (int reader = 0; reader < 4; ++reader)
      seeds.append({"table_files", QStringLiteral("rows-%1-reader%2").arg(QLatin1String(name)).arg(reader),
                    Bytes({(reader << 6) | (index == 10 ? 2 : 0), index}) + rows});
    database::OpenTabKind(ctx, bit, QStringLiteral("t004711"));
    // Closed before the file is read back below.
    database::Tables(ctx).CloseTabBD(bit);
    // A kind with a fixed file has its whole name in k.file; the others get the table name opened
    // above appended.
    const QString path = ctx.Path(QLatin1String(k.folder) + QLatin1String(k.file) +
                                  (k.fixedFile ? QString() : QStringLiteral("t004711.db")));
    // Bit 0 marks a whole file instead of rows, so kind 10 has 3 here where its first row seed has
    // 2.
    seeds.append({"table_files", QStringLiteral("file-%1").arg(QLatin1String(name)), Bytes({index == 10 ? 3 : 1, index}) + ReadFile(path)});
  }
  // The options come to E4, which selects reader 3 on kind 2, with two rows moved back by 30 and 6
  // hours.
  seeds.append({"table_files", "report-statistics", Bytes({0xC0 | 0x20 | 0x04, 2}) + ShiftedRow(53, -30) + ShiftedRow(53, -6)});
}

}  // namespace

// The builders must run one after another: three of them construct a FuzzContext, whose
// constructor removes and remakes the one program folder of the process. Only bytes outlive a
// builder, never a path into that folder.
QList<DeviceSeed> ReaderSeeds() {
  QList<DeviceSeed> seeds;
  CsgSeeds(seeds);
  UvorSeeds(seeds);
  CalSeeds(seeds);
  OptionSeeds(seeds);
  TableSeeds(seeds);
  return seeds;
}

}  // namespace fuzzsupport
