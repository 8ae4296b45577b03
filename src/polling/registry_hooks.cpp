/*
 * Connects polling to the registry database by storing lambdas in PollHooks and DialLayer. They
 * capture the context by reference and look up their data when called, so the context must outlive
 * the slots. CorLinkPhone and ReadDialCfg read the CorLinkCfg held in memory, so they give what it
 * contains at the time of the call.
 */
#include "registry_hooks.h"

#include "database/cor_config.h"
#include "database/link_cfg.h"
#include "database/queries.h"
#include "database/registry.h"
#include "dial_layer.h"
#include "poll_hooks.h"
#include "shell/app_context.h"

namespace polling {

void BindRegistryHooks(shell::AppContext& ctx) {
  PollHooks& h = ctx.Part<PollHooks>();
  h.SelCorBD = [&ctx](const QString& id) -> std::optional<CorRegFields> {
    // MeskField is given no identifier, so the fields are read after SelCorBD has succeeded for
    // this id.
    if (!database::SelCorBD(ctx, id)) return std::nullopt;
    using namespace database::mesk;
    return CorRegFields{database::MeskField(ctx, kIdentif), database::MeskField(ctx, kSerialNum),
                        database::MeskField(ctx, kTypeMesk)};
  };
  h.RdCorLinkCfgBD = [&ctx] { database::RdCorLinkCfgBD(ctx); };
  h.CorLinkPhone = [&ctx] { return ctx.Part<database::LinkCfgState>().CorLinkCfg[database::kLinkCfgTelCor]; };
  ctx.Part<DialLayer>().ReadDialCfg = [&ctx] {
    const database::LinkCfg& cfg = ctx.Part<database::LinkCfgState>().CorLinkCfg;
    DialLinkCfg dial;
    if (!cfg[database::kLinkCfgTelCor].isEmpty()) dial.LabeledEdit_TelCor = cfg[database::kLinkCfgTelCor];
    if (!cfg[database::kLinkCfgLineInitMod].isEmpty()) dial.LabeledEdit_LineInitMod = cfg[database::kLinkCfgLineInitMod];
    bool ok = false;
    const int wait = cfg[database::kLinkCfgTimeConnect].trimmed().toInt(&ok);
    // Text that is not an integer, empty text included, leaves the default wait; "30" sets 30.
    if (ok) dial.SpinEdit_TimeConnect = wait;
    return dial;
  };
}

}  // namespace polling
