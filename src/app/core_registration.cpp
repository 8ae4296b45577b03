#include "core_registration.h"

#include "archives/correct_binding.h"
#include "archives/exch_register.h"
#include "archives/key_register.h"
#include "archives/page_file_hooks.h"
#include "archives/paged_register.h"
#include "archives/registration.h"
#include "archives/selective_run.h"
#include "link/link_register.h"
#include "params/modbus_par.h"
#include "params/params_register.h"
#include "platform/shell_hooks.h"

namespace app {

void RegisterCoreSubsystems(shell::AppContext& ctx) {
  platform::BindShellHooks(ctx);
  devlink::RegisterLink(ctx);
  params::RegisterParams(ctx);
  params::RegisterModbusHandlers(ctx);
  archives::RegisterArchives(ctx);
  archives::RegisterPagedLine(ctx);
  archives::BindPageFileHooks(ctx);
  archives::BindCorrectWindow(ctx);
  archives::RegisterKeys(ctx);
  archives::RegisterSelectiveReading(ctx);
  archives::RegisterExchange(ctx);
}

}  // namespace app
