// The telemetry editor's files: its settings Current\InitTM.000, the meter list (a delimited
// text file) with each of its types chosen in turn, and a template *.tmw, read as the editor
// reads them. The settings name the meter list; the harness keeps it to its own file below
// the program folder, in the settings' folder as the template is. Input: two parts, each a
// length word and that many bytes (the settings, the template); the rest is the meter list.
#include "devices/telemetry/meter_list.h"
#include "devices/telemetry/tm_record.h"
#include "devices/telemetry/tm_settings.h"
#include "devices/telemetry/tm_template.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using R = devices::TmRecord;
  fuzzsupport::FuzzInput in(data, size);
  // The editor's record goes back to its first state after the input, so that no input reads
  // what another left.
  fuzzsupport::Round<R> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  R& tm = ctx.Part<R>();
  // The settings' folder and the three files stay from input to input, each file written only
  // where it differs from the last input's; the paths are made once.
  static const bool folders = (fc.KeepFolders({QStringLiteral("Current")}), true);
  Q_UNUSED(folders);
  static const QString settings = ctx.Path(QStringLiteral("Current\\InitTM.000"));
  static const QString tmw = ctx.Path(QStringLiteral("Current\\a.tmw"));
  static const QString meters = QStringLiteral("Current\\meters.csv");
  static const QString metersPath = ctx.Path(meters);
  fc.WriteKept(settings, in.TakeRaw(in.Word()));
  fc.WriteKept(tmw, in.TakeRaw(in.Word()));
  fc.WriteKept(metersPath, in.TakeRaw(-1));

  devices::ReadTmSettings(ctx, tm);
  tm.SetText(R::leFlMeter, meters);
  devices::LoadMeterTypes(ctx, tm);
  const int types = int(tm.Items(R::cbTypeMeter).size());
  for (int i = 0; i < types && i < 64; ++i) {
    tm.SetItemIndex(R::cbTypeMeter, i);
    devices::MeterTypeChanged(ctx, tm);
  }
  devices::LoadTemplate(tm, tmw);
  return 0;
}
