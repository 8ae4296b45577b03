/*
 * Runs the window that chooses how many days to read selectively. A timer keeps the dates current,
 * an edit of the count moves the first day at once, and confirming hands the count to SelReadState
 * and opens the reading window. These steps share the value of SpinEdit1, which the edit handler
 * holds within the limits.
 */
#include "selec_rd.h"

#include "archives/classic/archive_state.h"
#include "archives/classic/read_run.h"
#include "archives/classic/selective_read.h"
#include "link/classic_link.h"
#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/time_texts.h"

namespace archives {

SelecRdRecord::SelecRdRecord()
    : shell::ControlRecord({"StaticText1", "StaticText2", "StaticText3", "SpinEdit1", "BitBtn1", "BitBtn2"}) {
  SetCaption("StaticText1", QStringLiteral("КОНЕЦ"));
  SetCaption("StaticText3", QStringLiteral("НАЧАЛО"));
  SetVisible("StaticText2", false);
  SetCaption("SpinEdit1", QStringLiteral("Кол-во дней"));
  SetValue("SpinEdit1", kSelDaysMin);
  SetText("SpinEdit1", QString::number(kSelDaysMin));
  SetCaption("BitBtn2", QStringLiteral("ДА"));
  SetCaption("BitBtn1", QStringLiteral("НЕТ"));
}

void SelecRdTimer1Timer(shell::AppContext& ctx) {
  SelecRdRecord& rec = ctx.Part<SelecRdRecord>();
  rec.SetText("StaticText1", shell::TodayText(ctx));
  rec.SetText("StaticText2", shell::NowHHMM2(ctx));
  // Worked out from StaticText1, so today's date has to be written first.
  rec.SetText("StaticText3", shell::DateTextMinusDays(ctx, rec.Text("StaticText1"), int(rec.Value("SpinEdit1"))));
}

void SelecRdSpinEdit1Change(shell::AppContext& ctx, const QString& text) {
  SelecRdRecord& rec = ctx.Part<SelecRdRecord>();
  bool ok = false;
  int days = text.trimmed().toInt(&ok);
  // So 0, 41 and an unreadable text all become 1, not the nearest limit.
  if (!ok || days < kSelDaysMin || days > kSelDaysMax) days = kSelDaysMin;
  rec.SetValue("SpinEdit1", days);
  rec.SetText("SpinEdit1", QString::number(days));
  rec.SetText("StaticText3", shell::DateTextMinusDays(ctx, rec.Text("StaticText1"), days));
}

void SelecRdBitBtn2Click(shell::AppContext& ctx) {
  ctx.Part<params::CorrectRecord>().ResetCorForm();
  ArchiveState& A = ctx.Part<ArchiveState>();
  A.rdWr.CheckBox1 = false;
  // The selection state is set before OpenRdWrCor because that window is modal. Run kind 26 is the
  // one kind that leaves a selective reading in place.
  ctx.Part<devlink::ClassicLink>().SelRdRun = true;
  ctx.Part<SelReadState>().SelDays = quint16(ctx.Part<SelecRdRecord>().Value("SpinEdit1"));
  OpenRdWrCor(ctx, kSelRdKind);  // gauge at 0, buttons idle, title, shown modally
}

}  // namespace archives
