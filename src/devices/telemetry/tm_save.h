#pragma once

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// The editor's "Записать?": checks the set for the edition and, when it passes, opens the
// write chain (TmHooks::ShowWrAutoGRS, mode 0). Edition 8 checks its current-loop ranges and
// operative-archive fields; editions 8 and 9 ask nothing; the others ask "Данные записать?",
// check the meter numbers (not edition 6), fill ("***", edition 5) or name empty texts, and
// leave the name of the last empty field in lWinError. A failed check writes nothing.
void SaveTm(shell::AppContext& ctx, TmRecord& tm);

}  // namespace devices
