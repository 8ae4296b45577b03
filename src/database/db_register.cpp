#include "db_register.h"

#include "archives/common/archives_hooks.h"
#include "open_routines.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "struct_loader.h"
#include "table_set.h"
#include "write_request.h"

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
  // The reading run, the paged-memory exchange and the memory keys ask for the write.
  ctx.Part<archives::Hooks>().StartWrBD = [&ctx](int kind) { StartWrBD(ctx, kind); };
}

}  // namespace database
