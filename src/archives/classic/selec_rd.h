#pragma once
#include <QString>

#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace archives {

inline constexpr int kSelDaysMin = 1;
inline constexpr int kSelDaysMax = 40;
inline constexpr int kSelecRdTimerMs = 200;

// The controls of the selective-reading window TSelecRd: the first day (StaticText3), the
// last day and its time (StaticText1, StaticText2, the latter hidden) and the day count.
class SelecRdRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  SelecRdRecord();
};

// Timer1 tick: today, now and the first day from the day count.
void SelecRdTimer1Timer(shell::AppContext& ctx);
// The day count was edited to `text`: a count within 1..40 moves the first day, anything
// else (an emptied field included) sets the count back to 1.
void SelecRdSpinEdit1Change(shell::AppContext& ctx, const QString& text);
// "ДА": prepares the parameters window and the reading window for selective reading, sets
// SelRdRun and SelDays and opens the reading window with run kind 26.
void SelecRdBitBtn2Click(shell::AppContext& ctx);

}  // namespace archives
