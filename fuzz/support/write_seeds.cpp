// Writes the seed inputs of every harness into <fuzz folder>/<harness>/seeds: the replies
// of the simulated correctors to the requests the receive harnesses put in flight, the
// blocks and pages of their archives, and the files the program itself writes.
// Usage: fuzz_write_seeds <fuzz folder>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <iterator>

#include "archives/keys/drn_files.h"
#include "archives/keys/key_state.h"
#include "archives/paged/arc_area_tab.h"
#include "archives/paged/last_poll_file.h"
#include "archives/paged/page528.h"
#include "classic_receive/scenarios.h"
#include "link/classic_link.h"
#include "link/receive_dispatcher.h"
#include "new_receive/scenarios.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/reg_map.h"
#include "platform/in_process_serial.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/language.h"
#include "shell/settings_file.h"
#include "shell/settings_record.h"
#include "shell/state.h"
#include "shell/work_files.h"
#include "sim/classic_corrector.h"
#include "sim/demo_corrector.h"
#include "support/fuzz_context.h"
#include "support/device_seeds.h"
#include "support/fuzz_input.h"
#include "support/seed_bytes.h"
#include "support/reader_seeds.h"
#include "support/sample_paged.h"

namespace {

using fuzzsupport::Bytes;
using fuzzsupport::EncodeChunks;
using fuzzsupport::FuzzContext;
using fuzzsupport::ReadFile;

// Root that Seed builds each path from; main sets it before the first seed is written.
QString folder;
// Counts the files that opened and took all their bytes; main prints it at the end.
int written = 0;

// Makes the harness's seeds folder when it is absent and replaces a seed of the same name, so a
// second run refreshes the files instead of adding to them. A file that cannot be opened or is cut
// short stays out of the count, and the run goes on.
void Seed(const char* harness, const QString& name, const QByteArray& bytes) {
  const QString dir = folder + "/" + harness + "/seeds";
  QDir().mkpath(dir);
  QFile f(dir + "/" + name);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size()) ++written;
}

// The demo corrector answers the scenario's requests; its first replies become the chunk
// stream, and the accepted archive blocks the record decoders' seeds.
struct ClassicRun {
  // In the order the corrector sent them, one for each dispatch.
  QList<QByteArray> chunks;
  // Copies of the link's payload, each taken when a dispatch left a new one of 256 bytes.
  QList<QByteArray> payloads;
};

// Plays both ends of the line: the port hands what the program sends to the simulator, and the
// simulator's output goes into a queue that the loop dispatches. The queue keeps a reply from
// being dispatched inside the simulator's own Feed call. An empty faults function leaves the
// corrector as the demo data made it.
ClassicRun RunClassic(int scenario, quint8 option, const std::function<void(sim::ClassicCorrector&)>& faults) {
  FuzzContext fc;
  shell::AppContext& ctx = fc.ctx();
  sim::ClassicCorrector dev;
  sim::LoadDemoCorrector(dev);
  if (faults) faults(dev);
  QList<QByteArray> pending;
  dev.output = [&pending](const QByteArray& b) { pending << b; };
  fc.Port().SetPeer([&dev](const QByteArray& b) { dev.Feed(b); });
  classicfuzz::StartRequest(ctx, scenario, option);
  fc.Flush();
  ClassicRun run;
  auto& L = ctx.Part<devlink::ClassicLink>();
  // A request sent while a chunk is dispatched is answered into the same queue, so the exchange
  // can feed itself; six chunks bound it and keep the seed small.
  for (int i = 0; i < 6 && !pending.isEmpty(); ++i) {
    const QByteArray chunk = pending.takeFirst();
    run.chunks << chunk;
    const QByteArray before = L.RxPayload;
    devlink::ReceiveDispatch(ctx, chunk);
    fc.Flush();
    // The comparison with the payload before the dispatch keeps a chunk that completed nothing
    // from adding the old block again. A block equal to the one before it is therefore taken once.
    if (L.RxPayload.size() == 256 && L.RxPayload != before) run.payloads << L.RxPayload;
  }
  return run;
}

