// The uVor replies past the link's check, each into the window that takes it: the flags (132)
// and telemetry (133) into the flags window's grids, an identification text (155) judged by
// the firmware rules of every model kind, the flow-computer page and the ports page (204) into
// their windows, the SIM command's texts (186) and the modem-log stream (101) into their
// logs. Input: replies one after another, each a byte choosing the reply (modulo 6), a byte of
// device state (bit 0: the extended flag layout, bit 1: telemetry row 17 on, bit 2: device
// type 52 instead of 5, bit 3: the ports page's CRC made right, bits 4-7: the firmware
// version), a length word and that many payload bytes. A window opens at the first reply it
// takes, on that reply's device state.
#include "devices/uvor/contr_mod_form.h"
#include "devices/uvor/csd_gprs_version.h"
#include "devices/uvor/diag_flags_form.h"
#include "devices/uvor/kron_cfg.h"
#include "devices/uvor/kron_form.h"
#include "devices/uvor/modem_log.h"
#include "devices/uvor/port_page.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/set_rs_form.h"
#include "devices/uvor/task_archive.h"
#include "devices/uvor/uvor_register.h"
#include "devices/uvor/wr_sim_form.h"
#include "link/crc16.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

#include <optional>

namespace {

constexpr int kPageSize = 528;

void TakeIdent(devices::QzmState& s, const QByteArray& text, quint8 type) {
  for (int kind = 1; kind <= 9; ++kind) {
    quint8 ok = 0;
    devices::CheckModelVersion(s, ok, kind, text);
  }
  quint8 ok = 0;
  devices::CheckCsdGprsVersion(s, ok);
  devices::CheckKronIdent(s);
  devices::TaskArchiveGate(text, type);
}

// A window made once for the process, whose every other state its record and the resets
// after Close hold: an input opens it at the first reply it takes, and at the input's end it
// is closed and goes back to the state it had when made.
template <class Form>
class KeptWindow {
 public:
  bool IsOpen() const { return open_; }
  Form& Open(shell::AppContext& ctx) {
    if (!form_) form_.emplace(ctx).Record().Save();
    open_ = true;
    return *form_;
  }
  template <class Reset>
  void Close(const Reset& reset) {
    if (!open_) return;
    form_->Close();
    reset(*form_);
    form_->Record().Restore();
    open_ = false;
  }

 private:
  std::optional<Form> form_;
  bool open_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::FuzzContext& fc = fuzzsupport::FuzzContext::Next();
  shell::AppContext& ctx = fc.ctx();
  static const bool registered = (devices::RegisterUvor(ctx), true);
  Q_UNUSED(registered);
  fc.Reset<devices::QzmState>();
  auto& s = ctx.Part<devices::QzmState>();
  // Kept: the windows whose state besides their record the input either leaves as made or
  // their resets put back. The SIM and ports windows keep more of what an input gave them, so
  // they are made per input.
  static KeptWindow<devices::DiagFlagsForm> flagsForm;
  static KeptWindow<devices::KronTForm> kronForm;
  static KeptWindow<devices::ContrModForm> monitorForm;
  std::optional<devices::SetRSForm> portsForm;
  std::optional<devices::WrSimForm> simForm;
  auto flags = [&]() -> devices::DiagFlagsForm& {
    const bool opening = !flagsForm.IsOpen();
    devices::DiagFlagsForm& form = flagsForm.Open(ctx);
    if (opening) form.InitDiagGrids();
    return form;
  };
  auto open = [&ctx](auto& form) -> auto& {
    if (!form) form.emplace(ctx);
    return *form;
  };
  while (!in.AtEnd()) {
    const quint8 reply = in.Byte() % 6;
    const quint8 state = in.Byte();
    s.RelKindFlag = state & 1;
    s.TmRow17On = (state >> 1) & 1;
    s.DevIdQZM.Type = (state & 4) ? 52 : 5;
    s.IdVersionNo = state >> 4;
    s.RxDataQZM = in.Take(in.Word());
    switch (reply) {
      case 0:
        flags().InitFlagRows();
        flags().DecodeFlags();
        break;
      case 1:
        flags().DecodeTelemetry();
        break;
      case 2:
        TakeIdent(s, s.RxDataQZM, s.DevIdQZM.Type);
        break;
      case 3:
        kronForm.Open(ctx).ShowKronPage();
        break;
      case 4: {
        // The ports window takes the page after its 2-byte number when its CRC is right.
        QByteArray page = s.RxDataQZM.mid(2, kPageSize);
        if (state & 8 && page.size() == kPageSize) page = devlink::AddCrc16(page.left(kPageSize - 2));
        if (page.size() == kPageSize && devices::PortPageCrcOk(page)) open(portsForm).ShowPortPage(page);
        break;
      }
      default: {
        auto& sim = open(simForm);
        sim.Receive(s.RxDataQZM);
        sim.ReadTimer();
        auto& monitor = monitorForm.Open(ctx);
        monitor.SplitModLog(s.RxDataQZM);
        devices::ScanModErrors(monitor.Analysis(), ctx.shell.LangUI);
        devices::ScanModEvents(monitor.Analysis(), ctx.shell.LangUI);
        devices::FindLastAtCmd(monitor.Analysis(), ctx.shell.LangUI);
        break;
      }
    }
  }
  if (simForm) simForm->Close();
  monitorForm.Close([](devices::ContrModForm& f) {
    f.Log().Clear();
    f.DebugLog().Clear();
    f.Analysis().Clear();
  });
  if (portsForm) portsForm->Close();
  kronForm.Close([](devices::KronTForm&) {});
  flagsForm.Close([](devices::DiagFlagsForm&) {});
  fc.Flush();
  // Nothing of the input stays (libFuzzer looks for leaks after every input that keeps memory).
  fc.Reset<devices::QzmState>();
  fc.Clear();
  return 0;
}
