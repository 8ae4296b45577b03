/*
 * Runs the whole identification on a page 0 handed in by the caller and sends the results to the
 * parameter subsystem. IdentifyPage0 first fills the identification record from the page, then
 * derives the option bits and the model from that record, so the order of the calls matters. The
 * hooks registered here read the same record later on.
 */
#include "ident_binding.h"

#include "frame_log.h"
#include "ident_apply.h"
#include "ident_decode.h"
#include "paged_state.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/params_hooks.h"
#include "params/version_profile.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"

namespace archives {
namespace {

// The identification's outputs in the parameter subsystem's records.
class ParamsIdentTarget : public IdentTarget {
 public:
  // ident_target_params.h declares a class of this name in archives. The unnamed namespace keeps
  // the two apart, but including that header here would make the name ambiguous in IdentifyPage0.
  explicit ParamsIdentTarget(shell::AppContext& ctx) : ctx_(ctx), prof_(ctx.Part<params::ModelProfile>()) {}
  std::array<quint8, 11>& ModelFlags() override { return prof_.ModelFlags; }
  QString& ModelName() override { return prof_.ModelName; }
  void SetProf101() override { params::SetProf101(ctx_); }
  void SetProf201(int mode) override { params::SetProf201(ctx_, mode); }
  void ApplyAccessNewC(int view) override { ctx_.Part<params::CorrectRecord>().ApplyAccessNewC(view); }
  void SetDpGroupOn(bool on) override { ctx_.Part<params::ParamState>().DpGroupOn = on ? 1 : 0; }
  void SetNewCorFlag() override { prof_.NewCorFlag = 1; }
  void ShowSerial(const QString& six) override { ctx_.Part<params::CorrectRecord>().SetText(QStringLiteral("StaticText1"), six); }

 private:
  shell::AppContext& ctx_;
  params::ModelProfile& prof_;
};

}  // namespace

void IdentifyPage0(shell::AppContext& ctx, const QByteArray& page, bool logIt) {
  auto& ps = ctx.Part<PagedState>();
  auto& rec = ctx.Part<RsNewCRecord>();
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  LogBytesFn logBytes;
  // Without the log flag the function stays empty, and the decoders skip it.
  if (logIt) logBytes = [&](const QByteArray& b) { DebugLogFrame(rec, ctx.clock().Now(), 0, b); };
  DecodeIdentHead(ctx.shell, ps, page, logBytes);
  DecodeIdentWords(ps, page, logBytes);
  // The context keeps references to the target and the state, so the target must be declared
  // before it and outlive its use.
  ParamsIdentTarget target(ctx);
  IdentContext ic{ps, target, ctx.shell.ProgEdition, ctx.shell.LangUI,
                  [&](int kind, const QString& text) { DebugLogLine(rec, kind, text); }};
  if (logIt) {
    LogIdentKeys(ic);
  } else {
    DecodeOptionWord(ic, false);
    ApplyIdentNewC(ic, false);
  }
}

void RegisterIdentHooks(shell::AppContext& ctx) {
  auto& hooks = ctx.Part<params::Hooks>();
  // The record is read at each call, so the slot follows the latest identification; ctx is held by
  // reference and must outlive the hooks.
  hooks.NewCIdentSerial = [&ctx] { return ctx.Part<PagedState>().IdentRecNewC[0]; };
  hooks.NewCIdentVersion = [&ctx] { return ctx.Part<PagedState>().IdentRecNewC[3]; };
}

}  // namespace archives
