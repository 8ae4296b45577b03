#pragma once
#include <QString>
#include <functional>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace params {

// The single-parameter window TWrRd_SpP: the operation line (Label1) and the stop hint
// (Label2) that tInit shows, from the classic or the Modbus exchange state.
struct SpParTexts {
  QString operation;
  QString stopHint;
};
SpParTexts SpParWindowTexts(shell::AppContext& ctx);
// The question of the stop key: the operation line followed by the stop word.
QString SpParStopQuestion(shell::AppContext& ctx, const QString& operation);
// The stop was confirmed: the exchange is told to stop.
void StopSpPar(shell::AppContext& ctx);

// tCloseF of the classic line: CloseWrRdSpP starts it, its tick sets ReplyDone and closes
// the window.
struct SpParClose {
  static constexpr int kCloseFMs = 400;
  explicit SpParClose(shell::AppContext& ctx) : tCloseF(ctx) {}
  devlink::LinkTimer tCloseF;  // on the context's clock
  std::function<void()> closeWindow;
};
void StartSpParClose(shell::AppContext& ctx);

}  // namespace params
