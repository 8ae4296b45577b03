/*
 * Connects the database routines to the hook slots through which other parts of the program call
 * them, so that those parts need not include the database headers. Registration itself opens and
 * reads nothing: each slot holds a lambda that runs its routine when called. The lambdas keep a
 * reference to the context, which must therefore outlive every call through the slots.
 */
#include "db_register.h"

#include "archives/common/archives_hooks.h"
#include "bdmesk_openers.h"
#include "bdmesk_tabs.h"
#include "book_q.h"
#include "cor_config.h"
#include "db_start_steps.h"
#include "last_records.h"
#include "open_routines.h"
#include "param_file.h"
#include "params/correct_hooks.h"
#include "params/params_hooks.h"
#include "pr_par_bd.h"
#include "queries.h"
#include "registry_lists.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "struct_loader.h"
#include "table_set.h"
#include "write_hooks.h"
#include "write_request.h"

namespace database {

void RegisterDatabase(shell::AppContext& ctx) {
  auto& h = ctx.Part<shell::MainHooks>();
  h.LoadStructBD = [&ctx](quint32 kind, int limit, const QString& file) {
    // The slot carries an int but the loader takes a byte, so a limit must lie in 0..255; 256
    // would arrive as 0.
    return LoadStructBD(ctx, kind, quint8(limit), file);
  };
  h.LoadStructBDNewC = [&ctx](quint32 kind, int limit, const QString& file) {
    return LoadStructBDNewC(ctx, kind, quint8(limit), file);
  };
  h.OpenTabKind = [&ctx](quint32 kind, const QString& ident) { OpenTabKind(ctx, kind, ident); };
  // The table set is looked up at each call, not kept from registration.
  h.CloseTabBD = [&ctx](quint32 mask) { Tables(ctx).CloseTabBD(mask); };
  h.CloseArcTabsBD = [&ctx] { Tables(ctx).CloseArcTabsBD(); };
  h.CloseTabMeskAll = [&ctx] { Tables(ctx).CloseTabMeskAll(); };
  h.RunDbStartSteps = [&ctx] { return DbStartStep(ctx); };
  h.RunWrBDOperation = [&ctx](quint8 operation) { RunWrBDOperation(ctx, operation); };
  ctx.Part<params::CorrectHooks>().RefreshAllBD = [&ctx] { RefreshAllBD(ctx); };
  // The configurator's and the gas editor's writes run behind the wait window.
  ctx.Part<CorConfigHooks>().ShowWrBD = [&ctx](quint8 op, const QString& text) { ShowWrBD(ctx, text, op); };
  ctx.Part<params::Hooks>().InitPrParBD = [&ctx] { InitPrParBD(ctx); };
  // The reading run, the paged-memory exchange and the memory keys ask for the write.
  ctx.Part<archives::Hooks>().StartWrBD = [&ctx](int kind) { StartWrBD(ctx, kind); };
  // The registry, queries, parameter file and read-book of the check-and-write.
  WriteHooks& w = ctx.Part<WriteHooks>();
  w.SelCorBD = [&ctx](const QString& id) { return SelCorBD(ctx, id); };
  w.UpdCorOrgFields = [&ctx](const QString& id) { UpdCorOrgFields(ctx, id); };
  // Has to run before RdLastRecsBD, which gets no identifier and depends on the row found here.
  w.FindCorMesk = [&ctx](const QString& id) { FindCorMesk(ctx, id); };
  w.RdLastRecsBD = [&ctx](const QString&) { RdLastRecsBD(ctx); };  // the row FindCorMesk stands on
  w.CalcLastStoredDT = [&ctx] { return CalcLastStoredDT(ctx); };
  w.WrParFile = [&ctx](const QString& id) { WrParFile(ctx, id); };
  w.WrBookQRec = [&ctx](const QString& id) { WrBookQRec(ctx, id); };
}

}  // namespace database
