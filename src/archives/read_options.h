#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// "СОХРАНИТЬ" of the read-all options window TInReadCor: the whole settings file is written
// and the person is told the outcome in the interface language. False when nothing was
// written.
bool SaveInReadCor(shell::AppContext& ctx);

}  // namespace archives