void ClassicSeeds() {
  using classicfuzz::kReadKinds;
  // Record decoders: kind index, language, options, pulse-weight code, flow scale, model
  // flags, service limit, block argument.
  const QByteArray recordHead = Bytes({1, 1, 0x04, 1, 0, 0, 0, 0, 0, 0});
  // The index s and the option 1 go both to RunClassic and into the input's first two bytes, so
  // that the harness starts the same request that the recorded replies answer. The file name
  // carries the kind's number instead of its index.
  for (int s = 0; s < int(std::size(kReadKinds)); ++s) {
    const ClassicRun run = RunClassic(s, 1, {});
    const QString kind = QString::number(kReadKinds[s]);
    Seed("classic_receive", "kind" + kind, Bytes({s, 1}) + EncodeChunks(run.chunks));
    // The place in this list is the kind index the record decoders' input starts with: kind 9
    // stands at index 5, so its head begins with byte 5. A kind outside the list gives no
    // arc_records seed.
    static const QList<int> kRecordKinds = {3, 4, 5, 6, 7, 9, 10};
    const int k = kRecordKinds.indexOf(kReadKinds[s]);
    // A run that accepted no block has nothing to decode. Otherwise at most two blocks follow the
    // ten bytes of the head, 522 bytes in all; mid takes the one there is when there is no second.
    if (k >= 0 && !run.payloads.isEmpty()) {
      QByteArray head = recordHead;
      head[0] = char(k);
      Seed("arc_records", "kind" + kind, head + run.payloads.mid(0, 2).join());
    }
  }
  const int hour = 1;  // kReadKinds[1] == 3
  // Repeats the hourly request on a fresh corrector with one fault set, so no fault carries over
  // into the next seed.
  const auto faulty = [&](const char* name, const std::function<void(sim::ClassicCorrector&)>& f) {
    Seed("classic_receive", QString("kind3-") + name, Bytes({hour, 1}) + EncodeChunks(RunClassic(hour, 1, f).chunks));
  };
  faulty("split", [](sim::ClassicCorrector& d) { d.faults.split = {3, 5, 100}; });
  faulty("extra-byte", [](sim::ClassicCorrector& d) { d.faults.extraByte = 1; });
  faulty("bad-checksum", [](sim::ClassicCorrector& d) { d.faults.badChecksum = 1; });
  faulty("bad-record", [](sim::ClassicCorrector& d) { d.faults.badRecordBlocks.insert(0, 1); });
  faulty("alarm-signal", [](sim::ClassicCorrector& d) { d.faults.unaskedAlarm = 1; });
  // No answer: the time-out fires and the request goes out again.
  Seed("classic_receive", "kind3-timeout",
       Bytes({hour, 1}) + EncodeChunks(QList<QByteArray>{QByteArray()} + RunClassic(hour, 1, {}).chunks));
  // The last two scenario numbers are not archive reads, so the loop over kReadKinds does not
  // reach them.
  const int onePar = classicfuzz::kScenarios - 2, write = classicfuzz::kScenarios - 1;
  // The names count parameters from 1 and the option byte from 0: parameter 46 is asked for with
  // option 45.
  for (int id : {1, 11, 16, 38, 46})
    Seed("classic_receive", "one-param" + QString::number(id),
         Bytes({onePar, id - 1}) + EncodeChunks(RunClassic(onePar, quint8(id - 1), {}).chunks));
  Seed("classic_receive", "write", Bytes({write, 0}) + EncodeChunks(RunClassic(write, 0, {}).chunks));
  Seed("classic_receive", "write-one-param",
       Bytes({write, 0x80}) + EncodeChunks(RunClassic(write, 0x80, {}).chunks));
}

