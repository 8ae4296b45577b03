#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// Fills the slots through which polling reads the corrector registry: the registry row of an
// identifier, and the telephone number of the polled corrector's link settings.
void BindRegistryHooks(shell::AppContext& ctx);

}  // namespace polling
