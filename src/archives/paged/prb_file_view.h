#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// The parameters window after a page file of the exchange window was loaded, by edition:
// editions 5 and 6 hide the monthly and operative grids, 5, 8 and 9 the monthly page ("-""-"
// for its caption), 5 and 9 the operative page; edition 8 shows the valve panel pNo_Klapan
// for a valve device (ТАВО-ТСД or a TMAC variant), else the volume reset and its time-out.
void SetPrbFileView(shell::AppContext& ctx);

}  // namespace archives
