// The small option files of Work\ and Current\ that the program reads back, each as its
// reader takes it: the switches Work\Tuning.000 and the CSV delimiter Current\Delim.000, the
// address list of the address dialog, the AT command table of the modem test, the direct
// access flag Work\fBreak.000, the page set-up Work\FilePrn.000, the last pack folder
// Work\Dir_RdGr.000, the data-set selection Current\sel_NC.000, the report window's choices
// Current\report.000, the synchronisation marker Current\c_VD.000 and the flow computer's
// default code Current\KronCode.000. Input: a byte choosing the file (modulo 11; bits 4-5 the
// interface language 1-3 where the file name depends on it), the rest the file.
#include "archives/classic/alarm_signal.h"
#include "archives/paged/data_set_selection.h"
#include "archives/paged/direct_access_flag.h"
#include "archives/paged/exchange_state.h"
#include "devices/uvor/kron_form.h"
#include "params/address_dialog.h"
#include "polling/modem_test.h"
#include "polling/packs/group_pack_run.h"
#include "polling/packs/tuning_file.h"
#include "reports/page_geom.h"
#include "reports/page_setup.h"
#include "reports/print_ku_record.h"
#include "reports/report_options_file.h"
#include "shell/rebuild_marker.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::FuzzContext& fc = fuzzsupport::FuzzContext::Next();
  fc.Reset<polling::TuningOptions>();
  fc.Reset<params::AddressState>();
  fc.Renew<polling::ModemTest>();
  fc.Reset<reports::PageSetupState>();
  shell::AppContext& ctx = fc.ctx();
  // The preview font that the page set-up shows, as before the first input.
  reports::PreviewLines& preview = ctx.Part<reports::PrintKuRecord>().RichEdit1Lines;
  static const QString font = preview.FontName();
  static const int fontSize = preview.FontSize();
  const quint8 choice = in.Byte();
  ctx.shell.LangUI = 1 + ((choice >> 4) & 3) % 3;
  const QByteArray file = in.Rest();
  const auto put = [&](const QString& name) { fc.Write(ctx.Path(name), file); };
  switch (choice % 11) {
    case 0:
      put(QStringLiteral("Work\\Tuning.000"));
      polling::RdTuningFile(ctx);
      for (const char* kind : {"h", "d", "m", "o", "i", "x"}) polling::IsCsvKindOn(ctx, QLatin1String(kind));
      break;
    case 1:
      put(QStringLiteral("Current\\Delim.000"));
      polling::RdCsvDelim(ctx);
      break;
    case 2: {
      fc.Write(params::AdrListPath(ctx), file);
      const params::AdrList list = params::LoadAdrList(ctx);
      for (const QString& item : list.items) params::AdrOfText(item);
      params::ParseAdrCor(ctx, list.text);
      break;
    }
    case 3:
      put(polling::AtComFile(ctx.shell.LangUI));
      polling::LoadAtCommands(ctx);
      break;
    case 4:
      put(QStringLiteral("Work\\fBreak.000"));
      archives::LoadDirectAccessFlag(ctx);
      break;
    case 5:
      put(QStringLiteral("Work\\FilePrn.000"));
      reports::ReadPageSetup(ctx);
      break;
    case 6:
      put(QStringLiteral("Work\\Dir_RdGr.000"));
      polling::InitWrRdGr(ctx, 2);
      polling::CloseWrRdGr(ctx);
      break;
    case 7:
      put(QStringLiteral("Current\\sel_NC.000"));
      archives::ReadSelFlags(ctx);
      archives::ValidateSelFlags(ctx.Part<archives::ExchState>());
      archives::ApplySelFlags(ctx);
      break;
    case 8:
      put(QStringLiteral("Current\\report.000"));
      reports::ReadReportOptions(ctx);
      break;
    case 9:
      put(QStringLiteral("Current\\c_VD.000"));
      shell::CheckRebuildMarker(ctx, ctx.Path({}));
      break;
    default:
      put(QStringLiteral("Current\\KronCode.000"));
      devices::KronTForm(ctx).DefaultIdentCode();
      break;
  }
  fc.Flush();
  // Nothing of the input stays (libFuzzer looks for leaks after every input that keeps memory).
  fc.Reset<polling::TuningOptions>();
  fc.Reset<params::AddressState>();
  fc.Renew<polling::ModemTest>();
  fc.Reset<reports::PageSetupState>();
  fc.Renew<archives::AlarmSignal>();
  preview.SetFont(font, fontSize);
  return 0;
}
