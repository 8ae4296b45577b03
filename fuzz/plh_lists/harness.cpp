// The files of the PLH group write window, read as the window reads them: the list file
// PLH_CSV\LIST_NAS.000 or LIST_BYT.000, the subscriber CSV of that list kind and the
// settings Work\PP_PLH.000 / PPh_PLH.000; then the search over the loaded grid. Input: a
// flags byte (bit 0 the individuals' list, bit 1 hand mode), then three parts, each a length
// word and that many bytes: the list file, the settings file, the search text; the rest is
// the subscriber CSV.
#include <QFile>
#include <unistd.h>

#include "devices/plh/plh_state.h"
#include "devices/plh/subscriber_list.h"
#include "devices/plh/wr_pp_record.h"
#include "devices/plh/wr_pp_settings.h"
#include "shell/codec1251.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using R = devices::WrPpRecord;
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<devices::PlhState, devices::WrPpRecord> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const quint8 flags = in.Byte();
  const bool nas = flags & 1;
  const bool hand = flags & 2;
  const QByteArray list = in.Take(in.Word());
  const QByteArray settings = in.Take(in.Word());
  const QByteArray search = in.Take(in.Word());
  // The program folder stays the same from input to input.
  static const QString listPaths[] = {ctx.Path(QStringLiteral("PLH_CSV\\LIST_BYT.000")),
                                      ctx.Path(QStringLiteral("PLH_CSV\\LIST_NAS.000"))};
  static const QString settingsPaths[] = {ctx.Path(QStringLiteral("Work\\PP_PLH.000")),
                                          ctx.Path(QStringLiteral("Work\\PPh_PLH.000"))};
  static const QString csvPath = ctx.Path(QStringLiteral("PLH_CSV\\subscribers.csv"));
  static const QByteArray listNames[] = {QFile::encodeName(listPaths[0]), QFile::encodeName(listPaths[1])};
  static const QByteArray settingsNames[] = {QFile::encodeName(settingsPaths[0]),
                                             QFile::encodeName(settingsPaths[1])};
  // The three files stay from input to input, each written over in place; the list and the
  // settings file of the other kind, which an earlier input may have left, go.
  unlink(listNames[!nas].constData());
  unlink(settingsNames[!hand].constData());
  const auto write = [&fc](const QString& path, const QByteArray& bytes) {
    fc.Write(path, bytes);
    fc.LeaveFile(path);
  };
  write(listPaths[nas], list);
  write(settingsPaths[hand], settings);
  write(csvPath, in.Rest());

  R& rec = ctx.Part<R>();
  devices::ReadWrPpSettings(ctx, rec, hand);
  rec.SetChecked(R::rb_Physical, nas);
  rec.SetChecked(R::rb_Communal, !nas);
  rec.SetText(nas ? R::leFlPhysical : R::leFlCommunal, QStringLiteral("PLH_CSV\\subscribers.csv"));
  devices::LoadListFilePLH(ctx, rec);
  devices::LoadSubscribersPLH(ctx, rec);
  rec.SetText(R::lePhysicalScan, shell::FromCp1251(search));
  devices::SearchSubscriberPLH(ctx, rec);
  return 0;
}
