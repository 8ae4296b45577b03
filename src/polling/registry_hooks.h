#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// Fills the slots through which polling reads the corrector registry: the registry row of an
// identifier, the read of the polled corrector's address and link settings (CorLinkCfg) from
// its row, and those settings that the poll events and the dial layer use; an empty setting
// keeps the dial layer's default.
void BindRegistryHooks(shell::AppContext& ctx);

}  // namespace polling
