#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// Fills the slots through which polling reads the corrector registry: the registry row of an
// identifier, and the link settings of the polled corrector (CorLinkCfg) that the poll events
// and the dial layer use; an empty setting keeps the dial layer's default.
void BindRegistryHooks(shell::AppContext& ctx);

}  // namespace polling