// Collects what the paged corrector answers to the one request started here. Unlike RunClassic it
// hands no reply back to the receiver, so the exchange does not go beyond that.
QList<QByteArray> RunNew(int scenario, quint16 arg) {
  FuzzContext fc;
  shell::AppContext& ctx = fc.ctx();
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  // The same number as the sample corrector's corNum, 4711, set before the request is started.
  ctx.Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("004711"));
  sim::PagedCorrector dev = fuzzsupport::SamplePagedCorrector();
  dev.SetRegisterValue(params::RegMapRowOfId(33), shell::SingleToStr4(-12.5f));
  dev.SetRegisterValue(params::RegMapRowOfId(1), shell::SingleToStr4(0.68f));
  QList<QByteArray> replies;
  dev.output = [&replies](const QByteArray& b) { replies << b; };
  fc.Port().SetPeer([&dev](const QByteArray& b) { dev.Feed(b); });
  newfuzz::StartRequest(ctx, scenario, arg);
  fc.Flush();
  return replies;
}

void NewSeeds() {
  // The argument is laid low byte first, and the same value starts the request: 0x2008 becomes the
  // bytes 0x08 and 0x20.
  const auto seed = [](const QString& name, int scenario, quint16 arg) {
    const QByteArray head = Bytes({scenario, 1, arg & 0xFF, arg >> 8});
    Seed("new_receive", name, head + EncodeChunks(RunNew(scenario, arg)));
  };
  seed("modbus-read-33", newfuzz::kModbusRead, 32);
  seed("modbus-read-1", newfuzz::kModbusRead, 0);
  seed("modbus-read-45", newfuzz::kModbusRead, 44);
  seed("modbus-write-33", newfuzz::kModbusWrite, 32);
  seed("page-0", newfuzz::kPage, 0);
  seed("page-4", newfuzz::kPage, 4);
  // The upper four bits count from 0, so the 3 of the name is stored as 2, and the argument is
  // 0x2008.
  seed("block-8-3", newfuzz::kBlock, quint16(8 | (2 << 12)));
}

void PageSeeds() {
  const sim::PagedCorrector dev = fuzzsupport::SamplePagedCorrector();
  const QByteArray image = sim::PageFileImage(dev);
  for (int kind = 0; kind < 8; ++kind) {
    // The area table counts kinds from 1, the loop from 0.
    const int first = archives::ArcAreaCell(kind + 1, archives::kAreaFirstPage);
    const QByteArray page = image.mid(archives::PageOffset(first), archives::kPageSize);
    for (int edition : {10, 5, 8, 4}) {
      // Edition 10 is written for all eight kinds and the other three for kinds 0 to 3 only: 8 + 3
      // x 4 = 20 seeds.
      if (edition != 10 && kind > 3) continue;
      Seed("arc_pages", QString("edition%1-kind%2").arg(edition).arg(kind), Bytes({edition, kind, 1, 0, 0}) + page);
    }
    // Only the data part of the page goes in here, while arc_pages above gets the page whole.
    if (kind == 0)
      Seed("page_file", "hourly-page-again", Bytes({0, 1, first & 0xFF, first >> 8}) + page.left(archives::kPageDataSize));
  }
  // The sample's archive pages after its first pages, sealed anew as the harness lays them.
  QByteArray sample = Bytes({0});
  for (int kind = 0; kind < 8; ++kind) {
    const int first = archives::ArcAreaCell(kind + 1, archives::kAreaFirstPage);
    const int perPage = archives::ArcAreaCell(kind + 1, archives::kAreaPerPage);
    // The pages that three records fill, rounded up: with 2 records to a page (3 + 1) / 2 = 2
    // pages, with 3 or more just one. The 3 must stay equal to the record count
    // SamplePagedCorrector fills each area with.
    for (int n = first; n < first + (3 + perPage - 1) / perPage; ++n)
      sample += Bytes({1, n & 0xFF, n >> 8}) + image.mid(archives::PageOffset(n), archives::kPageDataSize);
  }
  Seed("page_file", "sample", sample);
  Seed("page_file", "cut", Bytes({1, 0x28, 0x00}));  // 40 x 64 bytes: 4 whole pages and a cut one
}

