// A permission-table template (*.csg) loaded into the CSD/GPRS window as its menu loads a
// chosen file, then taken as the window writes it: the time-out made valid and the page built
// from the grid. Input: the file.
#include "devices/uvor/csd_gprs_form.h"
#include "devices/uvor/csd_gprs_page.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::FuzzContext& fc = fuzzsupport::FuzzContext::Next();
  shell::AppContext& ctx = fc.ctx();
  auto& form = ctx.Part<devices::CsdGprsForm>();
  auto& rec = form.Record();
  static const bool saved = (rec.Save(), true);
  Q_UNUSED(saved);
  devices::FillCsdGrid(rec.Grid(), 0);
  const QString path = ctx.Path(QStringLiteral("Report\\sc.csg"));
  fc.Write(path, in.Rest());
  fc.LeaveFile(path);  // the next input writes it over in place
  if (form.LoadCsgTemplate(path)) {
    for (int row = 1; row <= devices::kCsdRows; ++row) devices::CsdRowText(rec.Grid(), row);
    if (const auto timeout = devices::NormalTimeout(rec.Text(devices::CsdGprsRecord::leTime_Out)))
      devices::CsdGprsPage(devices::BuildCsdGprsBlock(rec.Grid(), *timeout));
  }
  // The window's record as the first input found it: what this one loaded is released.
  rec.Restore();
  return 0;
}
