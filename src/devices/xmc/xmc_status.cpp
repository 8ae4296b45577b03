/*
 * Keeps the stored exchange status and the text shown for it in step by setting both together.
 */
#include "xmc_status.h"

#include "shell/app_context.h"
#include "tavo_tmc_record.h"
#include "xmc_state.h"
#include "xmc_texts.h"

namespace devices {

void SetStatus_XMC(shell::AppContext& ctx, quint8 code) {
  ctx.Part<XmcState>().XmcStatus = code;
  ctx.Part<TavoTMCRecord>().SetText(TavoTMCRecord::lErr, XmcStatusTexts.Text(code, ctx.shell.LangUI));
}

}  // namespace devices
