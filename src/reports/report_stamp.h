#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// A text of the report language LangRep (1 Ukrainian, 3 English, else Russian); UiText of the
// interface language, for the captions that follow it inside reports.
QString RepText(shell::AppContext& ctx, const char* ua, const char* ru, const char* en);
QString UiText(shell::AppContext& ctx, const char* ua, const char* ru, const char* en);
// Today as "dd.MM.yyyy" and the time as "HH:mm:ss" (or "HH:mm") from the context's clock.
QString TodayText(shell::AppContext& ctx);
QString NowTimeText(shell::AppContext& ctx, bool seconds = true);
// The period kind chosen in the report window.
enum class PeriodKind { Month, Period, Day, Other };
PeriodKind ChosenPeriod(shell::AppContext& ctx);
// The corrector counts as a complex (model flag 9 or 10 set, flag 0 clear).
bool IsComplex(shell::AppContext& ctx);

}  // namespace reports
