#include "db_register.h"

#include "open_routines.h"
#include "params/params_hooks.h"
#include "pr_par_bd.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "struct_loader.h"
#include "table_set.h"

namespace database {

void RegisterDatabase(shell::AppContext& ctx) {
  auto& h = ctx.Part<shell::MainHooks>();
  h.LoadStructBD = [&ctx](quint32 kind, int limit, const QString& file) {
    return LoadStructBD(ctx, kind, quint8(limit), file);
  };
  h.LoadStructBDNewC = [&ctx](quint32 kind, int limit, const QString& file) {
    return LoadStructBDNewC(ctx, kind, quint8(limit), file);
  };
  h.OpenTabKind = [&ctx](quint32 kind, const QString& ident) { OpenTabKind(ctx, kind, ident); };
  h.CloseTabBD = [&ctx](quint32 mask) { Tables(ctx).CloseTabBD(mask); };
  h.CloseArcTabsBD = [&ctx] { Tables(ctx).CloseArcTabsBD(); };
  h.CloseTabMeskAll = [&ctx] { Tables(ctx).CloseTabMeskAll(); };
  ctx.Part<params::Hooks>().InitPrParBD = [&ctx] { InitPrParBD(ctx); };
}

}  // namespace database
