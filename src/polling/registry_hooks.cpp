#include "registry_hooks.h"

#include "database/field_access.h"
#include "database/link_cfg.h"
#include "database/queries.h"
#include "database/registry.h"
#include "poll_hooks.h"
#include "shell/app_context.h"

namespace polling {

void BindRegistryHooks(shell::AppContext& ctx) {
  PollHooks& h = ctx.Part<PollHooks>();
  h.SelCorBD = [&ctx](const QString& id) -> std::optional<CorRegFields> {
    if (!database::SelCorBD(ctx, id)) return std::nullopt;
    const auto field = [&ctx](int pos) { return database::GetFieldBD(ctx, 1, pos); };
    return CorRegFields{field(database::mesk::kIdentif), field(database::mesk::kSerialNum),
                        field(database::mesk::kTypeMesk)};
  };
  h.CorLinkPhone = [&ctx] { return ctx.Part<database::LinkCfgState>().CorLinkCfg[database::kLinkCfgTelCor]; };
}

}  // namespace polling
