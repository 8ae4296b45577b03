/*
 * Connects the link's handlers to the dial layer. The initialisation slot writes command 1
 * directly, without arming the command runner.
 */
#include "dial_layer.h"
#include "link/handlers.h"
#include "shell/app_context.h"

namespace polling {

void RegisterDialLayer(shell::AppContext& ctx) {
  auto& h = ctx.Part<devlink::Handlers>();
  h.ModemDialInit = [&ctx] { ModemDialCommand(ctx, 1); };
  h.ClassifyDialAnswer = [](const QByteArray& rx) { return ClassifyDialAnswer(rx); };
  h.DialAnswer = [&ctx](int code) { DialAnswerArrived(ctx, code); };
}

}  // namespace polling
