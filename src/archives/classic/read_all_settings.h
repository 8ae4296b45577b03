#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// "СОХРАНИТЬ" of the read-all window TInReadCor: the whole settings file is written (the
// read-all boxes are kept in it), then "ЗАПИСЬ НОРМА" in the UI language.
void SaveReadAllSettings(shell::AppContext& ctx);

}  // namespace archives
