#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// The hints of the exchange window's tool buttons, password edits and search box.
void SetHintsRS_NewC(shell::AppContext& ctx);
// The exchange window's captions from MsgTab3 and the report button's hint, in the interface
// language.
void SetLangRS_NewC(shell::AppContext& ctx);

}  // namespace devices