// Each block works in a context of its own, lets the program's writer make the file and reads it
// back. A file that cannot be read gives an empty seed, which still counts as written.
void FileSeeds() {
  {
    FuzzContext fc;
    shell::AppContext& ctx = fc.ctx();
    shell::WriteSettings(ctx, false);
    const QByteArray settings = ReadFile(ctx.Path(QStringLiteral("Work\\FileInRS.000")));
    Seed("settings_file", "written", settings);
    // Differs from the written settings in the tag alone, so the reader meets a well-formed file
    // under another version's name.
    QByteArray old = settings;
    old.replace(shell::ToCp1251(shell::kSettingsTag), "Tavo-3.65");
    Seed("settings_file", "other-version", old);
  }
  {
    FuzzContext fc;
    shell::AppContext& ctx = fc.ctx();
    ctx.shell.UnitIdx = 3;
    shell::WriteUnitIdx(ctx);
    Seed("work_files", "unit-index", ReadFile(ctx.Path(QStringLiteral("Work\\dimE.000"))));
    ctx.shell.TypeBDFlag = 1;
    shell::WriteTypeBD(ctx);
    Seed("work_files", "database-kind", ReadFile(ctx.Path(QStringLiteral("Work\\TypeBD_C.000"))));
    ctx.Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::CB_LANGUAGE, QStringLiteral("EN"));
    shell::WriteLanguage(ctx);
    Seed("work_files", "language", ReadFile(ctx.Path(QStringLiteral("Work\\Type_Leng.000"))));
    Seed("work_files", "two-lines", "12\r\n4\r\n");
  }
  {
    FuzzContext fc;
    shell::AppContext& ctx = fc.ctx();
    const QString serial = QStringLiteral("4711");
    archives::CreateLastQuiz(ctx, serial);
    for (int k = 0; k < 4; ++k) archives::WriteQuizStartStop(ctx, 1, k);
    // Closed before the file is read back below, so that the seed holds all that was written.
    archives::CloseLastQuiz(ctx);
    Seed("last_poll", "written", ReadFile(archives::LastQuizPath(ctx, archives::SerialStem(ctx, serial))));
  }
  {
    // A key read from zone 3 to zone 4: the zone-state file as the read writes it, and the
    // first records of the block files of an erased key.
    FuzzContext fc;
    shell::AppContext& ctx = fc.ctx();
    ctx.Part<archives::KeyState>().drn.Drn8Zones = 0;
    archives::CreateDrnStat(ctx);
    for (const char* rec : {"3", "3", "1234", "Zone 3", "3", "77", "Zone 4"}) archives::WriteDrnStatRec(ctx, rec);
    archives::CloseDrnStat(ctx);
    const QByteArray stat = ReadFile(ctx.Path(archives::DrnStatName()));
    QByteArray blocks;
    // Sixteen records, each headed by its file number and its record number, low byte first: 496
    // is 0xF0 0x01, and 511 and 512 lie on either side of the carry into the high byte's next
    // value.
    for (int k = 0; k < 4; ++k)
      for (int rec : {0, 496, 511, 512})
        blocks += Bytes({k, rec & 0xFF, rec >> 8}) + QByteArray(archives::kDrnRec, char(0xFF));
    // The length before the zone-state file tells where it ends and the block records begin; two
    // bytes hold up to 65535.
    Seed("key_files", "zones-3-4", Bytes({2, int(stat.size() & 0xFF), int(stat.size() >> 8)}) + stat + blocks);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <fuzz folder>\n", argv[0]);
    return 2;
  }
  // Must come before the seed functions, which all write below this folder.
  folder = QString::fromLocal8Bit(argv[1]);
  ClassicSeeds();
  NewSeeds();
  PageSeeds();
  FileSeeds();
  // These seeds name their own harness, so a new one needs no change here.
  for (const fuzzsupport::DeviceSeed& s : fuzzsupport::DeviceSeeds()) Seed(s.harness, s.name, s.bytes);
  for (const fuzzsupport::DeviceSeed& s : fuzzsupport::ReaderSeeds()) Seed(s.harness, s.name, s.bytes);
  std::printf("%d seeds written below %s\n", written, argv[1]);
  return 0;
}
