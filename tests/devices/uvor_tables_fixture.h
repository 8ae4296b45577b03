#pragma once
#include "devices/uvor/csd_gprs_form.h"
#include "devices/uvor/csd_gprs_link.h"
#include "devices/uvor/csd_gprs_progress.h"
#include "devices/uvor/csd_gprs_state.h"
#include "devices/uvor/wr_sim_form.h"
#include "uvor_fixture.h"

namespace uvortest {

// The uVor fixture with the SIM window, the permission table window and its progress window
// opened modally through their openers, their timers under the virtual clock, and the
// simulator's own texts sent when they are due.
class UvorTablesFixture : public UvorFixture {
 public:
  UvorTablesFixture() {
    auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
    openers.insert(QStringLiteral("TfWrRd_CSD_GPRS"), [this](int mode) {
      auto& p = progress();
      p.Open(mode);
      time.Run([&p] { return !p.IsOpen(); });
    });
    openers.insert(QStringLiteral("TfCSD_GPRS"), [this](int) {
      table().Open();
      time.Run([this] { return !table().tInit.IsActive(); });
    });
    for (devlink::LinkTimer* t : {&progress().tStart, &progress().tStep, &progress().tWr_SCD_GPRS,
                                  &progress().tRd_SCD_GPRS, &table().tInit, &sim().tInit, &sim().tStepWr,
                                  &sim().tRd_RS, &poller})
      time.Watch(*t);
    poller.onTimeout = [this] {
      dev.Poll();
      poller.Start(50);
    };
  }

  devices::WrRdCsdGprs& progress() { return ctx.Part<devices::WrRdCsdGprs>(); }
  devices::CsdGprsForm& table() { return ctx.Part<devices::CsdGprsForm>(); }
  devices::WrSimForm& sim() { return ctx.Part<devices::WrSimForm>(); }
  devices::CsdGprsState& csd() { return ctx.Part<devices::CsdGprsState>(); }
  shell::GridModel& grid() { return table().Record().Grid(); }

  // A test rule for the 202 check word: the sum of the block's words; its filler position
  // the word modulo 62.
  static devices::CodeBlockRule TestRule() {
    return {[](const QByteArray& block) {
              quint16 sum = 0;
              for (int i = 0; i + 1 < block.size(); i += 2) sum = quint16(sum + quint8(block[i]) + (quint8(block[i + 1]) << 8));
              return sum;
            },
            [](quint16 word) { return int(word % 62); }};
  }

  // The link check to its end, then the table window (its first read included).
  void OpenTable() {
    devices::StartCsdGprsLinkCheck(ctx);
    if (engine().IsHidden()) devices::ShowCSD_GPRS(ctx);
  }

  devlink::LinkTimer poller;
};

}  // namespace uvortest
