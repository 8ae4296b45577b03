// The exchange window's file button in the editions of the device lines, through the
// program's own registration: a page file of the ТАВО-ТСГ line (model code 6) is the
// edition-4 (nTavo_J) device; the paged-memory simulator writes the page files.
#include <gtest/gtest.h>

#include "archives/paged/exchange_window.h"
#include "archives/paged/page_steps.h"
#include "archives/paged/rs_newc_record.h"
#include "params/start_timers.h"
#include "program_home.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"

namespace {

TEST(EditionFamily, EditionFourTakesTheTsgLineAndNoOther) {
  struct Case {
    const char* name;
    int edition;
    quint16 optionWord;
    bool taken;
  };
  const Case cases[] = {
      {"ТАВО-ТСГ in edition 4", 4, 0x00C1, true},
      {"ТАВО-ТСГ without bit 0 in edition 4", 4, 0x00C0, true},
      {"ТАВО-ТСД in edition 4", 4, 0x0030, false},
      {"a corrector in edition 4", 4, 0x0001, false},
      {"ТАВО-ТСГ in the base edition", 0, 0x00C1, false},
      {"ТАВО-ТСГ in edition 6", 6, 0x00C1, false},
  };
  for (const Case& c : cases) {
    programtest::ProgramHome home(c.edition);
    sim::PagedCorrector dev;
    sim::IdentSpec id;
    id.serN = 815;
    id.wPgV0 = c.optionWord;
    dev.SetIdent(id);
    ASSERT_TRUE(sim::WritePageFileImage(dev, home.Path("EEx_NewC\\pb_000815.prb")));
    auto& ctx = home.ctx();
    archives::InitRS_NewCLists(ctx);
    ASSERT_EQ(ctx.Part<archives::RsNewCRecord>().Items(archives::RsNewCRecord::lbCorrDRN).size(), 1) << c.name;
    archives::RdFileClick(ctx);
    const bool refused = home.ui().messages.contains(archives::NotSupportedText(ctx));
    EXPECT_EQ(refused, !c.taken) << c.name;
    EXPECT_EQ(ctx.Part<params::CorTimers>().tOpenFilePrb.IsActive(), c.taken) << c.name << ": the page file is to be opened";
  }
}

}  // namespace
